// The three or four corners of a solid or a face, around the outline.
#pragma once

#include <bvad/BvDbDwgFiler.h>

#include <ge/BvGeFinite.h>

inline bool bvIsCornerList(const BvArray<BvGePoint3d>& corners) {
  return (corners.length() == 3 || corners.length() == 4) && bvIsFinite(corners);
}

// Reads the member "corners" into corners; a list of another length is an error of the filer.
inline void bvReadCorners(BvDbDwgFiler& filer, BvArray<BvGePoint3d>& corners) {
  if (filer.readPoints("corners", corners) && !bvIsCornerList(corners))
    filer.setError("member 'corners' is not 3 or 4 points");
}
