// Tells the window when anything in an open drawing changed, so that its picture is redrawn.
#pragma once

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbDatabaseReactor.h>

#include <functional>

class DrawingWatcher : public BvApDocManagerReactor, public BvDbDatabaseReactor {
public:
  // Watches every open drawing, and every drawing opened while it lives.
  explicit DrawingWatcher(std::function<void()> changed);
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
  void changed();

  std::function<void()> changed_;
  unsigned long revision_ = 0;
};
