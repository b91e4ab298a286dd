// BvDbObject: an object of a drawing database, opened and closed by id.
#pragma once

#include <bvad/BvDb.h>
#include <bvad/BvDbDwgFiler.h>
#include <bvad/BvDbHandle.h>
#include <bvad/BvDbObjectId.h>
#include <bvad/BvErrorStatus.h>
#include <bvad/BvRxObject.h>
#include <bvad/BvString.h>

#include <map>
#include <string>
#include <vector>

class BvDbDatabase;

// An object is either non-resident (new, or a clone: its creator owns and deletes it, and may
// change it freely) or database-resident (the database owns it; it is reached by opening its
// id and must be closed again). Setters call assertWriteEnabled() and getters
// assertReadEnabled(): on a resident object that is not open so, that is a programming error.
class BvDbObject : public BvRxObject {
  BVRX_DECLARE_MEMBERS(BvDbObject);

public:
  BvDbObject();
  // Deleting a database-resident object is a programming error.
  ~BvDbObject() override;
  BvDbObject(const BvDbObject&) = delete;
  BvDbObject& operator=(const BvDbObject&) = delete;

  // The null id, the null handle and no database while non-resident.
  BvDbObjectId objectId() const { return id_; }
  BvDbObjectId ownerId() const { return ownerId_; }
  BvDbDatabase* database() const { return database_; }
  BvDbHandle handle() const { return handle_; }
  bool isDatabaseResident() const { return database_ != nullptr; }

  // Ends the most recent open of this object. Closing an object that was opened for write
  // and changed tells the database reactors objectModified. Closing a non-resident object or
  // one that is not open is a programming error.
  Bvad::ErrorStatus close();

  // Erases (or, with false, unerases) the object; needs write access. Erased objects stay
  // reachable by id but iterators and look-ups by name skip them. What every drawing needs
  // (its tables, model space, the current layout, the block record of a live layout, layer "0",
  // linetype "ByLayer") is not erased: eNotApplicable.
  Bvad::ErrorStatus erase(bool erasing = true);
  bool isErased() const { return erased_; }

  // Non-resident objects are always enabled.
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  bool isNotifyEnabled() const;
  // True while opened for write and changed since that open.
  bool isModified() const { return modified_; }

  // A programming error unless the object may be read, or written (which also marks it changed
  // and tells the reactors objectOpenedForModify once per open). A write keeps the object's
  // filed state for undo, unless autoUndo is false: the setter records its own change then.
  void assertReadEnabled() const;
  void assertWriteEnabled(bool autoUndo = true);

  // Extension data: one UTF-8 text per application name, filed with the object, so that undo,
  // copies and the drawing file carry it. Setting needs write access and answers eInvalidInput
  // for an empty application name or a text that is not well-formed UTF-8; an empty text removes
  // the application's data. Reading needs read access and gives the empty text when none.
  Bvad::ErrorStatus setXData(const BvString& application, const std::string& utf8);
  std::string xData(const BvString& application) const;

  // A non-resident copy of the same class with the same filed data; needs read access.
  BvRxObject* clone() const override;

  // The class's own data. Each override calls its parent's first and reads members directly.
  virtual Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const;
  virtual Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer);

private:
  friend class BvDbInternalAccess;
  friend class BvDbObjectState;

  BvDbDatabase* database_ = nullptr;
  BvDbObjectId id_;
  BvDbObjectId ownerId_;
  BvDbHandle handle_;
  bool erased_ = false;
  bool modified_ = false;
  bool modifyNotified_ = false;
  // Whether the filed state was kept for undo since this open.
  bool undoRecorded_ = false;
  // Set while the host files, copies or checks the object without opening it.
  mutable bool internalAccess_ = false;
  // Set while the database deletes its own objects.
  bool releasedByDatabase_ = false;
  // The modes of the opens not yet closed, the most recent last.
  std::vector<BvDb::OpenMode> openModes_;
  std::map<BvString, std::string> xData_;
};
