// What notes need of the current view: 2D or not, user coordinates, zoom, running commands.
#pragma once

#include <noteobject/NoteObjectExport.h>

#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

// Non-zero when the current view is a 2D view.
QXNOTEOBJECT_API int Is2DView();

// A point of the user coordinate system in world coordinates.
QXNOTEOBJECT_API BvGePoint3d UcsToWcs(const BvGePoint3d& point);
// An angle of the user coordinate system (radians) in world terms: the UCS rotation added.
QXNOTEOBJECT_API double UcsToWcs(double angle);

// The drawing length of that many screen pixels at the current zoom. A view without a usable
// zoom counts one pixel per drawing unit.
QXNOTEOBJECT_API double PixelToWcs(double pixels);

// The upper-case names of the commands in progress, separated by a blank; empty when none.
QXNOTEOBJECT_API BvString GetCurCommandNames();
