// The host's editor and its reactors.
#include <bvad/BvEditor.h>

#include <bvad/BvRxDictionary.h>

#include <db/LeftOpenCheck.h>

#include <algorithm>

// Keeps the host's one editor and passes notifications on to the reactors added to it. Code that
// saves or closes a document calls notifyReactors with a lambda, which picks the reactor method
// and carries its arguments. The editor is made and entered in the system registry the first time
// it is asked for.
BVRX_DEFINE_MEMBERS(BvEditorReactor, BvRxObject)
BVRX_DEFINE_MEMBERS(BvEditor, BvRxObject)

void BvEditorReactor::beginSave(BvDbDatabase*, const wchar_t*) {}
void BvEditorReactor::saveComplete(BvDbDatabase*, const wchar_t*) {}
void BvEditorReactor::saveAborted(BvDbDatabase*) {}
void BvEditorReactor::commandWillStart(const wchar_t*) {}
void BvEditorReactor::commandEnded(const wchar_t*) {}
void BvEditorReactor::commandCancelled(const wchar_t*) {}
void BvEditorReactor::commandFailed(const wchar_t*) {}
void BvEditorReactor::pickfirstModified() {}
void BvEditorReactor::objectsLazyLoaded(const BvArray<BvDbObjectId>&) {}
void BvEditorReactor::beginDocClose(BvDbDatabase*) {}

void BvEditor::addReactor(BvEditorReactor* reactor) {
  if (reactor != nullptr && !hasReactor(reactor))
    reactors_.push_back(reactor);
}

void BvEditor::removeReactor(BvEditorReactor* reactor) { std::erase(reactors_, reactor); }

bool BvEditor::hasReactor(const BvEditorReactor* reactor) const {
  return std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end();
}

void BvEditor::notifyReactors(const std::function<void(BvEditorReactor&)>& notification) {
  // A copy, so that reactors may add or remove reactors while they are told.
  const std::vector<BvEditorReactor*> snapshot = reactors_;
  for (BvEditorReactor* reactor : snapshot) {
    // Looked up again because an earlier reactor may have removed, and even destroyed, this one.
    if (hasReactor(reactor))
      bvdb_internal::runCheckingOpens("an editor reactor", [&] { notification(*reactor); });
  }
}

BvEditor* bvedEditor() {
  // The lambda runs once, so later calls give the same editor without entering it in the registry
  // again.
  static BvEditor* const editor = [] {
    static BvEditor instance;
    bvrxSysRegistry()->atPut(L"BvEditor", &instance);
    return &instance;
  }();
  return editor;
}

namespace {
// The registry holds the editor as soon as the library is loaded.
[[maybe_unused]] BvEditor* const registeredEditor = bvedEditor();
}  // namespace
