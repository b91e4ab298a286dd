// Local paths of media files: a stored file name inside the note folder.
#pragma once

#include <bvad/BvString.h>

namespace store_detail {

// noteFolder followed by storedPath; empty when storedPath is empty, absolute, contains a
// separator or a NUL, or is "." or "..", since such a name could point outside the note folder.
BvString LocalMediaPath(const BvString& noteFolder, const BvString& storedPath);
// The same with everything from the last point replaced by ".wav".
BvString LocalVoicePath(const BvString& noteFolder, const BvString& storedPath);

}  // namespace store_detail
