// The save question and the lines of saving and closing.
#include "SaveChanges.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>
#include <bvad/QxGlSystem.h>

#include <cwctype>
#include <vector>

namespace {

// Decides whether a drawing has something to save, asks the user about it, and turns each save or
// close into one transcript line. Changes to the drawing and to its notes are tracked apart,
// because a DXF can keep only the second kind. Every save takes the same path: note what the DXF
// would lose, let the document manager save, then look at the state again to tell success from
// failure. The question before a session ends builds on those saves and counts a failed one as a
// cancel.
enum class Choice { Yes, No, Cancel, Invalid };

// A keyword or any leading part of it, in any letter case; Enter takes the default, Yes.
Choice choiceOf(const BvString& answer) {
  // Blanks are dropped anywhere in the answer, so " N o " becomes "no" and an answer of blanks
  // alone counts as Enter.
  BvString word;
  for (const wchar_t c : answer)
    if (c != L' ')
      word += static_cast<wchar_t>(std::towlower(c));
  if (word.empty())
    return Choice::Yes;
  // The typed word has to be a leading part of the keyword, not the reverse: "c" and "can" give
  // Cancel, while "yess" matches nothing and is asked again. The three keywords start with
  // different letters, so their order does not matter.
  for (const auto& [keyword, choice] :
       {std::pair{L"yes", Choice::Yes}, {L"no", Choice::No}, {L"cancel", Choice::Cancel}})
    if (BvString(keyword).starts_with(word))
      return choice;
  return Choice::Invalid;
}

bool saveUnderNewName(BvApDocument& document) {
  const std::optional<BvString> path = askSaveAsName();
  // Without a name no save is tried, and the result is false, as for a save that failed.
  return path && saveDocumentAsSaying(document, *path);
}

}  // namespace

std::optional<BvString> askSaveAsName() {
  BvString path;
  if (bvedGetString(L"\nSave the drawing as: ", path) != RTNORM || path.empty())
    return std::nullopt;
  return path;
}

std::string documentName(const BvApDocument& document) {
  const std::string file = bvToUtf8(document.fileName());
  return file.empty() ? std::string("the new drawing") : file;
}

bool hasUnsavedNotes(const BvApDocument& document) {
  // The service is looked up on each call; while there is none, notes never hold up a close or a
  // save.
  const CQxNoteService* service = bvNoteService();
  return service != nullptr && service->NotesChanged(document.database());
}

bool hasUnsavedChanges(const BvApDocument& document) {
  return document.database()->changeCount() > 0 || hasUnsavedNotes(document);
}

bool hasDrawingChangesADxfCannotKeep(const BvApDocument& document) {
  const BvDbDatabase* database = document.database();
  // Uses the count of drawing changes alone, so a DXF with only its notes edited gives false and
  // can be saved under its own name.
  return database->isDxfDrawing() && database->drawingChangeCount() > 0;
}

bool savingNeedsNewName(const BvApDocument& document) {
  return document.fileName()[0] == L'\0' || hasDrawingChangesADxfCannotKeep(document);
}

std::string saveChangesQuestion(const BvApDocument& document) {
  // A DXF is never written: while only its notes changed, only they can be saved.
  if (document.database()->isDxfDrawing() && !hasDrawingChangesADxfCannotKeep(document))
    return "Save changes to the notes of " + documentName(document) + "?";
  // A DXF gets here only when its drawing changed. With changed notes too, a.dxf gives "Save
  // changes to a.dxf and its notes?".
  return "Save changes to " + documentName(document) +
         (hasUnsavedNotes(document) ? " and its notes?" : "?");
}

std::string savedLine(const std::string& path, bool notesOnly) {
  return (notesOnly ? "Saved the notes of " : "Saved ") + path + ".";
}

std::string notesNotSavedLine(const std::string& path) {
  return "The notes of " + path + " could not be saved.";
}

bool notesOnlySaveFailed(const BvApDocument& document) {
  return document.database()->isDxfDrawing() && hasUnsavedNotes(document);
}

namespace {

// The lines of a save the document manager carried out, and whether it succeeded: a DXF's
// save writes only its notes, so it failed when they are still not saved (the module said why
// just before). dropped: the drawing of the DXF had changed, which the DXF cannot keep.
bool sayHowTheSaveEnded(const BvApDocument& document, bool dropped) {
  // Means something only after the save: before it, unsaved notes are the normal state and not a
  // failure.
  const bool failed = notesOnlySaveFailed(document);
  bvTranscriptLine(failed ? notesNotSavedLine(documentName(document))
                          : savedLine(documentName(document), document.database()->isDxfDrawing()));
  if (dropped)
    bvTranscriptLine("The changes to the drawing itself are not saved into the DXF: use Save As "
                     "to a .dwg name to keep them.");
  return !failed;
}

}  // namespace

bool saveDocumentSaying(BvApDocument& document) {
  // Taken before the save, because the count behind it covers the changes since the last save and
  // may no longer show them afterwards.
  const bool dropped = hasDrawingChangesADxfCannotKeep(document);
  if (bvDocManagerPtr()->saveDocument(&document) != Bvad::eOk)
    return false;
  return sayHowTheSaveEnded(document, dropped);
}

bool saveDocumentAsSaying(BvApDocument& document, const BvString& path) {
  // Also taken before the save. Whether the drawing is still a DXF is asked again afterwards: a
  // DXF saved to a .dwg name has lost nothing, so the extra line is left out.
  const bool dxfChanged = hasDrawingChangesADxfCannotKeep(document);
  if (bvDocManagerPtr()->saveDocumentAs(&document, path.c_str()) != Bvad::eOk)
    return false;
  // Still a DXF: saved to its own name, which keeps the notes only.
  return sayHowTheSaveEnded(document, dxfChanged && document.database()->isDxfDrawing());
}

void closeDocumentSaying(BvApDocument& document) {
  // The name is copied first, since the document must not be used once it is closed.
  const std::string name = documentName(document);
  if (bvDocManagerPtr()->closeDocument(&document) == Bvad::eOk)
    bvTranscriptLine("Closed " + name + ".");
}

SaveChangesAnswer askToSaveChanges(BvApDocument& document) {
  const BvString prompt =
      L"\n" + bvFromUtf8(saveChangesQuestion(document)) + L" [Yes/No/Cancel] <Yes>: ";
  while (true) {
    BvString answer;
    if (bvedGetString(prompt.c_str(), answer) != RTNORM)
      return SaveChangesAnswer::Cancel;
    switch (choiceOf(answer)) {
      case Choice::Yes: {
        // A changed DXF is sent to a new name here, as saving it in place would drop the drawing's
        // changes. No name or a failed save both become Cancel, so the caller does not go on and
        // lose the changes.
        const bool saved = savingNeedsNewName(document) ? saveUnderNewName(document)
                                                        : saveDocumentSaying(document);
        return saved ? SaveChangesAnswer::Saved : SaveChangesAnswer::Cancel;
      }
      case Choice::No: return SaveChangesAnswer::Discard;
      case Choice::Cancel: return SaveChangesAnswer::Cancel;
      case Choice::Invalid: bvutPrintf(L"\nAnswer Yes, No or Cancel."); break;
    }
  }
}

bool askAboutEveryChangedDrawing(const std::function<SaveChangesAnswer(BvApDocument&)>& ask) {
  std::vector<BvApDocument*> discarded;
  for (BvApDocument* document : bvDocManagerPtr()->documents()) {
    if (!hasUnsavedChanges(*document))
      continue;
    switch (ask(*document)) {
      case SaveChangesAnswer::Saved:
        // A save can report success while notes are still unsaved: for a drawing that is not a
        // DXF, the save itself does not look at them. This second check stops the session from
        // ending then.
        if (hasUnsavedChanges(*document))
          return false;
        break;
      case SaveChangesAnswer::Discard: discarded.push_back(document); break;
      case SaveChangesAnswer::Cancel: return false;
    }
  }
  // Marked only after the last answer. If the first drawing gets No and the second Cancel, the
  // first keeps its changes and can still be saved.
  for (BvApDocument* document : discarded)
    document->discardChanges();
  return true;
}
