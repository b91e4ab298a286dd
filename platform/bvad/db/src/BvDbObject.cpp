// Database objects: open state, write checks, close, erase, extension data, clone and filing.
#include <bvad/BvDbObject.h>

#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvProgrammingError.h>
#include <bvad/BvUtf8.h>

#include <db/BvDbDatabaseAccess.h>
#include <db/BvDbDatabaseImpl.h>
#include <db/BvDbEssentialObjects.h>
#include <db/BvDbInternalAccess.h>
#include <db/BvDbNames.h>
#include <db/BvDbSameIdMapping.h>
#include <db/BvDbWriteLock.h>

#include "BvDbObjectRegistry.h"
#include "BvDbUndoHistory.h"
#include "TellReactors.h"

#include <algorithm>

BVRX_DEFINE_MEMBERS(BvDbObject, BvRxObject)

namespace {

// The extension data's members: the application names and their texts, in the same order.
constexpr char kXDataApplications[] = "xdataApplications";
constexpr char kXDataTexts[] = "xdataTexts";

bool hasMode(const std::vector<BvDb::OpenMode>& modes, BvDb::OpenMode mode) {
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

}  // namespace

BvDbObject::BvDbObject() = default;

BvDbObject::~BvDbObject() {
  if (database_ == nullptr || releasedByDatabase_)
    return;
  bvReportProgrammingError("delete of a database-resident object: " + bvdbDescribe(*this));
  // The object leaves the database, which no longer deletes it.
  BvDbDatabase::Impl& state = BvDbDatabaseAccess::impl(*database_);
  const auto found = state.objects.find(handle_.value());
  if (found != state.objects.end() && found->second.get() == this)
    static_cast<void>(found->second.release());
  state.objects.erase(handle_.value());
  for (std::size_t i = 0; i < openModes_.size(); ++i)
    bvdb_internal::noteClosed();
  bvdb_internal::bindObject(id_, nullptr);
  database_ = nullptr;
}

Bvad::ErrorStatus BvDbObject::close() {
  if (database_ == nullptr) {
    bvReportProgrammingError("close of an object that is not database-resident: " +
                             bvdbDescribe(*this));
    return Bvad::eNotApplicable;
  }
  if (openModes_.empty()) {
    bvReportProgrammingError("close of an object that is not open: " + bvdbDescribe(*this));
    return Bvad::eNotApplicable;
  }
  // The reactors are told while the object is still open, so that they can read it.
  if (openModes_.back() == BvDb::kForWrite && modified_) {
    modified_ = false;
    modifyNotified_ = false;
    undoRecorded_ = false;
    BvDbDatabaseAccess::impl(*database_).countModification(*this);
    bvdb_internal::tellReactors(database_, [this](BvDbDatabaseReactor& reactor) {
      reactor.objectModified(database_, this);
    });
  }
  openModes_.pop_back();
  bvdb_internal::noteClosed();
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbObject::erase(bool erasing) {
  if (!isWriteEnabled()) {
    bvReportProgrammingError("erase of an object not open for write: " + bvdbDescribe(*this));
    return Bvad::eNotOpenForWrite;
  }
  if (!bvdb_internal::mayWrite(database_, "erase of", *this))
    return Bvad::eLockViolation;
  if (erased_ == erasing)
    return erasing ? Bvad::eWasErased : Bvad::eOk;
  if (erasing && bvdb_internal::isEssential(*this))
    return Bvad::eNotApplicable;
  erased_ = erasing;
  bvdb_internal::noteErased(this);
  if (BvDbUndoHistory* history = bvdb_internal::undoHistoryOf(*this))
    history->recordErased(*this, erasing);
  if (database_ != nullptr)
    BvDbDatabaseAccess::impl(*database_).countChange(*this);
  bvdb_internal::tellReactors(database_, [this, erasing](BvDbDatabaseReactor& reactor) {
    reactor.objectErased(database_, this, erasing);
  });
  return Bvad::eOk;
}

bool BvDbObject::isReadEnabled() const {
  return database_ == nullptr || internalAccess_ || !openModes_.empty();
}

bool BvDbObject::isWriteEnabled() const {
  return database_ == nullptr || internalAccess_ || hasMode(openModes_, BvDb::kForWrite);
}

bool BvDbObject::isNotifyEnabled() const {
  return database_ == nullptr || hasMode(openModes_, BvDb::kForNotify);
}

void BvDbObject::assertReadEnabled() const {
  if (!isReadEnabled())
    bvReportProgrammingError("read of an object that is not open: " + bvdbDescribe(*this));
}

void BvDbObject::assertWriteEnabled(bool autoUndo) {
  if (database_ == nullptr || internalAccess_)
    return;
  if (!hasMode(openModes_, BvDb::kForWrite)) {
    bvReportProgrammingError("change of an object not open for write: " + bvdbDescribe(*this));
    return;
  }
  if (autoUndo && !undoRecorded_) {
    undoRecorded_ = true;
    if (BvDbUndoHistory* history = bvdb_internal::undoHistoryOf(*this))
      history->recordOpenedForModify(*this);
  }
  if (!modifyNotified_) {
    modifyNotified_ = true;
    bvdb_internal::tellReactors(database_, [this](BvDbDatabaseReactor& reactor) {
      reactor.objectOpenedForModify(database_, this);
    });
  }
  modified_ = true;
}

BvRxObject* BvDbObject::clone() const {
  assertReadEnabled();
  BvRxObject* created = isA()->create();
  BvDbObject* copy = BvDbObject::cast(created);
  if (copy == nullptr) {
    delete created;
    return nullptr;
  }
  const BvDbDwgFiler::IdMapping sameIds = bvdb_internal::sameIdMapping();
  Json::Value fields(Json::objectValue);
  BvDbDwgFiler out(fields, sameIds);
  {
    const BvDbInternalAccess access(*this);
    static_cast<void>(dwgOutFields(out));
  }
  BvDbDwgFiler in(fields, sameIds);
  if (copy->dwgInFields(in) != Bvad::eOk) {
    delete copy;
    return nullptr;
  }
  return copy;
}

Bvad::ErrorStatus BvDbObject::setXData(const BvString& application, const std::string& utf8) {
  if (application.empty() || !bvIsValidUtf8(utf8))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  if (!isWriteEnabled())
    return Bvad::eNotOpenForWrite;
  if (utf8.empty())
    xData_.erase(application);
  else
    xData_[application] = utf8;
  return Bvad::eOk;
}

std::string BvDbObject::xData(const BvString& application) const {
  assertReadEnabled();
  const auto found = xData_.find(application);
  return found == xData_.end() ? std::string() : found->second;
}

// Only objects that have extension data write its members, so other files stay as they were.
Bvad::ErrorStatus BvDbObject::dwgOutFields(BvDbDwgFiler& filer) const {
  if (xData_.empty())
    return Bvad::eOk;
  BvArray<BvString> applications;
  BvArray<BvString> texts;
  for (const auto& [application, text] : xData_) {
    applications.append(application);
    texts.append(bvFromUtf8(text));
  }
  filer.writeStrings(kXDataApplications, applications);
  filer.writeStrings(kXDataTexts, texts);
  return Bvad::eOk;
}

// A record without the members has no extension data: an undo back to such a state drops it.
Bvad::ErrorStatus BvDbObject::dwgInFields(BvDbDwgFiler& filer) {
  BvArray<BvString> applications;
  BvArray<BvString> texts;
  if (filer.has(kXDataApplications) || filer.has(kXDataTexts)) {
    if (!filer.readStrings(kXDataApplications, applications) ||
        !filer.readStrings(kXDataTexts, texts))
      return filer.status();
    if (applications.length() != texts.length()) {
      filer.setError("members 'xdataApplications' and 'xdataTexts' differ in length");
      return filer.status();
    }
  }
  std::map<BvString, std::string> read;
  for (int i = 0; i < applications.length(); ++i) {
    if (applications[i].empty() || texts[i].empty() || read.count(applications[i]) != 0) {
      filer.setError("member 'xdataApplications' has an empty or repeated name, or an empty text");
      return filer.status();
    }
    read[applications[i]] = bvToUtf8(texts[i]);
  }
  xData_ = std::move(read);
  return Bvad::eOk;
}
