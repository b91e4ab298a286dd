// "@panel NAME VALUE": what a user changes in the shown note property panel.
#pragma once

#include <string>
#include <string_view>

// Sets the value in the host's note property panel; answers an empty text, or one line saying
// what is wrong (the panel not shown, an unknown name, a value the panel cannot take).
[[nodiscard]] std::string applyPanelValue(std::string_view name, std::string_view value);
