// Whether notes may be created in the current view.
#pragma once

// False in a 3D view and inside a floating viewport, with a message box each when showMessages
// is true; true otherwise.
[[nodiscard]] bool CanCreateNotes(bool showMessages);
