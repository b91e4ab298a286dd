// Names of error statuses, for messages.
#include <bvad/BvErrorStatus.h>

namespace Bvad {

const char* errorStatusName(ErrorStatus status) {
  switch (status) {
    case eOk: return "eOk";
    case eNotImplemented: return "eNotImplemented";
    case eNullObjectId: return "eNullObjectId";
    case eNullObjectPointer: return "eNullObjectPointer";
    case eInvalidInput: return "eInvalidInput";
    case eKeyNotFound: return "eKeyNotFound";
    case eDuplicateKey: return "eDuplicateKey";
    case eWasErased: return "eWasErased";
    case eNotOpenForWrite: return "eNotOpenForWrite";
    case eWasOpenForRead: return "eWasOpenForRead";
    case eWasOpenForWrite: return "eWasOpenForWrite";
    case eWasOpenForNotify: return "eWasOpenForNotify";
    case eNotThatKindOfClass: return "eNotThatKindOfClass";
    case eOnLockedLayer: return "eOnLockedLayer";
    case eAlreadyInDb: return "eAlreadyInDb";
    case eNoDatabase: return "eNoDatabase";
    case eInvalidHandle: return "eInvalidHandle";
    case eFileNotFound: return "eFileNotFound";
    case eBadDwgFile: return "eBadDwgFile";
    case eFileAccessErr: return "eFileAccessErr";
    case eLockViolation: return "eLockViolation";
    case eNotApplicable: return "eNotApplicable";
    case eInvalidIndex: return "eInvalidIndex";
  }
  return "unknown status";
}

}  // namespace Bvad
