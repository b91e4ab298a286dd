// Tolerance: geometric tolerances of a given size.
#pragma once

#include <noteobject/NoteObjectExport.h>

#include <bvad/BvGeTol.h>

class QXNOTEOBJECT_API Tolerance {
public:
  // A tolerance with size as both its point and its vector tolerance.
  static BvGeTol instance(double size);
};
