// Reading and writing drawing files.
#include <bvad/BvDbDatabase.h>

// Refuses both reading and saving: the path is ignored, the database stays as it is, and a
// non-null errorMessage gets the reason.
Bvad::ErrorStatus BvDbDatabase::readDwgFile(const wchar_t*, BvString* errorMessage) {
  if (errorMessage != nullptr)
    *errorMessage = L"drawing files cannot be read yet";
  return Bvad::eNotImplemented;
}

Bvad::ErrorStatus BvDbDatabase::saveAs(const wchar_t*, BvString* errorMessage) {
  if (errorMessage != nullptr)
    *errorMessage = L"drawing files cannot be written yet";
  return Bvad::eNotImplemented;
}
