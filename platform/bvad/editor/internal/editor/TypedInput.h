// Reading points and numbers from typed words.
#pragma once

#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

#include <optional>

namespace bved_internal {

// A finite number in the C form ("2.5", "-3", "1e3"), whatever the process locale.
[[nodiscard]] std::optional<double> parseNumber(const BvString& word);
// A typed point in user coordinates: "x,y" or "x,y,z"; "d<angle" at distance d from the origin
// in the direction of angle (degrees from the x axis); "@dx,dy[,dz]" and "@d<angle" the same
// from lastPoint (user coordinates). None when it is none of these or would not be finite.
[[nodiscard]] std::optional<BvGePoint3d> parsePoint(const BvString& word,
                                                    const BvGePoint3d& lastPoint);
// parsePoint from the view's last point, in the current user coordinate system.
[[nodiscard]] std::optional<BvGePoint3d> parseTypedPoint(const BvString& word);

}  // namespace bved_internal
