// The grammar gate: nlohmann's strict parser, run as an event stream without building a tree.
#include "JsonGrammarGate.h"

#include <nlohmann/json.hpp>

#include <set>
#include <vector>

namespace bvdb_file {
namespace {

using Json = nlohmann::json;

// Listens to the parser's events and turns the first broken rule into an error text. A depth count
// tells the top level from what lies inside, so only an object passes there, and a stack with one
// key set per open object finds repeated keys. A handler that returns false ends the parse, and
// that false becomes the gate's answer.
class GateEvents : public nlohmann::json_sax<Json> {
public:
  explicit GateEvents(std::string& error) : error_(error) {}

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }

  bool start_object(std::size_t) override {
    if (!enter())
      return false;
    // Each object gets its own set, so {"a":{"a":1}} passes while {"a":1,"a":2} fails.
    keys_.emplace_back();
    return true;
  }
  bool key(string_t& key) override {
    if (keys_.back().insert(key).second)
      return true;
    return fail("duplicate key \"" + key + "\"");
  }
  bool end_object() override {
    // Later keys belong to the enclosing object again, so its set must be back on top.
    keys_.pop_back();
    return leave();
  }
  bool start_array(std::size_t) override {
    // Tested before enter() raises the depth, after which a top-level array would look nested.
    if (depth_ == 0)
      return fail("not a JSON object");
    return enter();
  }
  bool end_array() override { return leave(); }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& exception) override {
    // The library's message without its "[json.exception.KIND.ID] " tag.
    std::string message = exception.what();
    if (const std::size_t tagEnd = message.find("] "); tagEnd != std::string::npos)
      message.erase(0, tagEnd + 2);
    return fail("not valid JSON: " + message);
  }

private:
  bool value() { return depth_ > 0 || fail("not a JSON object"); }
  bool enter() {
    // Objects and arrays count together: level 1000 passes, level 1001 fails.
    if (++depth_ > kDeepestNesting)
      return fail("not valid JSON: nesting deeper than " + std::to_string(kDeepestNesting) +
                  " levels");
    return true;
  }
  bool leave() {
    --depth_;
    return true;
  }
  bool fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  std::string& error_;
  int depth_ = 0;
  std::vector<std::set<std::string>> keys_;
};

}  // namespace

bool passesJsonGrammarGate(std::string_view text, std::string& error) {
  GateEvents events(error);
  // The final true is the strict mode: text after the closing brace is an error too.
  return Json::sax_parse(text.begin(), text.end(), &events, Json::input_format_t::json, true);
}

}  // namespace bvdb_file
