// Linetype records.
#include <bvad/BvDbLinetypeTable.h>

#include <cmath>

BVRX_DEFINE_MEMBERS(BvDbLinetypeTableRecord, BvDbSymbolTableRecord)
BVRX_DEFINE_MEMBERS(BvDbLinetypeTable, BvDbSymbolTable)

BvString BvDbLinetypeTableRecord::comments() const {
  assertReadEnabled();
  return comments_;
}

void BvDbLinetypeTableRecord::setComments(const wchar_t* comments) {
  assertWriteEnabled();
  comments_ = comments != nullptr ? comments : L"";
}

const BvArray<double>& BvDbLinetypeTableRecord::dashes() const {
  assertReadEnabled();
  return dashes_;
}

void BvDbLinetypeTableRecord::setDashes(const BvArray<double>& dashes) {
  assertWriteEnabled();
  dashes_ = dashes;
}

double BvDbLinetypeTableRecord::patternLength() const {
  double length = 0.0;
  for (const double dash : dashes())
    length += std::fabs(dash);
  return length;
}

Bvad::ErrorStatus BvDbLinetypeTableRecord::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbSymbolTableRecord::dwgOutFields(filer);
  filer.writeString("comments", comments_);
  filer.writeDoubles("dashes", dashes_);
  return filer.status();
}

Bvad::ErrorStatus BvDbLinetypeTableRecord::dwgInFields(BvDbDwgFiler& filer) {
  BvDbSymbolTableRecord::dwgInFields(filer);
  static_cast<void>(filer.readString("comments", comments_) &&
                    filer.readDoubles("dashes", dashes_));
  return filer.status();
}
