// The identity a DXF's own header gives its drawing, read from the file's bytes: the importer's
// reader makes up new GUIDs for a header without them, so its drawing cannot tell.
#pragma once

#include <string>
#include <string_view>

namespace bvdb_file {

// The header's $FINGERPRINTGUID and $VERSIONGUID as normalizedGuid() writes them; each empty
// when the header lacks it or holds no GUID there (R12 files have neither).
struct DxfHeaderIdentity {
  std::string fingerprint;
  std::string revision;
};
// Looks at the HEADER section only, the file's first, text or binary (R13 and later).
[[nodiscard]] DxfHeaderIdentity dxfHeaderIdentity(std::string_view content);

}  // namespace bvdb_file
