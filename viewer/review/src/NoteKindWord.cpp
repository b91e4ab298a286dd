// A note's kind word from its class, most derived classes first.
#include "NoteKindWord.h"

#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

// Tries one cast after another and returns at the first that fits. A cast also succeeds for
// derived classes, so arrow must stay before line, ellipse before rectangle and leader before
// text, or the broader word would win.
std::string noteKindWord(const QXNoteBase& note) {
  if (QXNoteArrow::cast(&note) != nullptr)
    return "arrow";
  if (QXNoteLine::cast(&note) != nullptr)
    return "line";
  if (QXNoteEllipse::cast(&note) != nullptr)
    return "ellipse";
  if (QXNoteRect::cast(&note) != nullptr)
    return "rectangle";
  if (QXNoteCloudLine::cast(&note) != nullptr)
    return "cloud";
  if (QXNoteHandDrawLine::cast(&note) != nullptr)
    return "freehand";
  if (QXNoteLeader::cast(&note) != nullptr)
    return "leader";
  if (QXNoteText::cast(&note) != nullptr)
    return "text";
  if (QXNoteVoice::cast(&note) != nullptr)
    return "voice";
  if (QXNoteVideo::cast(&note) != nullptr)
    return "video";
  // The fallback for every class not tested above, so a new note class needs its own test.
  return "picture";
}
