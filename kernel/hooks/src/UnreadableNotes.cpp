// Why a load could not read its data file, in the words the data-file tool uses.
#include <hooks/UnreadableNotes.h>

#include <hooks/NoteSaveDialogue.h>

#include "Texts.h"

namespace {

// Empty when there is nothing to say: the file was read, or there is none.
BvString readReason(const LoadOutcome& outcome) {
  switch (outcome.readStatus) {
    case DataReadStatus::kOk: return {};
    case DataReadStatus::kCannotOpen: {
      const DataFileOpenError& open = outcome.openError;
      if (!open.error)
        return {};
      const BvString reason = NoteFileReasonText(open.error);
      return open.inFolder ? hook_texts::kNoteFolderUnreadable + reason : reason;
    }
    case DataReadStatus::kTooShort: return hook_texts::kTooShortDataFile;
    case DataReadStatus::kNoNoteService: return hook_texts::kNoNoteService;
    case DataReadStatus::kUndecodable: return hook_texts::kUndecodableDataFile;
    case DataReadStatus::kNotJson: return hook_texts::kNotJsonDataFile;
    case DataReadStatus::kNotNoteArray: return hook_texts::kNotNoteArrayDataFile;
    case DataReadStatus::kNotARegularFile: return hook_texts::kNotARegularFile;
    // Said by a line of its own, with the file's size and the limit.
    case DataReadStatus::kTooLarge: return {};
  }
  return {};
}

}  // namespace

BvString UnreadableNotesLine(const LoadOutcome& outcome) {
  const BvString reason = readReason(outcome);
  return reason.empty() ? reason : L"\n" + (hook_texts::kDataFileUnreadable + reason);
}
