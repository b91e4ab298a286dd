// The member names and fixed values of the drawing file.
#pragma once

namespace bvdb_file {

inline constexpr const char* kFormat = "format";
inline constexpr const char* kFormatName = "bvad-drawing";
inline constexpr const char* kFormatVersion = "formatVersion";
inline constexpr int kFormatVersionValue = 1;
inline constexpr const char* kVersion = "version";
inline constexpr const char* kHandseed = "handseed";
inline constexpr const char* kBlockTable = "blockTable";
inline constexpr const char* kLayerTable = "layerTable";
inline constexpr const char* kLinetypeTable = "linetypeTable";
inline constexpr const char* kTextStyleTable = "textStyleTable";
inline constexpr const char* kLayouts = "layouts";
inline constexpr const char* kCurrentLayout = "currentLayout";
inline constexpr const char* kObjects = "objects";
// Optional: the drawing's linetype scale, 1 when absent.
inline constexpr const char* kLtscale = "ltscale";
inline constexpr const char* kPsltscale = "psltscale";
inline constexpr const char* kLineWeightDisplay = "lineWeightDisplay";
// Optional: the drawing's identity, GUIDs; none before its first save.
inline constexpr const char* kFingerprint = "fingerprint";
inline constexpr const char* kRevision = "revision";

inline constexpr const char* kClass = "class";
inline constexpr const char* kHandle = "handle";
inline constexpr const char* kOwner = "owner";
inline constexpr const char* kFields = "fields";

// The text of the null handle, for references to nothing.
inline constexpr const char* kNullHandle = "0";

}  // namespace bvdb_file
