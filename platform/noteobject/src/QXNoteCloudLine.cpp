// Cloud notes: the free-hand note's points are the ends of the cloud's arcs.
#include <noteobject/QXNoteCloudLine.h>

BVRX_DEFINE_MEMBERS(QXNoteCloudLine, QXNoteHandDrawLine)

QXNoteCloudLine::QXNoteCloudLine() = default;
QXNoteCloudLine::~QXNoteCloudLine() = default;
