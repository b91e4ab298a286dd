// Reactors that print what they are told.
#include "TestModuleReactors.h"

#include "TestModuleOutput.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvEditor.h>
#include <bvad/BvUtf8.h>

namespace testmodule {
namespace {

// Prints a line for each editor and document notification overridden here, so that their order can
// be read from the transcript next to the module's other output. addReactors() hands the addresses
// of two static objects to the editor and the document manager, and removeReactors() takes the
// same two back.
std::string nameOf(const wchar_t* name) { return bvToUtf8(name != nullptr ? name : L""); }

// A null database or a failed name query gives "(none)"; a name that is read but empty gives
// "(untitled)".
std::string drawingOf(BvDbDatabase* database) {
  BvString fileName;
  if (database == nullptr || database->getFilename(fileName) != Bvad::eOk)
    return "(none)";
  return fileNameOf(fileName.c_str());
}

class EditorReactor : public BvEditorReactor {
public:
  void beginSave(BvDbDatabase*, const wchar_t* fileName) override {
    say("beginSave " + fileNameOf(fileName));
  }
  void saveComplete(BvDbDatabase*, const wchar_t* fileName) override {
    say("saveComplete " + fileNameOf(fileName));
  }
  void saveAborted(BvDbDatabase*) override { say("saveAborted"); }
  void commandWillStart(const wchar_t* name) override { say("commandWillStart " + nameOf(name)); }
  void commandEnded(const wchar_t* name) override { say("commandEnded " + nameOf(name)); }
  void commandCancelled(const wchar_t* name) override { say("commandCancelled " + nameOf(name)); }
  void commandFailed(const wchar_t* name) override { say("commandFailed " + nameOf(name)); }
  void pickfirstModified() override { say("pickfirstModified"); }
  void beginDocClose(BvDbDatabase* database) override {
    say("beginDocClose " + drawingOf(database));
  }
};

class DocumentReactor : public BvApDocManagerReactor {
public:
  void documentCreateStarted(BvApDocument* document) override {
    say("documentCreateStarted " + fileNameOf(document->fileName()));
  }
  void documentCreated(BvApDocument* document) override {
    say("documentCreated " + fileNameOf(document->fileName()));
  }
  void documentToBeDestroyed(BvApDocument* document) override {
    say("documentToBeDestroyed " + fileNameOf(document->fileName()));
  }
  // Gets a file name where the other notifications get the document, so nothing here touches a
  // destroyed document.
  void documentDestroyed(const wchar_t* fileName) override {
    say("documentDestroyed " + fileNameOf(fileName));
  }
};

// Static objects, because the host is given their addresses and they must outlive the
// registration.
EditorReactor editorReactor;
DocumentReactor documentReactor;

}  // namespace

void addReactors() {
  bvedEditor()->addReactor(&editorReactor);
  bvDocManagerPtr()->addReactor(&documentReactor);
}

// Has to run before the module is unloaded, or the host would be left with pointers into unloaded
// memory.
void removeReactors() {
  bvedEditor()->removeReactor(&editorReactor);
  bvDocManagerPtr()->removeReactor(&documentReactor);
}

}  // namespace testmodule
