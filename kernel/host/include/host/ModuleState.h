// Module-wide state that the commands and the reactors share. The frame's global-order file
// defines each one; rooms below the frame receive them by reference when their objects are
// constructed, so no lower room reaches up to the frame.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvString.h>

// The text or leader note whose text QXNEDITT edits; the double-click on such a note sets it.
extern BvDbObjectId g_editNoteId;
// The name of the command in progress (upper case), empty when none: the editor reactor sets it
// as commands start and end, the selection filter from the commands the host runs.
extern BvString g_currentCommandName;

// Set by the free-hand and cloud jigs' mouse hook when the left button goes up; cleared by
// their commands before the first stroke and by each stroke once its first point is given.
extern bool g_mouseReleased;
