// Saving and closing with the one line that says so, and the question asked before a session
// ends while a drawing has changes (on the command line here; the window asks the same).
#pragma once

#include <bvad/BvString.h>

#include <optional>
#include <string>

class BvApDocument;

// The drawing's file, or "the new drawing" for one never saved.
std::string documentName(const BvApDocument& document);

// The user changed the drawing since it was opened or last saved (the database counts its
// changes; what modules do while a drawing loads and saves does not count).
[[nodiscard]] bool hasUnsavedChanges(const BvApDocument& document);

// "Save changes to NAME?"
std::string saveChangesQuestion(const BvApDocument& document);

// Save, save as, close; on success "Saved PATH." or "Closed PATH.", on failure the host's line.
[[nodiscard]] bool saveDocumentSaying(BvApDocument& document);
[[nodiscard]] bool saveDocumentAsSaying(BvApDocument& document, const BvString& path);
void closeDocumentSaying(BvApDocument& document);

// Asks "Save the drawing as: " at the command line: the name typed, none for Enter or a
// cancelled prompt.
[[nodiscard]] std::optional<BvString> askSaveAsName();

enum class SaveChangesAnswer { Saved, Discard, Cancel };

// Asks "Save changes to NAME? [Yes/No/Cancel] <Yes>: " at the command line; Yes saves (asking
// for a file name when the drawing has none). Cancel also when the prompt was cancelled or
// the save failed.
SaveChangesAnswer askToSaveChanges(BvApDocument& document);
