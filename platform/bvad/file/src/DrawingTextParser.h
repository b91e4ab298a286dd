// The drawing reader's parse of a drawing file's text: one pass over the bytes as they arrive,
// holding them to the JSON grammar as RFC 8259 defines it and building the tree the builder
// reads.
#pragma once

#include <json/value.h>

#include <istream>
#include <string>

namespace bvdb_file {

// The deepest nesting of objects and arrays a drawing file may have.
inline constexpr int kDeepestNesting = 1000;

// Reads the text to its end and builds root from it: one JSON object with no key twice in an
// object. Numbers take the types JsonCpp gives them (integers as Int64, beyond that UInt64,
// fractions as double). False with error naming the cause: "the file is empty", "not valid
// JSON: ...", "not a JSON object", "duplicate key \"X\"" or the nesting limit.
[[nodiscard]] bool parseDrawingText(std::istream& text, Json::Value& root, std::string& error);

}  // namespace bvdb_file
