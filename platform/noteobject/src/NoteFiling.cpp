// Reading 16- and 32-bit note fields, and checking parallel lists.
#include "NoteFiling.h"

#include <limits>
#include <string>

namespace note_filing {

// Integers are read through a 64-bit copy of the target, range-checked by the filer and narrowed
// only on success, so a failed read leaves the target as it was.
bool readUInt16(BvDbDwgFiler& filer, const char* name, std::uint16_t& value) {
  std::int64_t read = value;
  // Without this limit 70000 would reach the cast and become 4464.
  if (!filer.readInt(name, 0, std::numeric_limits<std::uint16_t>::max(), read))
    return false;
  value = static_cast<std::uint16_t>(read);
  return true;
}

bool readInt32(BvDbDwgFiler& filer, const char* name, int& value) {
  std::int64_t read = value;
  if (!filer.readInt(name, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), read))
    return false;
  value = static_cast<int>(read);
  return true;
}

// The mismatch goes into the filer instead of a return value; two empty lists pass.
void requireSameLength(BvDbDwgFiler& filer, const char* firstName, const BvArray<BvString>& first,
                       const char* secondName, const BvArray<BvString>& second) {
  if (first.length() == second.length())
    return;
  filer.setError(std::string("members '") + firstName + "' and '" + secondName +
                 "' do not have the same number of entries");
}

}  // namespace note_filing
