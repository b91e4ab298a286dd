// The parse of a drawing file's text: nlohmann's strict parser as an event stream, building the
// JsonCpp tree as the events come, so the text is read once, as it arrives.
#include "DrawingTextParser.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace bvdb_file {
namespace {

using NlohmannJson = nlohmann::json;

class TreeEvents : public nlohmann::json_sax<NlohmannJson> {
public:
  TreeEvents(Json::Value& root, std::string& error) : root_(root), error_(error) {}

  bool null() override { return value(Json::Value()); }
  bool boolean(bool flag) override { return value(Json::Value(flag)); }
  bool number_integer(number_integer_t number) override {
    return value(Json::Value(static_cast<Json::Int64>(number)));
  }
  bool number_unsigned(number_unsigned_t number) override {
    if (number <= static_cast<number_unsigned_t>(std::numeric_limits<Json::Int64>::max()))
      return value(Json::Value(static_cast<Json::Int64>(number)));
    return value(Json::Value(static_cast<Json::UInt64>(number)));
  }
  bool number_float(number_float_t number, const string_t&) override {
    return value(Json::Value(number));
  }
  bool string(string_t& text) override { return value(Json::Value(text)); }
  // Only binary formats carry these; JSON text never does.
  bool binary(binary_t&) override { return fail("not valid JSON: binary data"); }

  bool start_object(std::size_t) override { return open(Json::objectValue); }
  // The member is made at once, null until its value comes: one look-up tells a duplicate too.
  bool key(string_t& key) override {
    Json::Value& object = *open_.back();
    const Json::ArrayIndex before = object.size();
    member_ = object.demand(key.data(), key.data() + key.size());
    if (object.size() == before)
      return fail("duplicate key \"" + key + "\"");
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override {
    if (open_.empty())
      return fail("not a JSON object");
    return open(Json::arrayValue);
  }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& exception) override {
    // The library's message without its "[json.exception.KIND.ID] " tag.
    std::string message = exception.what();
    if (const std::size_t tagEnd = message.find("] "); tagEnd != std::string::npos)
      message.erase(0, tagEnd + 2);
    return fail("not valid JSON: " + message);
  }

private:
  // Where the next value goes: the root, the end of the open array, or the member made for the
  // last key. JsonCpp keeps members and elements in map nodes, which never move.
  Json::Value& place() {
    if (open_.empty())
      return root_;
    Json::Value& container = *open_.back();
    return container.isArray() ? container.append(Json::Value()) : *member_;
  }
  bool value(Json::Value&& value) {
    if (open_.empty())
      return fail("not a JSON object");
    place() = std::move(value);
    return true;
  }
  bool open(Json::ValueType type) {
    if (open_.size() >= static_cast<std::size_t>(kDeepestNesting))
      return fail("not valid JSON: nesting deeper than " + std::to_string(kDeepestNesting) +
                  " levels");
    Json::Value& container = place();
    container = Json::Value(type);
    open_.push_back(&container);
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }
  bool fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  Json::Value& root_;
  std::string& error_;
  std::vector<Json::Value*> open_;
  Json::Value* member_ = nullptr;
};

}  // namespace

bool parseDrawingText(std::istream& text, Json::Value& root, std::string& error) {
  if (text.peek() == std::istream::traits_type::eof()) {
    error = "the file is empty";
    return false;
  }
  TreeEvents events(root, error);
  return NlohmannJson::sax_parse(text, &events, NlohmannJson::input_format_t::json, true);
}

}  // namespace bvdb_file
