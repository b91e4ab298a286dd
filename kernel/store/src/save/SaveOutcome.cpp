// What a save came to.
#include <store/SaveOutcome.h>

// Builds save outcomes from error codes: a nonzero code becomes a failure that carries it.
SaveOutcome SaveOutcome::Failed(const std::error_code& error) {
  SaveOutcome outcome(Kind::kFailed);
  outcome.error_ = error;
  return outcome;
}

SaveOutcome SaveOutcome::FromWrite(const std::error_code& error) {
  return error ? Failed(error) : Written();
}
