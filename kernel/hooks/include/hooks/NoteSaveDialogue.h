// What a save of notes asks the user, and the options every save of the module runs with.
#pragma once

#include <store/SaveOptions.h>

// Saving raises notes of a lower version to the running one: the user confirms with OK.
[[nodiscard]] bool ConfirmNoteUpgrade();

// A save that asks the version question; closing for the save of a closing drawing.
[[nodiscard]] SaveOptions AskingSaveOptions(bool closing = false);
