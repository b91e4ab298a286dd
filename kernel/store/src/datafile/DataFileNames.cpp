// Telling the store's own files in a note folder from the media kept there.
#include "datafile/DataFileNames.h"

#include <store/identity/NoteFolderIdentity.h>
#include <store/record/TextEncoding.h>

#include <bvad/BvTemporaryFiles.h>

#include <string>

namespace store_detail {

bool IsStoreFileName(const BvString& fileName) {
  const std::string name = ToUtf8(fileName);
  for (const wchar_t* own :
       {kEncodedDataFileName, kLegacyDataFileName, kLockFileName, kNoteFolderIdentityFileName}) {
    const std::string ownName = ToUtf8(own);
    if (name == ownName || bvIsTemporaryNameOf(name, ownName) ||
        name.starts_with(ownName + kUnreadableSuffix))
      return true;
  }
  return false;
}

}  // namespace store_detail
