// A note class's kind word, the most derived classes first.
#include <noteobject/NoteKindWord.h>

#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <array>
#include <utility>

// Finds a word for a note class by walking a table from the top and returning the word of the
// first class that the given one derives from.
const char* noteKindWordOfClass(const BvRxClass& noteClass) {
  // A derived class must stand above its base. QXNoteEllipse is a QXNoteRect, so with the
  // rectangle row first an ellipse would answer "rectangle".
  const std::array<std::pair<const BvRxClass*, const char*>, 11> words{{
      {QXNoteArrow::desc(), "arrow"},
      {QXNoteLine::desc(), "line"},
      {QXNoteEllipse::desc(), "ellipse"},
      {QXNoteRect::desc(), "rectangle"},
      {QXNoteCloudLine::desc(), "cloud"},
      {QXNoteHandDrawLine::desc(), "freehand"},
      {QXNoteLeader::desc(), "leader"},
      {QXNoteText::desc(), "text"},
      {QXNoteVoice::desc(), "voice"},
      {QXNoteVideo::desc(), "video"},
      {QXNotePictrue::desc(), "picture"},
  }};
  for (const auto& [kindClass, word] : words)
    if (noteClass.isDerivedFrom(kindClass))
      return word;
  // A class outside the table gives an empty string, never null.
  return "";
}
