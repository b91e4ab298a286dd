// BvString: the host's wide string type.
#pragma once

#include <string>

using BvString = std::wstring;
