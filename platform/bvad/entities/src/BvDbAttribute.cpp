// Attributes of block references.
#include <bvad/BvDbAttribute.h>

// Adds a tag to a line of text: setTag refuses an empty one and dwgInFields reports it as an
// error. The other fields are filed by BvDbText, before the tag.
BVRX_DEFINE_MEMBERS(BvDbAttribute, BvDbText)

BvString BvDbAttribute::tag() const {
  assertReadEnabled();
  return tag_;
}

Bvad::ErrorStatus BvDbAttribute::setTag(const wchar_t* tag) {
  // Null is tested first because the second test dereferences the pointer.
  if (tag == nullptr || *tag == L'\0')
    return Bvad::eInvalidInput;
  assertWriteEnabled();
  tag_ = tag;
  return Bvad::eOk;
}

Bvad::ErrorStatus BvDbAttribute::dwgOutFields(BvDbDwgFiler& filer) const {
  BvDbText::dwgOutFields(filer);
  filer.writeString("tag", tag_);
  return filer.status();
}

Bvad::ErrorStatus BvDbAttribute::dwgInFields(BvDbDwgFiler& filer) {
  BvDbText::dwgInFields(filer);
  if (filer.readString("tag", tag_) && tag_.empty())
    filer.setError("member 'tag' is empty");
  return filer.status();
}
