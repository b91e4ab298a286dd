// What a save of notes asks and tells the user, and the options every save of the module runs
// with.
#pragma once

#include <store/SaveOptions.h>
#include <store/SaveOutcome.h>

#include <bvad/BvString.h>

// Saving raises notes of a lower version to the running one: the user confirms with OK.
[[nodiscard]] bool ConfirmNoteUpgrade();

// Saving would keep aside a data file whose body this note service's secret cannot decode
// (most often another user's): the user allows it with Yes.
[[nodiscard]] bool ConfirmSetAsideUndecodable();

// A save that asks the version question and the one before keeping an undecodable data file
// aside; closing for the save of a closing drawing.
[[nodiscard]] SaveOptions AskingSaveOptions(bool closing = false);

// A reason of the store's (a SaveError) in the user's words; a failed system call's in the
// system's.
[[nodiscard]] BvString NoteFileReasonText(const std::error_code& error);

// The line that tells the user the notes were not saved, and the outcome's reason why.
[[nodiscard]] BvString SaveFailureLine(const SaveOutcome& outcome);

// Right after the save: the line naming the copy of an unreadable data file the save kept aside,
// then one line per media note the save wrote as new without its stored files.
void PrintSaveNotices(const SaveOutcome& outcome);
