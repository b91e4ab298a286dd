// Tells the window when anything in an open drawing changed, so that its picture is redrawn; and,
// to whoever asks, which object changed.
#pragma once

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbDatabaseReactor.h>

#include <functional>

class DrawingWatcher : public BvApDocManagerReactor, public BvDbDatabaseReactor {
public:
  // The database and the object that changed (appended, modified, erased or unerased); a null
  // object when the drawing has just opened or is about to close.
  using ObjectChanged = std::function<void(const BvDbDatabase*, const BvDbObject*)>;

  // Watches every open drawing, and every drawing opened while it lives.
  explicit DrawingWatcher(std::function<void()> changed, ObjectChanged objectChanged = {});
  ~DrawingWatcher() override;
  DrawingWatcher(const DrawingWatcher&) = delete;
  DrawingWatcher& operator=(const DrawingWatcher&) = delete;

  // Counts the changes: a picture made at another revision is out of date.
  unsigned long revision() const { return revision_; }

  void documentCreated(BvApDocument* document) override;
  void documentToBeDestroyed(BvApDocument* document) override;

  void objectAppended(const BvDbDatabase* database, const BvDbObject* object) override;
  void objectModified(const BvDbDatabase* database, const BvDbObject* object) override;
  void objectErased(const BvDbDatabase* database, const BvDbObject* object, bool erased) override;

private:
  void changed(const BvDbDatabase* database, const BvDbObject* object);

  std::function<void()> changed_;
  ObjectChanged objectChanged_;
  unsigned long revision_ = 0;
};
