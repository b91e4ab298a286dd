// A JSON value as one line of text without blanks, and back.
#include <store/record/CompactJson.h>

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

std::string CompactJson(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Json::writeString(builder, value);
}

std::optional<Json::Value> ParseJson(std::string_view text) {
  const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  Json::Value value;
  std::string errors;
  if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
    return std::nullopt;
  return value;
}
