// The linetype table and its records.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbSymbolTable.h>

inline constexpr const wchar_t* kBvDbContinuous = L"Continuous";
inline constexpr const wchar_t* kBvDbByLayer = L"ByLayer";
inline constexpr const wchar_t* kBvDbByBlock = L"ByBlock";

// A dash pattern: positive lengths are dashes, negative ones gaps, 0 a dot. An empty pattern
// is a continuous line.
class BvDbLinetypeTableRecord : public BvDbSymbolTableRecord {
  BVRX_DECLARE_MEMBERS(BvDbLinetypeTableRecord);

public:
  BvString comments() const;
  void setComments(const wchar_t* comments);

  const BvArray<double>& dashes() const;
  void setDashes(const BvArray<double>& dashes);
  int numDashes() const { return dashes().length(); }
  // The sum of the absolute dash lengths.
  double patternLength() const;

  Bvad::ErrorStatus dwgOutFields(BvDbDwgFiler& filer) const override;
  Bvad::ErrorStatus dwgInFields(BvDbDwgFiler& filer) override;

private:
  BvString comments_;
  BvArray<double> dashes_;
};

class BvDbLinetypeTable : public BvDbSymbolTable {
  BVRX_DECLARE_MEMBERS(BvDbLinetypeTable);

public:
  const BvRxClass* recordClass() const override { return BvDbLinetypeTableRecord::desc(); }
};

using BvDbLinetypeTableIterator = BvDbSymbolTableIterator;

using BvDbLinetypeTablePointer = BvDbObjectPointer<BvDbLinetypeTable>;
using BvDbLinetypeTableRecordPointer = BvDbObjectPointer<BvDbLinetypeTableRecord>;
