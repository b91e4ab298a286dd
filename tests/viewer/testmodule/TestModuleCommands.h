// The test module's commands, in the group "VIEWERTEST":
//   TJIG   asks a base point, drags a line's end point (a sample at x = 99 posts "TSAY "), appends
//          the line on a normal end, then asks one more point; it prints every status and sample.
//   TSAY   prints that it ran.
//   TPOST  posts "TSAY " and ends.
//   TFAIL  throws.
//   TSTATE prints the view, TILEMODE and the host settings that "@set" changes.
//   TMAKE  asks a class name and appends a new entity of that class to the current space.
#pragma once

namespace testmodule {
void addCommands();
void removeCommands();
}  // namespace testmodule
