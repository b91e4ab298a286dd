// Reading a drawing file into a database.
#include <bvad/BvDbDatabase.h>
#include <bvad/BvUtf8.h>

#include <db/BvDbDatabaseImpl.h>

#include <bvad/BvDxfImport.h>

#include "DrawingFileFormat.h"
#include "DrawingFileReader.h"
#include "DrawingTextParser.h"
#include "DxfContent.h"
#include "DxfConversion.h"
#include "DxfHeaderIdentity.h"
#include "TextViewStream.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

// A file with bytes no text file holds (NUL and the other control characters but tab, line
// feed, form feed and carriage return): a CAD program's own binary drawing, an image.
bool looksBinary(const std::string& content) {
  // Only the first 4096 bytes are looked at, which bounds the cost for large files.
  constexpr std::size_t kLookedAt = 4096;
  for (std::size_t i = 0; i < content.size() && i < kLookedAt; ++i) {
    // Without the cast, bytes from 0x80 up, as in UTF-8 text, could be negative and count as
    // control characters.
    const unsigned char c = static_cast<unsigned char>(content[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r')
      return true;
  }
  return false;
}

// readDwgFile compares the reason with this text to decide whether to add the advice about DXF, so
// both must use the constant.
constexpr const char* kBinaryFile = "a binary file";

bool startsLikeJsonObject(const std::string& content) {
  const std::size_t first = content.find_first_not_of(" \t\r\n\f");
  return first != std::string::npos && content[first] == '{';
}

// Why a file is no drawing of this host at all, or empty when it may be one (perhaps damaged).
std::string notADrawingReason(const std::string& content) {
  // An empty file gets no reason here and goes on to the parser.
  if (content.empty())
    return {};
  if (looksBinary(content))
    return kBinaryFile;
  if (!startsLikeJsonObject(content))
    return "not a JSON object";
  return {};
}

// Needs a root that is an object, as JsonCpp's const operator[] allows only an object or null; the
// check of the text for a leading '{' comes first for that reason. A missing member reads as null
// and so is not a string.
std::string notADrawingReason(const Json::Value& root) {
  if (!root[bvdb_file::kFormat].isString())
    return std::string("a JSON file without the member \"") + bvdb_file::kFormat + "\"";
  if (root[bvdb_file::kFormat].asString() != bvdb_file::kFormatName)
    return std::string("a JSON file whose \"") + bvdb_file::kFormat + "\" is not \"" +
           bvdb_file::kFormatName + "\"";
  return {};
}

// What the importer says did not come across: the entities left out by kind, a recovery.
std::string importNotices(const Json::Value& root) {
  const Json::Value& summary = root["import"];
  if (!summary.isObject())
    return {};
  std::string line;
  if (summary["recovered"].isBool() && summary["recovered"].asBool())
    line = "the DXF was damaged and is opened as far as it could be recovered";
  const Json::Value& notShown = summary["notShown"];
  if (notShown.isObject() && !notShown.empty()) {
    Json::UInt64 entities = 0;
    std::string kinds;
    // Counts of 2 for HATCH and 1 for TEXT give "3 entities of 2 kinds not shown: HATCH, TEXT". A
    // count that is no unsigned integer adds 0, but its kind is still listed.
    for (const std::string& kind : notShown.getMemberNames()) {
      entities += notShown[kind].isUInt64() ? notShown[kind].asUInt64() : 0;
      kinds += (kinds.empty() ? "" : ", ") + kind;
    }
    const std::size_t kindCount = notShown.size();
    if (!line.empty())
      line += "; ";
    line += std::to_string(entities) + (entities == 1 ? " entity" : " entities") + " of " +
            std::to_string(kindCount) + (kindCount == 1 ? " kind" : " kinds") +
            " not shown: " + kinds;
  }
  // Lines of the importer's font table it could not read and skipped.
  for (const Json::Value& problem : summary["fontTable"])
    if (problem.isString())
      line += (line.empty() ? "" : "; ") + problem.asString();
  // Empty when there is nothing to report; readDwgFile then gives no notice.
  return line;
}

}  // namespace

// Reads the whole file into memory, then picks the path by content, not by file extension: DXF
// text is converted to the JSON form first, anything else must be that JSON already. Both paths
// end in parseDrawingText and buildDatabase.
Bvad::ErrorStatus BvDbDatabase::readDwgFile(const wchar_t* path, BvString* errorMessage,
                                            BvString* notices) {
  if (notices != nullptr)
    notices->clear();
  const BvString name = path != nullptr ? path : L"";
  // Clears the database, so a read that fails halfway leaves no part of a drawing behind.
  const auto fail = [&](Bvad::ErrorStatus status, const std::string& what) {
    impl_->clear();
    if (errorMessage != nullptr)
      *errorMessage = name + L": " + bvFromUtf8(what);
    return status;
  };
  if (name.empty())
    return fail(Bvad::eInvalidInput, "no file name given");
  // Does not go through fail, which would clear the drawing the database already holds.
  if (!impl_->isEmpty()) {
    if (errorMessage != nullptr)
      *errorMessage = name + L": the database to read into is not empty";
    return Bvad::eInvalidInput;
  }
  const std::string narrowName = bvToUtf8(name);
  struct stat status {};
  // A stat that fails is not reported here; opening the file below gives the reason. Testing the
  // type first avoids opening a FIFO, which could wait for a writer.
  if (::stat(narrowName.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
    return fail(Bvad::eFileAccessErr,
                S_ISDIR(status.st_mode) ? "a directory, not a drawing file" : "not a regular file");
  std::ifstream file(narrowName, std::ios::binary);
  if (!file) {
    const int reason = errno;
    if (reason == ENOENT)
      return fail(Bvad::eFileNotFound, "no such file");
    return fail(Bvad::eFileAccessErr,
                std::string("cannot open the file: ") + std::strerror(reason));
  }
  std::ostringstream read;
  read << file.rdbuf();
  if (file.bad())
    return fail(Bvad::eFileAccessErr, "cannot read the file");
  const std::string content = std::move(read).str();

  if (bvdb_file::isDxfContent(content)) {
    std::string notice;
    // Handed to buildFromDxf, which supplies the converted drawing as a stream. It starts by
    // clearing, since buildDatabase needs an empty database, and clears again on failure, so no
    // call leaves remains for a later one.
    const auto build = [&](std::istream& drawing, std::string& error) {
      Json::Value root;
      impl_->clear();
      if (!bvdb_file::parseDrawingText(drawing, root, error) ||
          !bvdb_file::buildDatabase(*this, root, error)) {
        impl_->clear();
        return false;
      }
      notice = importNotices(root);
      return true;
    };
    std::string error;
    if (!bvdb_file::buildFromDxf(bvDxfImportSettings(), narrowName, content, build, error))
      return fail(Bvad::eBadDwgFile, error);
    // The file name is put before a notice only when there is one, so an empty result means
    // nothing to tell.
    if (notices != nullptr)
      *notices = bvFromUtf8(notice.empty() ? notice : narrowName + ": " + notice);
    impl_->fromDxf = true;
    // The identity comes from the DXF header and replaces any GUIDs that buildDatabase took from
    // the converted JSON.
    const bvdb_file::DxfHeaderIdentity identity = bvdb_file::dxfHeaderIdentity(content);
    impl_->fingerprintGuid = bvFromUtf8(identity.fingerprint);
    impl_->revisionGuid = bvFromUtf8(identity.revision);
  } else {
    const auto notADrawing = [&](const std::string& reason) {
      impl_->clear();
      if (errorMessage != nullptr)
        *errorMessage = name + L" is not a drawing of this viewer (" + bvFromUtf8(reason) + L")" +
                        (reason == kBinaryFile ? L"; DXF drawings open: export it as DXF from the "
                                                 L"CAD program"
                                               : L"");
      return Bvad::eBadDwgFile;
    };
    // This check needs only the text, so a binary or other foreign file is turned away before
    // parsing.
    if (const std::string reason = notADrawingReason(content); !reason.empty())
      return notADrawing(reason);
    Json::Value root;
    std::string error;
    bvdb_file::TextViewStream text(content);
    if (!bvdb_file::parseDrawingText(text, root, error))
      return fail(Bvad::eBadDwgFile, error);
    // Must precede buildDatabase, which also refuses a wrong format but with a message that reads
    // like a damaged drawing.
    if (const std::string reason = notADrawingReason(root); !reason.empty())
      return notADrawing(reason);
    if (!bvdb_file::buildDatabase(*this, root, error))
      return fail(Bvad::eBadDwgFile, error);
  }
  // Set only once the read has succeeded on either path.
  impl_->originalFileName = name;
  impl_->fileName = name;
  return Bvad::eOk;
}
