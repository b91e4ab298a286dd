// EVersionStatus: whether the running note module is recent enough for a note.
#pragma once

enum EVersionStatus : int {
  // The note needs no newer note module than this one.
  kVersionStatusCurrent = 0,
  // The note was written by a newer note module than this one.
  kVersionStatusNeedsNewerModule = 2,
};
