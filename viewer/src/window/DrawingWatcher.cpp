// Watching the open drawings for changes.
#include "DrawingWatcher.h"

#include <bvad/BvDbDatabase.h>

// Registers the watcher with the database of each drawing already open, then with the document
// manager; documentCreated and documentToBeDestroyed keep the database registrations in step after
// that.
DrawingWatcher::DrawingWatcher(std::function<void()> changed, ObjectChanged objectChanged)
    : changed_(std::move(changed)), objectChanged_(std::move(objectChanged)) {
  BvApDocManager* documents = bvDocManagerPtr();
  for (BvApDocument* document : documents->documents())
    document->database()->addReactor(this);
  documents->addReactor(this);
}

DrawingWatcher::~DrawingWatcher() {
  BvApDocManager* documents = bvDocManagerPtr();
  documents->removeReactor(this);
  for (BvApDocument* document : documents->documents())
    document->database()->removeReactor(this);
}

void DrawingWatcher::documentCreated(BvApDocument* document) {
  document->database()->addReactor(this);
  changed(document->database(), nullptr);
}

void DrawingWatcher::documentToBeDestroyed(BvApDocument* document) {
  // Taken off here, because the destructor only goes through the drawings the manager still lists.
  document->database()->removeReactor(this);
  changed(document->database(), nullptr);
}

void DrawingWatcher::objectAppended(const BvDbDatabase* database, const BvDbObject* object) {
  changed(database, object);
}

void DrawingWatcher::objectModified(const BvDbDatabase* database, const BvDbObject* object) {
  changed(database, object);
}

void DrawingWatcher::objectErased(const BvDbDatabase* database, const BvDbObject* object, bool) {
  changed(database, object);
}

void DrawingWatcher::changed(const BvDbDatabase* database, const BvDbObject* object) {
  // Counted before the callbacks run, so one that calls revision() already sees the new number.
  ++revision_;
  // Either callback may be left empty, and calling an empty std::function would throw
  // std::bad_function_call.
  if (objectChanged_)
    objectChanged_(database, object);
  if (changed_)
    changed_();
}
