// What a save came to, and the line of a failed one.
#include <store/SaveOutcome.h>
#include <store/record/TextEncoding.h>

#include "Texts.h"

SaveOutcome SaveOutcome::Failed(const std::error_code& error) {
  SaveOutcome outcome(Kind::kFailed);
  outcome.reason_ = FromUtf8(error.message());
  return outcome;
}

SaveOutcome SaveOutcome::FromWrite(const std::error_code& error) {
  return error ? Failed(error) : Written();
}

BvString SaveOutcome::FailureLine() const { return store_texts::kNotesNotSavedBecause + reason_; }
