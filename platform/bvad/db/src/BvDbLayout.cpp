// Layouts.
#include <bvad/BvDbLayout.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDictionary.h>

#include <db/BvDbDictionaryAccess.h>
#include <db/BvDbInternalAccess.h>
#include <db/BvDbObjectLookup.h>

BVRX_DEFINE_MEMBERS(BvDbLayout, BvDbObject)

Bvad::ErrorStatus BvDbLayout::getName(BvString& name) const {
  name = getName();
  return Bvad::eOk;
}

BvString BvDbLayout::getName() const {
  assertReadEnabled();
  return name_;
}

Bvad::ErrorStatus BvDbLayout::setName(const wchar_t* name) {
  if (name == nullptr || *name == L'\0')
    return Bvad::eInvalidInput;
  auto* dictionary = bvdb_internal::objectAs<BvDbDictionary>(ownerId());
  if (dictionary != nullptr) {
    const BvDbInternalAccess access(*dictionary);
    BvDbObjectId other;
    if (dictionary->getAt(name, other) == Bvad::eOk && other != objectId())
      return Bvad::eDuplicateKey;
  }
  assertWriteEnabled();
  name_ = name;
  if (dictionary != nullptr)
    for (auto& [entryName, id] : BvDbDictionaryAccess::entries(*dictionary))
      if (id == objectId())
        entryName = name;
  return Bvad::eOk;
}

BvDbObjectId BvDbLayout::getBlockTableRecordId() const {
  assertReadEnabled();
  return blockTableRecordId_;
}

int BvDbLayout::getTabOrder() const {
  assertReadEnabled();
  return tabOrder_;
}

Bvad::ErrorStatus BvDbLayout::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbObject::dwgOutFields(filer);
  filer.writeString("name", name_);
  filer.writeObjectId("block", blockTableRecordId_);
  filer.writeInt("tabOrder", tabOrder_);
  return filer.status();
}

Bvad::ErrorStatus BvDbLayout::dwgInFields(BvDbDwgFiler& filer) {
  BvDbObject::dwgInFields(filer);
  std::int64_t tabOrder = 0;
  if (filer.readString("name", name_) && name_.empty())
    filer.setError("member 'name' is empty");
  static_cast<void>(
      filer.readObjectId("block", blockTableRecordId_, BvDbBlockTableRecord::desc()) &&
      filer.readInt("tabOrder", 0, 32767, tabOrder));
  tabOrder_ = static_cast<int>(tabOrder);
  return filer.status();
}
