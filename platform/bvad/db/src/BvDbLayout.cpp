// Layouts.
#include <bvad/BvDbLayout.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDictionary.h>

#include <db/BvDbDictionaryAccess.h>
#include <db/BvDbInternalAccess.h>
#include <db/BvDbObjectLookup.h>

#include <cmath>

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

std::optional<BvDbLayout::PaperSize> BvDbLayout::paperSize() const {
  assertReadEnabled();
  return paperSize_;
}

namespace {

bool isSide(double length) { return length > 0.0 && std::isfinite(length); }

}  // namespace

Bvad::ErrorStatus BvDbLayout::setPaperSize(std::optional<PaperSize> size) {
  if (size && !(isSide(size->width) && isSide(size->height)))
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  paperSize_ = size;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbLayout::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbObject::dwgOutFields(filer);
  filer.writeString("name", name_);
  filer.writeObjectId("block", blockTableRecordId_);
  filer.writeInt("tabOrder", tabOrder_);
  if (paperSize_) {
    BvArray<double> sides;
    sides.append(paperSize_->width);
    sides.append(paperSize_->height);
    filer.writeDoubles("paperSize", sides);
  }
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
  BvArray<double> sides;
  if (filer.status() == Bvad::eOk && filer.has("paperSize") &&
      filer.readDoubles("paperSize", sides)) {
    if (sides.length() == 2 && isSide(sides[0]) && isSide(sides[1]))
      paperSize_ = PaperSize{sides[0], sides[1]};
    else
      filer.setError("member 'paperSize' is not two positive numbers");
  }
  return filer.status();
}
