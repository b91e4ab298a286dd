// The font check through fontconfig: its family match ignores case and blanks, so the families
// it lists are compared exactly here.
#include <host/FontCatalog.h>

#include <bvad/BvUtf8.h>

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// A fontconfig pattern narrows the system's fonts to candidates, and a candidate counts only when
// one of its family names equals the UTF-8 name byte for byte. The deleters release the fontconfig
// objects on every return path.
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter {
  void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};

bool hasFamily(FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  // A font can carry several family names, so the index runs until fontconfig reports no further
  // match; name points into the pattern and must not be freed.
  for (int index = 0; FcPatternGetString(font, FC_FAMILY, index, &name) == FcResultMatch; ++index) {
    if (std::strcmp(reinterpret_cast<const char*>(name), family.c_str()) == 0)
      return true;
  }
  return false;
}

}  // namespace

bool IsFontInstalled(const BvString& faceName) {
  if (faceName.empty())
    return false;
  const std::string utf8 = bvToUtf8(faceName);
  const std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
  // Lists the properties the returned fonts keep; without FC_FAMILY, hasFamily would have no names
  // to compare.
  const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
      FcObjectSetBuild(FC_FAMILY, nullptr));
  if (!pattern || !objects ||
      !FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.c_str())))
    return false;
  const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
      FcFontList(nullptr, pattern.get(), objects.get()));
  if (!fonts)
    return false;
  for (int index = 0; index < fonts->nfont; ++index) {
    // Asking for "arial" can list a font named "Arial", which this comparison rejects.
    if (hasFamily(fonts->fonts[index], utf8))
      return true;
  }
  return false;
}
