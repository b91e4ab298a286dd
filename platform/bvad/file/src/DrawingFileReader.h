// Building a database from the parsed JSON of a drawing file.
#pragma once

#include <bvad/BvDbDatabase.h>

#include <json/value.h>

#include <string>

namespace bvdb_file {

// Fills the empty database from root, emptying the records of its objects as they are read. On
// failure returns false with error set to what is wrong; the database may then hold part of the
// drawing and must be cleared by the caller.
[[nodiscard]] bool buildDatabase(BvDbDatabase& database, Json::Value& root, std::string& error);

}  // namespace bvdb_file
