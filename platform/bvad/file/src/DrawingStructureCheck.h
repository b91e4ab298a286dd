// The checks of a drawing's structure after it has been read.
#pragma once

#include <bvad/BvDbDatabase.h>

#include <string>

namespace bvdb_file {

// Every object but the roots is listed by exactly one container that is also its owner, names
// are unique, layouts and block records are bound both ways, and the records every drawing
// needs exist. False with error set to the first fault.
[[nodiscard]] bool checkDrawingStructure(const BvDbDatabase& database, std::string& error);

}  // namespace bvdb_file
