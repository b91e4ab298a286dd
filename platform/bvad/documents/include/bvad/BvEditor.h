// BvEditor: the host's editor object and the reactors it tells about commands, the pick-first
// set, saves and closing documents.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbObjectId.h>
#include <bvad/BvRxObject.h>

#include <functional>
#include <vector>

class BvDbDatabase;

// Every notification does nothing unless overridden.
class BvEditorReactor : public BvRxObject {
  BVRX_DECLARE_MEMBERS(BvEditorReactor);

public:
  // A database is about to be written to fileName (the full path).
  virtual void beginSave(BvDbDatabase* database, const wchar_t* fileName);
  // The database has been written to fileName.
  virtual void saveComplete(BvDbDatabase* database, const wchar_t* fileName);
  // Writing the database failed after beginSave.
  virtual void saveAborted(BvDbDatabase* database);

  // The command of that (global) name is about to run.
  virtual void commandWillStart(const wchar_t* commandName);
  virtual void commandEnded(const wchar_t* commandName);
  // The user cancelled a prompt of the command, and its handler returned.
  virtual void commandCancelled(const wchar_t* commandName);
  // The handler failed (it threw).
  virtual void commandFailed(const wchar_t* commandName);

  // The pick-first set of the current document changed.
  virtual void pickfirstModified();

  // Objects were brought in from a file on demand (the host reads files whole, so this is not
  // sent today).
  virtual void objectsLazyLoaded(const BvArray<BvDbObjectId>& objectIds);
  // The document of database is about to close.
  virtual void beginDocClose(BvDbDatabase* database);
};

// Registered in the system registry as "BvEditor".
class BvEditor : public BvRxObject {
  BVRX_DECLARE_MEMBERS(BvEditor);

public:
  // Adding a reactor twice adds it once. Reactors are not owned.
  void addReactor(BvEditorReactor* reactor);
  void removeReactor(BvEditorReactor* reactor);
  [[nodiscard]] bool hasReactor(const BvEditorReactor* reactor) const;

  // For the host: calls notification on each reactor, in the order they were added. A reactor
  // removed meanwhile is not called; one added meanwhile waits for the next notification.
  void notifyReactors(const std::function<void(BvEditorReactor&)>& notification);

private:
  std::vector<BvEditorReactor*> reactors_;
};

// The host's editor (the one in the system registry).
[[nodiscard]] BvEditor* bvedEditor();
