// Loading linetypes from a linetype file.
#include <bvad/BvDbLinetypeFile.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvUtf8.h>

#include <db/BvDbNames.h>

#include <charconv>
#include <dlfcn.h>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Reads linetype definitions from a text file and adds those asked for to a database's linetype
// table. Each definition takes two lines, a header "*name,comments" and a pattern "A,d1,d2,...",
// and is gathered in this struct until both have been seen. The whole file is parsed before the
// table is opened for writing, so a malformed file adds nothing.
struct LinetypeDefinition {
  BvString name;
  BvString comments;
  BvArray<double> dashes;
};

std::string folderOfThisLibrary() {
  Dl_info info{};
  // Asking for the address of a function defined here yields the path of the binary that contains
  // it.
  if (dladdr(reinterpret_cast<void*>(&bvdbLoadLineTypeFile), &info) == 0 ||
      info.dli_fname == nullptr)
    return {};
  const std::string path = info.dli_fname;
  const std::size_t slash = path.rfind('/');
  // The slash stays on the result so that resolvePath can append a file name directly. Without a
  // folder the result is empty, and the name is then relative to the working directory.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string resolvePath(const BvString& fileName) {
  const std::string path = bvToUtf8(fileName);
  return path.find('/') == std::string::npos ? folderOfThisLibrary() + path : path;
}

std::string trimmed(const std::string& text) {
  // Counting \r as blank makes files with Windows line ends read like others.
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The lengths of a pattern line "A,d1,d2,...", or nothing when it is not one.
std::optional<BvArray<double>> parsePattern(const std::string& line) {
  if (line.empty() || (line[0] != 'A' && line[0] != 'a'))
    return std::nullopt;
  BvArray<double> dashes;
  // Each round starts on a comma. "A,12.7,-6.35" gives 12.7 from positions 1 to 6 and -6.35 from 6
  // to 12, the end of the line. A bare "A" gives an empty list, which is valid.
  std::size_t position = 1;
  while (position < line.size()) {
    if (line[position] != ',')
      return std::nullopt;
    const std::size_t end = std::min(line.find(',', position + 1), line.size());
    const std::string number = trimmed(line.substr(position + 1, end - position - 1));
    double value = 0.0;
    const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must fill its whole field: "12x" is refused, and so is the empty field after a
    // trailing comma.
    if (number.empty() || error != std::errc() || last != number.data() + number.size())
      return std::nullopt;
    dashes.append(value);
    position = end;
  }
  return dashes;
}

enum class ReadResult { kFound, kNotFound, kBadFile };

// Reads the definitions matching name ("*" for all) from the file's lines.
ReadResult readDefinitions(std::istream& in, const BvString& name,
                           std::vector<LinetypeDefinition>& found) {
  std::string line;
  // Holds a header that still waits for its pattern line.
  std::optional<LinetypeDefinition> pending;
  while (std::getline(in, line)) {
    line = trimmed(line);
    // Blank lines and ";;" comments may stand anywhere, even between a header and its pattern.
    if (line.empty() || line.rfind(";;", 0) == 0)
      continue;
    if (line[0] == '*') {
      // A second header before the pattern of the first makes the file malformed.
      if (pending)
        return ReadResult::kBadFile;
      // Only the first comma separates, so comments may contain more of them. "*DASHED,Long,
      // short" gives the name "DASHED" and the comments "Long, short".
      const std::size_t comma = line.find(',');
      LinetypeDefinition definition;
      definition.name = bvFromUtf8(
          trimmed(line.substr(1, comma == std::string::npos ? std::string::npos : comma - 1)));
      if (comma != std::string::npos)
        definition.comments = bvFromUtf8(trimmed(line.substr(comma + 1)));
      if (definition.name.empty())
        return ReadResult::kBadFile;
      pending = std::move(definition);
      continue;
    }
    const std::optional<BvArray<double>> dashes = parsePattern(line);
    // A fault in any definition refuses the file, even when another name was asked for.
    if (!pending || !dashes)
      return ReadResult::kBadFile;
    pending->dashes = *dashes;
    if (name == L"*" || bvdbNamesEqual(pending->name, name))
      found.push_back(std::move(*pending));
    // Moving the content out does not empty the optional; without this reset the next header would
    // be taken for a second one in a row.
    pending.reset();
  }
  if (pending)
    return ReadResult::kBadFile;
  return found.empty() ? ReadResult::kNotFound : ReadResult::kFound;
}

}  // namespace

Bvad::ErrorStatus bvdbLoadLineTypeFile(const wchar_t* name, const wchar_t* fileName,
                                       BvDbDatabase* database) {
  if (name == nullptr || *name == L'\0' || fileName == nullptr || *fileName == L'\0')
    return Bvad::eInvalidInput;
  if (database == nullptr)
    return Bvad::eNoDatabase;
  std::ifstream in(resolvePath(fileName));
  if (!in)
    return Bvad::eFileNotFound;
  std::vector<LinetypeDefinition> definitions;
  switch (readDefinitions(in, name, definitions)) {
    case ReadResult::kBadFile: return Bvad::eBadDwgFile;
    case ReadResult::kNotFound: return Bvad::eKeyNotFound;
    case ReadResult::kFound: break;
  }
  BvDbObjectPointer<BvDbLinetypeTable> table(database->linetypeTableId(), BvDb::kForWrite);
  if (!table)
    return table.openStatus();
  Bvad::ErrorStatus result = Bvad::eOk;
  for (const LinetypeDefinition& definition : definitions) {
    // A linetype already in the table is kept and skipped, and the rest are still added. If one of
    // three exists, two are added and the answer is eDuplicateKey.
    if (table->has(definition.name.c_str())) {
      result = Bvad::eDuplicateKey;
      continue;
    }
    auto record = std::make_unique<BvDbLinetypeTableRecord>();
    static_cast<void>(record->setName(definition.name.c_str()));
    record->setComments(definition.comments.c_str());
    record->setDashes(definition.dashes);
    // On failure the unique_ptr still owns the record and deletes it; records added in earlier
    // rounds stay in the table.
    if (const Bvad::ErrorStatus status = table->add(record.get()); status != Bvad::eOk)
      return status;
    // Once added, the record belongs to the database, so it is released and closed here rather
    // than deleted.
    record.release()->close();
  }
  return result;
}
