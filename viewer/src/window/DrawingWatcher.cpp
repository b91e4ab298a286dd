// Watching the open drawings for changes.
#include "DrawingWatcher.h"

#include <bvad/BvDbDatabase.h>

// Attaches one object to the document manager and to each open document's database, and turns
// their reports into a callback. The callback runs inside the report and must not be empty. The
// document manager has to outlive the watcher.
DrawingWatcher::DrawingWatcher(std::function<void()> changed) : changed_(std::move(changed)) {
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
  changed();
}

void DrawingWatcher::documentToBeDestroyed(BvApDocument* document) {
  // Detached here because the destructor reaches only documents still listed.
  document->database()->removeReactor(this);
  changed();
}

void DrawingWatcher::objectAppended(const BvDbDatabase*, const BvDbObject*) { changed(); }
void DrawingWatcher::objectModified(const BvDbDatabase*, const BvDbObject*) { changed(); }
void DrawingWatcher::objectErased(const BvDbDatabase*, const BvDbObject*, bool) { changed(); }

void DrawingWatcher::changed() {
  // Counted first, so the callback already reads the new revision.
  ++revision_;
  changed_();
}
