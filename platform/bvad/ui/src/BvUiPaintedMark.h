// The widget property that marks a control painted by its dialog's class (the dialog's view).
#pragma once

namespace bvui {

inline constexpr char kPaintedProperty[] = "bvuiPainted";

}  // namespace bvui
