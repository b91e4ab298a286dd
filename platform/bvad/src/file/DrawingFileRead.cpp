// Reading a drawing file into a database.
#include <bvad/BvDbDatabase.h>
#include <bvad/BvUtf8.h>

#include "db/BvDbObjectAccess.h"
#include "file/DrawingFileReader.h"

#include <json/reader.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Joins the lines of a parser message into one.
std::string oneLine(std::string text) {
  std::string line;
  for (const char c : text) {
    // A break becomes one space, and none at the start or after another space: "a\n\nb" gives "a
    // b".
    if (c == '\n') {
      if (!line.empty() && line.back() != ' ')
        line += ' ';
      continue;
    }
    line += c;
  }
  while (!line.empty() && line.back() == ' ')
    line.pop_back();
  return line;
}

bool parse(const std::string& content, Json::Value& root, std::string& error) {
  if (content.empty()) {
    error = "the file is empty";
    return false;
  }
  Json::CharReaderBuilder builder;
  // Strict mode also refuses what the parser would otherwise let pass, such as comments.
  Json::CharReaderBuilder::strictMode(&builder.settings_);
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string messages;
  // The parser reports most errors by returning false but throws on some, such as nesting that is
  // too deep; both end as a message and false.
  try {
    if (reader->parse(content.data(), content.data() + content.size(), &root, &messages))
      return true;
    error = "not valid JSON: " + oneLine(messages);
  } catch (const std::exception& exception) {
    error = std::string("not valid JSON: ") + exception.what();
  }
  return false;
}

}  // namespace

Bvad::ErrorStatus BvDbDatabase::readDwgFile(const wchar_t* path, BvString* errorMessage) {
  const BvString name = path != nullptr ? path : L"";
  const auto fail = [&](Bvad::ErrorStatus status, const std::string& what) {
    // Objects may already have been created when a later step fails, so clearing keeps a
    // half-built drawing from being left behind.
    impl_->clear();
    if (errorMessage != nullptr)
      *errorMessage = name + L": " + bvFromUtf8(what);
    return status;
  };
  if (name.empty())
    return fail(Bvad::eInvalidInput, "no file name given");
  // Returns directly and not through fail, which would clear the content the database already
  // holds.
  if (!impl_->isEmpty()) {
    if (errorMessage != nullptr)
      *errorMessage = name + L": the database to read into is not empty";
    return Bvad::eInvalidInput;
  }
  std::ifstream file(bvToUtf8(name), std::ios::binary);
  if (!file) {
    // Saved at once, because building the message strings may change errno.
    const int reason = errno;
    return fail(reason == ENOENT ? Bvad::eFileNotFound : Bvad::eFileAccessErr,
                std::string("cannot open the file: ") + std::strerror(reason));
  }
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad())
    return fail(Bvad::eFileAccessErr, "cannot read the file");

  Json::Value root;
  std::string error;
  // Building starts only when parsing succeeded; whichever of the two fails has put its reason in
  // error.
  if (!parse(content.str(), root, error) || !bvdb_file::buildDatabase(*this, root, error))
    return fail(Bvad::eBadDwgFile, error);
  // The names are set last, so a failed read does not give the database a file name.
  impl_->originalFileName = name;
  impl_->fileName = name;
  return Bvad::eOk;
}
