// Reading points and numbers from typed words.
#pragma once

#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

#include <optional>

namespace bved_internal {

// A finite number in the C form ("2.5", "-3", "1e3"), whatever the process locale.
[[nodiscard]] std::optional<double> parseNumber(const BvString& word);
// "x,y" or "x,y,z"; with relativeTo, "@dx,dy[,dz]" is an offset from it. None when the point
// would not be finite.
[[nodiscard]] std::optional<BvGePoint3d> parsePoint(const BvString& word,
                                                    const BvGePoint3d* relativeTo = nullptr);

}  // namespace bved_internal
