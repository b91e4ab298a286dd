// qxnote: decode, encode and list note data files, and find a drawing's data file.
#include "QxnoteCommands.h"

#include "FileChecks.h"

#include <bvad/BvHostSettings.h>

#include <QCommandLineParser>
#include <QStringList>

#include <csignal>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Every call ends in help, the version, a usage error or one command function. run() reads the
// options and picks the command from commands(), and main() turns an exception into an exit
// status. This text goes to standard output for --help and to standard error after a usage
// problem. It is written separately from the command table, so a new command must be added to
// both.
constexpr char kUsage[] =
    "Usage: qxnote [--settings FILE] [--format FORMAT] COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  decode PATH           print the JSON text of a data file (encoded note.b or legacy "
    "note.a);\n"
    "                        PATH is a data file or a drawing, as for list\n"
    "  encode JSON-FILE OUT  write the JSON array of JSON-FILE as an encoded data file OUT\n"
    "  path DRAWING          print the data file path of a drawing\n"
    "  list PATH             print one line per note: ID, type, state, space, layout, summary;\n"
    "                        PATH is a data file (note.a, note.b) or a drawing\n"
    "  export --format=csv PATH\n"
    "                        print the notes list as CSV (RFC 4180, UTF-8, a header row): ID,\n"
    "                        kind, layout, author, created, status, comments, first comment\n"
    "\n"
    "Options:\n"
    "  --settings FILE       the host settings file (its NoteService/Secret encodes the data)\n"
    "  --format FORMAT       the format of export: csv\n"
    "  -h, --help            show this text\n"
    "  --version             show the version\n"
    "  --                    the end of the options (for a file name that begins with \"-\")\n"
    "\n"
    "Options take their value as \"--settings FILE\" or \"--settings=FILE\", before or after\n"
    "the command. Exit status: 0 on success, 1 when a file cannot be read or written, 2 for\n"
    "bad arguments.\n";

struct Command {
  const char* name;
  // Shown in the usage error and counted by operandCount(), so exactly one blank must stand
  // between operand names and none inside a name.
  const char* operands;
  std::function<int(const std::vector<std::string>&)> run;
};

// The functions index their operands without a check. run() compares the number given with
// operandCount() first, so an entry that reads a[1] must name two operands.
const std::vector<Command>& commands() {
  static const std::vector<Command> table = {
      {"decode", "PATH", [](const auto& a) { return DecodeCommand(a[0]); }},
      {"encode", "JSON-FILE OUT", [](const auto& a) { return EncodeCommand(a[0], a[1]); }},
      {"path", "DRAWING", [](const auto& a) { return PathCommand(a[0]); }},
      {"list", "PATH", [](const auto& a) { return ListCommand(a[0]); }},
      {"export", "PATH", [](const auto& a) { return ExportCsvCommand(a[0]); }},
  };
  return table;
}

// One more than the blanks: "PATH" gives 1 and "JSON-FILE OUT" gives 2.
std::size_t operandCount(const Command& command) {
  std::size_t count = 1;
  for (const char* c = command.operands; *c != '\0'; ++c)
    count += *c == ' ' ? 1 : 0;
  return count;
}

// Uses the same local 8-bit encoding that run() decodes argv with, so a file name goes back to the
// form in which it was typed.
std::string utf8(const QString& text) { return text.toLocal8Bit().toStdString(); }

int usageError(const std::string& problem) {
  std::cerr << "qxnote: " << problem << "\n\n" << kUsage;
  return kExitUsage;
}

int run(int argc, char** argv) {
  QStringList arguments;
  // The program name is kept at index 0, because the parser skips the first entry as such.
  for (int i = 0; i < argc; ++i)
    arguments.append(QString::fromLocal8Bit(argv[i]));
  const QCommandLineOption settings(QStringLiteral("settings"), {}, QStringLiteral("FILE"));
  const QCommandLineOption format(QStringLiteral("format"), {}, QStringLiteral("FORMAT"));
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  QCommandLineParser parser;
  parser.addOptions({settings, format, help, version});
  // parse() reports a bad option here, where process() would end the program itself with its own
  // exit status instead of kExitUsage.
  if (!parser.parse(arguments))
    return usageError(utf8(parser.errorText()));
  // Help and version come before the other checks, so they work without a command, but a bad
  // option on the same line has already failed above.
  if (parser.isSet(help)) {
    std::cout << kUsage;
    return kExitOk;
  }
  if (parser.isSet(version)) {
    std::cout << "qxnote " << QXN_VERSION << "\n";
    return kExitOk;
  }
  if (parser.isSet(settings)) {
    const std::string file = utf8(parser.value(settings));
    // "--settings=" parses as an option with an empty value, so that case needs its own message.
    if (file.empty())
      return usageError("--settings needs a file");
    if (const std::string reason = settingsFileReason(file); !reason.empty())
      return usageError("--settings: " + file + " " + reason);
    // Must happen before the command runs, since the settings file holds the secret that encodes
    // the data.
    BvHostSettings::instance().useFile(file);
  }
  const QStringList positional = parser.positionalArguments();
  if (positional.isEmpty())
    return usageError("no command given");
  const std::string name = utf8(positional.front());
  std::vector<std::string> operands;
  for (qsizetype i = 1; i < positional.size(); ++i)
    operands.push_back(utf8(positional[i]));
  // Only export takes a format, and it needs one: CSV is the one it writes.
  if (name == "export" && utf8(parser.value(format)) != "csv")
    return usageError(parser.isSet(format)
                          ? "--format: unknown format " + utf8(parser.value(format))
                          : "export needs --format=csv");
  if (name != "export" && parser.isSet(format))
    return usageError("--format is for export only");
  for (const Command& command : commands()) {
    if (name != command.name)
      continue;
    // The count must match exactly. "encode a.json" gives one operand where two are needed and
    // ends here, before the command touches a file.
    if (operands.size() != operandCount(command))
      return usageError(name + " takes " + std::to_string(operandCount(command)) +
                        (operandCount(command) == 1 ? " argument" : " arguments") + ": qxnote " +
                        name + " " + command.operands);
    return command.run(operands);
  }
  return usageError("unknown command " + name);
}

}  // namespace

int main(int argc, char** argv) {
  // A write beyond the file size limit (ulimit -f) fails with EFBIG and its reason is printed,
  // instead of the signal ending the tool without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  // An exception from a command ends as one line on standard error and the failure status, instead
  // of terminating the process.
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "qxnote: " << error.what() << "\n";
    return kExitFailure;
  }
}
