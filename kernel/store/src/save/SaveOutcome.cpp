// What a save came to.
#include <store/SaveOutcome.h>
#include <store/record/TextEncoding.h>

SaveOutcome SaveOutcome::Failed(const std::error_code& error) {
  SaveOutcome outcome(Kind::kFailed);
  outcome.reason_ = FromUtf8(error.message());
  return outcome;
}

SaveOutcome SaveOutcome::FromWrite(const std::error_code& error) {
  return error ? Failed(error) : Written();
}
