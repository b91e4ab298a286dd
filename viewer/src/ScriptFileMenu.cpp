// The file directives' actions, and the typed file commands on them.
#include "ScriptFileMenu.h"

#include "SaveChanges.h"
#include "ScriptDiagnostics.h"
#include "ScriptReader.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

#include <string>

namespace {

// The current drawing; none, with the line that says so.
BvApDocument* currentDrawing() {
  // With no document the line is printed here, so a caller only has to return on null.
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  if (document == nullptr)
    bvTranscriptLine(kNoDrawingOpen);
  return document;
}

}  // namespace

ScriptFileMenu::ScriptFileMenu(const ScriptReader& reader, ScriptDiagnostics& diagnostics)
    : reader_(reader), diagnostics_(diagnostics) {}

// The reader works on UTF-8 text while the document manager takes a BvString, so the result is
// converted on the way out.
BvString ScriptFileMenu::resolve(std::string_view path) const {
  return bvFromUtf8(reader_.resolve(std::string(path)));
}

void ScriptFileMenu::newDrawing() {
  if (bvDocManagerPtr()->newDocument() != Bvad::eOk)
    diagnostics_.noteFailure();
}

// The path is resolved here, so callers pass it as written, and a relative name typed at the
// prompt also counts from the reader's folder.
void ScriptFileMenu::openDrawing(std::string_view path) {
  if (bvDocManagerPtr()->openDocument(resolve(path).c_str()) != Bvad::eOk)
    diagnostics_.noteFailure();
}

void ScriptFileMenu::saveDrawing(BvApDocument& document) {
  if (!saveDocumentSaying(document))
    diagnostics_.noteFailure();
}

void ScriptFileMenu::saveDrawingAs(BvApDocument& document, std::string_view path) {
  if (!saveDocumentAsSaying(document, resolve(path)))
    diagnostics_.noteFailure();
}

void ScriptFileMenu::runNew() { newDrawing(); }

// A cancelled prompt or an empty answer ends the command without noting a failure.
void ScriptFileMenu::runOpen() {
  BvString path;
  if (bvedGetString(L"\nDrawing to open: ", path) == RTNORM && !path.empty())
    openDrawing(bvToUtf8(path));
}

void ScriptFileMenu::runSave() {
  BvApDocument* document = currentDrawing();
  if (document == nullptr)
    return;
  // A drawing without a name is saved under one, as the window's File menu does.
  if (BvString(document->fileName()).empty())
    return runSaveAs();
  // Only a drawing that already has a file name gets here; runSaveAs asks for one otherwise.
  saveDrawing(*document);
}

void ScriptFileMenu::runSaveAs() {
  BvApDocument* document = currentDrawing();
  if (document == nullptr)
    return;
  // No name means nothing is saved and no failure is noted. The name goes back to UTF-8 because
  // saveDrawingAs resolves it through the reader.
  if (const std::optional<BvString> path = askSaveAsName())
    saveDrawingAs(*document, bvToUtf8(*path));
}

void ScriptFileMenu::runClose() {
  if (BvApDocument* document = currentDrawing(); document != nullptr)
    closeDocumentSaying(*document);
}
