// NoteSelectState: the selection state the module keeps for one drawing.
#pragma once

struct NoteSelectState {};
