// The grammar gate of the drawing reader: the file's text must be one JSON object as RFC 8259
// defines JSON, with no key twice in an object, before JsonCpp builds the tree.
#pragma once

#include <string>
#include <string_view>

namespace bvdb_file {

// The deepest nesting of objects and arrays a drawing file may have.
inline constexpr int kDeepestNesting = 1000;

// False with error naming the cause: "not valid JSON: ...", "not a JSON object",
// "duplicate key \"X\"" or the nesting limit.
[[nodiscard]] bool passesJsonGrammarGate(std::string_view text, std::string& error);

}  // namespace bvdb_file
