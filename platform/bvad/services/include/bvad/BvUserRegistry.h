// The host's per-user registry: keys named by paths of names separated by "\" (under the
// current user), each holding named values of type DWORD or string. It is kept in the host
// settings file, so it lasts between runs. Names are compared exactly.
#pragma once

#include <bvad/BvString.h>

#include <cstdint>
#include <optional>

using BvRegKey = struct BvRegKey_*;

enum class BvRegAccess { Query, SetValue };
enum class BvRegType { Dword, String };

// Results of the registry calls.
inline constexpr long BV_REG_OK = 0;
inline constexpr long BV_REG_NOT_FOUND = 2;      // no such key or value
inline constexpr long BV_REG_ACCESS_DENIED = 5;  // the key is not open for that
inline constexpr long BV_REG_BAD_ARGUMENT = 87;  // a null key, name or buffer, an empty path
inline constexpr long BV_REG_MORE_DATA = 234;    // the buffer is too small; size tells the need

// Opens an existing key.
long bvRegOpenKey(const BvString& path, BvRegAccess access, BvRegKey* key);
// Opens the key with set-value access, creating it (and the keys above it) when missing.
long bvRegCreateKey(const BvString& path, BvRegKey* key);
// Reads a value into data (size bytes; a DWORD is 4 bytes, a string its UTF-16 code units
// with a final zero). size receives the value's size, type (when given) its type.
long bvRegQueryValue(BvRegKey key, const BvString& name, BvRegType* type, void* data,
                     std::uint32_t* size);
// Writes a value: a DWORD from 4 bytes, a string from UTF-16 code units (a final zero is
// dropped).
long bvRegSetValue(BvRegKey key, const BvString& name, BvRegType type, const void* data,
                   std::uint32_t size);
long bvRegCloseKey(BvRegKey key);

// The value at "KEY\NAME" as text (a DWORD in decimal), or none when the key or value is
// missing; for the viewer's "@registry".
[[nodiscard]] std::optional<BvString> bvRegValueText(const BvString& valuePath);
