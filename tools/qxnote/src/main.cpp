// qxnote: decode, encode and list note data files, and find a drawing's data file.
#include "QxnoteCommands.h"

#include <bvad/BvHostSettings.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr char kUsage[] =
    "Usage: qxnote [--settings FILE] COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  decode FILE           print the JSON text of a data file (encoded note.b or legacy note.a)\n"
    "  encode JSON-FILE OUT  write the JSON array of JSON-FILE as an encoded data file OUT\n"
    "  path DRAWING          print the data file path of a drawing\n"
    "  list PATH             print one line per note: ID, type, state, space, layout, summary;\n"
    "                        PATH is a data file (note.a, note.b) or a drawing\n"
    "\n"
    "Options:\n"
    "  --settings FILE       the host settings file (its NoteService/Secret encodes the data)\n"
    "  --help                show this text\n";

int usageError(const std::string& problem) {
  std::cerr << "qxnote: " << problem << "\n\n" << kUsage;
  return kExitUsage;
}

int run(const std::vector<std::string>& args) {
  std::size_t next = 0;
  while (next < args.size() && args[next].rfind("--", 0) == 0) {
    if (args[next] == "--help") {
      std::cout << kUsage;
      return kExitOk;
    }
    if (args[next] != "--settings")
      return usageError("unknown option " + args[next]);
    if (next + 1 >= args.size())
      return usageError("--settings needs a file");
    BvHostSettings::instance().useFile(args[next + 1]);
    next += 2;
  }
  if (next >= args.size())
    return usageError("no command given");
  const std::string& command = args[next];
  const std::vector<std::string> operands(args.begin() + static_cast<std::ptrdiff_t>(next) + 1,
                                          args.end());
  const auto needs = [&](std::size_t count) { return operands.size() == count; };
  if (command == "decode" && needs(1))
    return DecodeCommand(operands[0]);
  if (command == "encode" && needs(2))
    return EncodeCommand(operands[0], operands[1]);
  if (command == "path" && needs(1))
    return PathCommand(operands[0]);
  if (command == "list" && needs(1))
    return ListCommand(operands[0]);
  return usageError("wrong command or arguments: " + command);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    std::cerr << "qxnote: " << error.what() << "\n";
    return kExitFailure;
  }
}
