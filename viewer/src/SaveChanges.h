// Saving and closing with the one line that says so, and the question asked before a session
// ends while a drawing has changes (on the command line here; the window asks the same).
#pragma once

#include <bvad/BvString.h>

#include <functional>
#include <optional>
#include <string>

class BvApDocument;

// The drawing's file, or "the new drawing" for one never saved.
std::string documentName(const BvApDocument& document);

// The drawing's notes differ from what their data file has from it (the note service asks the
// module; false without either).
[[nodiscard]] bool hasUnsavedNotes(const BvApDocument& document);

// The user changed the drawing since it was opened or last saved (the database counts its
// changes; what modules do while a drawing loads and saves does not count), or its notes are
// not saved (also after a notes save that failed).
[[nodiscard]] bool hasUnsavedChanges(const BvApDocument& document);

// A DXF whose drawing itself changed (not only its notes): a save to its own name keeps the
// notes only, so those changes are kept by a Save As to a drawing of the viewer's format.
[[nodiscard]] bool hasDrawingChangesADxfCannotKeep(const BvApDocument& document);

// Whether the question's Yes saves under a new name: a drawing never saved, or a DXF whose
// drawing itself changed.
[[nodiscard]] bool savingNeedsNewName(const BvApDocument& document);

// "Save changes to NAME?", or "Save changes to NAME and its notes?" when the notes changed;
// for a DXF, which is never written, "Save changes to the notes of NAME?" while only its notes
// changed.
std::string saveChangesQuestion(const BvApDocument& document);

// "Saved PATH.", the line of a drawing saved to PATH; "Saved the notes of PATH." for a DXF,
// whose save writes only its notes (followed, when its drawing itself had changed, by a line
// saying that those changes are not saved and how to keep them).
std::string savedLine(const std::string& path, bool notesOnly);

// "The notes of PATH could not be saved.", the line of a DXF's save (which writes only its
// notes) whose notes save failed or was cancelled.
std::string notesNotSavedLine(const std::string& path);

// Right after the document manager saved a DXF: its notes are still not saved, so the save
// failed.
[[nodiscard]] bool notesOnlySaveFailed(const BvApDocument& document);

// Save, save as, close; on success "Saved PATH." or "Closed PATH.", on failure the host's line
// (for a DXF whose notes could not be saved, notesNotSavedLine: that save failed too).
// Every save the user asks for (the File menu, typed commands, script directives, the question
// before quitting) goes through these two.
[[nodiscard]] bool saveDocumentSaying(BvApDocument& document);
[[nodiscard]] bool saveDocumentAsSaying(BvApDocument& document, const BvString& path);
void closeDocumentSaying(BvApDocument& document);

// Asks "Save the drawing as: " at the command line: the name typed, none for Enter or a
// cancelled prompt.
[[nodiscard]] std::optional<BvString> askSaveAsName();

enum class SaveChangesAnswer { Saved, Discard, Cancel };

// Asks "Save changes to NAME? [Yes/No/Cancel] <Yes>: " at the command line; Yes saves (asking
// for a file name when savingNeedsNewName). Cancel also when the prompt was cancelled or
// the save failed.
SaveChangesAnswer askToSaveChanges(BvApDocument& document);

// Asks ask about every drawing with unsaved changes in turn, and answers false at the first
// Cancel, or at a Yes after which the drawing still has unsaved changes (its save, or its notes'
// save, failed). Once every drawing is answered, those answered No are marked as discarding
// their changes, so that closing them saves nothing of them (their notes neither).
[[nodiscard]] bool
askAboutEveryChangedDrawing(const std::function<SaveChangesAnswer(BvApDocument&)>& ask);
