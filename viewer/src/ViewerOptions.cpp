// Parsing the command line of bvviewer.
#include "ViewerOptions.h"

#include "FileChecks.h"

#include <bvad/BvUtf8.h>

#include <QCommandLineParser>
#include <QStringList>

namespace {

// Turns the program's arguments into a ViewerOptions or a one-line error, and supplies the texts
// of --help and --version. Qt's command line parser does the splitting: toQt hands it the
// arguments, valueOf takes single values back out, and parseViewerOptions then applies the rules
// Qt does not know, such as which options need each other. The checks run in a fixed order and the
// first that fails ends the parse, so one error is reported however many there are. Nothing is
// kept between calls.
constexpr const char* kUsage = R"(Usage: bvviewer [OPTION]... [--] [DRAWING]
The drawing viewer host: loads QXNoteObject.qrx and QXNoteKernel.qrx from its module folder,
then every --load module, opens DRAWING (or starts with a new drawing) and runs the command
line: in a window on a desktop, otherwise from a script or from standard input (on a terminal
with line editing, history and Tab completion of command names).

DRAWING is a drawing of this viewer (*.dwg) or a DXF (*.dxf, ASCII or binary, told by its
content), which opens read-only: saving it writes only its notes, SAVEAS NAME.dwg keeps it in
the viewer's own format. Converted DXF drawings are kept in $XDG_CACHE_HOME/bvviewer.

Options:
  --script FILE        run the lines of FILE without a display, then exit
  --strict             any wrong script line makes the exit status 1
  --load MODULE.qrx    load one more module after the standard ones (repeatable)
  --module-dir DIR     the folder of the standard modules (default: the program's folder)
  --settings FILE      the host settings file (default: bvviewer.ini in the user's
                       configuration folder)
  --render FILE.png    without --script: open DRAWING, render it to FILE.png and exit;
                       with --script: render the current drawing after the script
  -h, --help           print this text and exit
  --version            print the version and exit
  --                   the end of the options (for a DRAWING that begins with "-")

Exit status: 0 when the session ran; 1 when DRAWING, an @open, @save, @saveas, @render,
@export or @import, or --render failed (the rest of the script still runs), when the script cannot be read, or
with --strict for a wrong script line; 2 for bad arguments.

Commands of the viewer: QUIT or EXIT ends the session (on a terminal it asks whether to save
a changed drawing; in a script it asks nothing and saves no drawing, as the script's end does,
while a drawing's changed notes are saved as at any close); HELP or ? lists the commands,
HELP NAME shows one; NEW, OPEN, SAVE, QSAVE, SAVEAS and CLOSE do what the file menu does;
U, UNDO and REDO undo the last command, undo a number of commands (asked), redo one undone.

Script lines (the same from FILE or standard input):
  WORD                 a command at the command prompt, or the answer to a keyword or text prompt
  X,Y or X,Y,Z         a point in user coordinates; a number alone answers a distance prompt
  D<ANGLE  @DX,DY  @D<ANGLE
                       a polar point, and points relative to the last point (ANGLE in degrees)
  (empty line)         Enter
  # ...                a comment
  @esc                 Escape
  @new  @open PATH  @save  @saveas PATH  @close [PATH]
                       the file menu; PATH is relative to the script's folder
  @move X,Y            a cursor sample
  @click X,Y           a click: answers a point prompt, or ends a drag there
  @press X,Y  @release X,Y
                       left mouse button down and up
  @select [H ...]      add objects by handle ("last": the newest entity) to the selection;
                       alone: empty the pick-first set
  @dblclick H          double-click the entity of handle H (a note opens its viewer or editor)
  @dialog ACTION       act in the open modal dialog; ACTION is one of
                       ok [TEXT] | cancel | close | button ID | type ID TEXT |
                       key esc|return|ctrl+return|altf4 | shot FILE |
                       select ID INDEX | dblclick ID INDEX (an item of the list ID, from 0) |
                       resize W H | play | stop | end (the media player) |
                       state (print one line of what the dialog shows)
  @answer ok [check|nocheck] | cancel | yes | no
                       the answer to the next message box (check: tick its check box)
  @selection           print the pick-first set: "selection: H1 H2 ..."
  @grip H INDEX X,Y    drag grip INDEX of the selected object H to X,Y
  @registry PATH       print a per-user registry value (KEY\NAME)
  @notes [load|save]   alone: count the notes of the drawing; with load or save: call the
                       note service's load or save callback
  @panel NAME VALUE    set linetype, lineweight, color, background on|off, backgroundcolor or
                       textcolor in the shown note property panel
  @set NAME VALUE      TILEMODE, CVPORT, view 2d|3d, ucs DEGREES [X,Y], zoom PIXELS-PER-UNIT,
                       viewerservice on|off, noteshidden on|off, notemodule-version N,
                       setting KEY VALUE, selectable H on|off, projectdrawing on|off,
                       projectopen on|off, mediaonly on|off, variable NAME VALUE,
                       selectchoice 0|1|2, profile NAME
  @wait MS             let posted messages, timers and worker threads run
  @dump                print the current drawing, one JSON object per line
  @render FILE.png [W H]
                       render the current drawing (default 1600 x 1200)
  @export pdf FILE [LAYOUT]  @export csv FILE
                       the layout as a PDF whose notes are annotations; the notes list as CSV
  @import pdf FILE     merge the replies and review states a PDF reader added into the notes
)";

// The parser takes the first entry of its list as the program's name and skips it. The arguments
// come here without argv[0], so a fixed name stands in front; without it the first real argument
// would be lost.
QStringList toQt(const std::vector<std::string>& arguments) {
  QStringList list{QStringLiteral("bvviewer")};
  for (const std::string& argument : arguments)
    list.append(QString::fromLocal8Bit(argument.c_str()));
  return list;
}

// An absent option gives nullopt, so callers can tell "not given" from a value. When an option is
// repeated the parser answers its last value: "--script a --script b" gives "b".
std::optional<std::string> valueOf(const QCommandLineParser& parser,
                                   const QCommandLineOption& option) {
  if (!parser.isSet(option))
    return std::nullopt;
  // The local 8-bit encoding undoes the conversion made in toQt, so that a file name comes back in
  // the encoding it arrived in.
  return parser.value(option).toLocal8Bit().toStdString();
}

}  // namespace

// Expects the arguments without the program's name. On failure the options filled in so far are
// returned with the error, so a caller must look at error before it uses options, as main does.
ViewerOptionsParse parseViewerOptions(const std::vector<std::string>& arguments) {
  // An option with a value name (the third argument) takes a value; one without it, such as
  // strict, is a plain switch. The descriptions stay empty because the help text is kUsage, not
  // one built by Qt.
  const QCommandLineOption script(QStringLiteral("script"), {}, QStringLiteral("FILE"));
  const QCommandLineOption strict(QStringLiteral("strict"));
  const QCommandLineOption load(QStringLiteral("load"), {}, QStringLiteral("MODULE"));
  const QCommandLineOption moduleDir(QStringLiteral("module-dir"), {}, QStringLiteral("DIR"));
  const QCommandLineOption settings(QStringLiteral("settings"), {}, QStringLiteral("FILE"));
  const QCommandLineOption render(QStringLiteral("render"), {}, QStringLiteral("FILE"));
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  QCommandLineParser parser;
  parser.addOptions({script, strict, load, moduleDir, settings, render, help, version});

  ViewerOptionsParse parse;
  ViewerOptions& options = parse.options;
  // Returns a copy of parse with the error set, so that each check can end the function in one
  // statement.
  const auto fail = [&](std::string error) {
    parse.error = std::move(error);
    return parse;
  };
  // Arguments become Qt and host strings: bytes that are not UTF-8 would name another file.
  for (const std::string& argument : arguments)
    if (!bvIsValidUtf8(argument))
      return fail("an argument is not valid UTF-8");
  // parse() only reports a failure, such as an unknown option or a missing value; process() would
  // print the message and exit by itself, taking the choice of exit status from main.
  if (!parser.parse(toQt(arguments)))
    return fail(parser.errorText().toStdString() + " (see --help)");
  options.help = parser.isSet(help);
  options.version = parser.isSet(version);
  // Help and version leave before the checks below, so "--help --render x.txt" still prints the
  // help. An unknown option beside --help has already failed above.
  if (options.help || options.version)
    return parse;
  // "--script=" counts as set with an empty value, which the parser accepts; it is refused here.
  // Each of these options has one name, so names().front() is the one the user typed.
  for (const QCommandLineOption* option : {&script, &moduleDir, &settings, &render})
    if (parser.isSet(*option) && parser.value(*option).isEmpty())
      return fail("option --" + option->names().front().toStdString() + " needs a value");
  options.scriptFile = valueOf(parser, script);
  options.moduleDir = valueOf(parser, moduleDir);
  options.settingsFile = valueOf(parser, settings);
  options.renderFile = valueOf(parser, render);
  options.strict = parser.isSet(strict);
  // Unlike value(), values() keeps every repetition in command line order, which is the order the
  // modules are loaded in.
  for (const QString& module : parser.values(load))
    options.extraModules.push_back(module.toLocal8Bit().toStdString());
  // Whatever is not an option or an option's value, including everything after "--".
  const QStringList positional = parser.positionalArguments();
  // With three or more drawings the message still names just the first two.
  if (positional.size() > 1)
    return fail("more than one drawing given: \"" + positional[0].toStdString() + "\" and \"" +
                positional[1].toStdString() + "\"");
  // With no positional argument, drawing stays unset and the session starts with a new drawing.
  if (!positional.isEmpty())
    options.drawing = positional.front().toLocal8Bit().toStdString();

  if (options.renderFile && !hasPngExtension(*options.renderFile))
    return fail("--render needs a file name ending in .png, not \"" + *options.renderFile + "\"");
  // A script can open a drawing itself, so "--render a.png --script s" passes, while "--render
  // a.png" alone has nothing named to render.
  if (options.renderFile && !options.scriptFile && !options.drawing)
    return fail("--render without --script needs a DRAWING");
  // An empty reason means the file is accepted. Asking here makes a refused file a bad argument,
  // before the session switches its settings to it.
  if (options.settingsFile)
    if (const std::string reason = settingsFileReason(*options.settingsFile); !reason.empty())
      return fail("--settings: \"" + *options.settingsFile + "\" " + reason);
  return parse;
}

// The text already ends with a line break, so the caller prints it as it is.
std::string viewerUsage() { return kUsage; }

std::string viewerVersion() { return std::string("bvviewer ") + QXN_VERSION + "\n"; }
