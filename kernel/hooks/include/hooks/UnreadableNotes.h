// The line that tells the user why a load found a data file it could not read.
#pragma once

#include <store/LoadOutcome.h>

#include <bvad/BvString.h>

// "The note data file cannot be read: REASON" for a load that failed on a file that is there;
// empty for a load that read its file or found none.
[[nodiscard]] BvString UnreadableNotesLine(const LoadOutcome& outcome);
