// "@dblclick H": the host's double-click on the entity of a handle in the current drawing.
#pragma once

#include <string>
#include <string_view>

// Double-clicks the entity whose handle is the text; an error text when that cannot be done,
// otherwise empty.
[[nodiscard]] std::string doubleClickByHandle(std::string_view handleText);
