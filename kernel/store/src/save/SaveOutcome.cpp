// What a save came to.
#include <store/NoteStore.h>
#include <store/SaveOutcome.h>

SaveOutcome SaveOutcome::Failed(const std::error_code& error) {
  SaveOutcome outcome(Kind::kFailed);
  outcome.reason_ = NoteStore::FromUtf8(error.message());
  return outcome;
}

SaveOutcome SaveOutcome::FromWrite(const std::error_code& error) {
  return error ? Failed(error) : Written();
}
