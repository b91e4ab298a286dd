// "@set NAME VALUE": the view, the layout and host settings a script can change.
#pragma once

#include <string>
#include <string_view>

// Applies the setting; answers an empty text, or one line saying what is wrong.
[[nodiscard]] std::string applyScriptSetting(std::string_view name, std::string_view value);
