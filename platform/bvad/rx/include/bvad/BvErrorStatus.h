// Bvad::ErrorStatus: the result of a host call; 0 is success.
#pragma once

namespace Bvad {

enum ErrorStatus : int {
  eOk = 0,
  eNotImplemented = 1,
  eNullObjectId = 2,
  eNullObjectPointer = 3,
  eInvalidInput = 4,
  eKeyNotFound = 5,
  eDuplicateKey = 6,
  eWasErased = 7,
  eNotOpenForWrite = 8,
  eWasOpenForRead = 9,
  eWasOpenForWrite = 10,
  eWasOpenForNotify = 11,
  eNotThatKindOfClass = 12,
  eOnLockedLayer = 13,
  eAlreadyInDb = 14,
  eNoDatabase = 15,
  eInvalidHandle = 16,
  eFileNotFound = 17,
  eBadDwgFile = 18,
  eFileAccessErr = 19,
  eLockViolation = 20,
  eNotApplicable = 21,
  eInvalidIndex = 22,
};

// A short English name of the status, for messages.
const char* errorStatusName(ErrorStatus status);

}  // namespace Bvad
