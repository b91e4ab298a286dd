// What a save of notes asks and tells the user, and the options every save of the module runs
// with.
#pragma once

#include <store/SaveOptions.h>
#include <store/SaveOutcome.h>

#include <bvad/BvString.h>

// Saving raises notes of a lower version to the running one: the user confirms with OK.
[[nodiscard]] bool ConfirmNoteUpgrade();

// A save that asks the version question; closing for the save of a closing drawing.
[[nodiscard]] SaveOptions AskingSaveOptions(bool closing = false);

// The line that tells the user the notes were not saved, and the outcome's reason why.
[[nodiscard]] BvString SaveFailureLine(const SaveOutcome& outcome);

// One line per media note the save wrote as new without its stored files, right after the save.
void PrintMediaWithoutFiles(const SaveOutcome& outcome);
