// Ellipse notes: the rectangle note's corners and rotation bound the ellipse.
#include <noteobject/QXNoteEllipse.h>

BVRX_DEFINE_MEMBERS(QXNoteEllipse, QXNoteRect)

QXNoteEllipse::QXNoteEllipse() = default;
QXNoteEllipse::~QXNoteEllipse() = default;
