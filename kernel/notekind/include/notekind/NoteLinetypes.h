// NoteLinetypes: gives notes linetypes by name, looking each name up in the host once.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvString.h>

#include <optional>
#include <unordered_map>

class QXNoteBase;

class NoteLinetypes {
public:
  // Gives the note the linetype of that name: the first note of each name looks it up in the
  // host, the later ones take the record it found (or, when it found none, stay as they are).
  void apply(QXNoteBase& note, const BvString& name);

private:
  std::unordered_map<BvString, std::optional<BvDbObjectId>> found_;
};
