// The word of a note's kind in the notes lists (the viewer's CSV, the data-file tool's CSV).
#pragma once

#include <noteobject/NoteObjectExport.h>

class BvRxClass;

// "line", "arrow", "rectangle", "ellipse", "freehand", "cloud", "text", "leader", "picture",
// "voice" or "video" for a note class or a class derived from one; "" for any other class.
QXNOTEOBJECT_API const char* noteKindWordOfClass(const BvRxClass& noteClass);
