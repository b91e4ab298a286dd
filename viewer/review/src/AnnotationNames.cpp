// Names of the notes' annotations: a note's ID, numbered where notes share one.
#include "AnnotationNames.h"

#include "SpaceNotes.h"

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbOpen.h>
#include <bvad/BvUtf8.h>

// Walks the notes in drawing order and counts how often each ID has come up. A note that cannot be
// opened gets no entry and uses up no number.
std::map<BvDbObjectId, std::string> annotationNamesOfDrawing(BvDbDatabase& database) {
  std::map<BvDbObjectId, std::string> names;
  std::map<std::string, int> seen;
  for (const LayoutNote& entry : notesOfDrawing(database)) {
    BvDbObjectPointer<QXNoteBase> note(entry.note, BvDb::kForRead);
    if (!note)
      continue;
    const std::string id = bvToUtf8(note->GetID());
    // Three notes with ID "7" become "7", "7 (2)" and "7 (3)".
    const int count = ++seen[id];
    names.emplace(entry.note, count == 1 ? id : id + " (" + std::to_string(count) + ")");
  }
  return names;
}
