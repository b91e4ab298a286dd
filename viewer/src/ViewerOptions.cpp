// Parsing the command line of bvviewer.
#include "ViewerOptions.h"

#include <cstddef>

namespace {

constexpr const char* kUsage = R"(Usage: bvviewer [OPTION]... [DRAWING]
The drawing viewer host: loads QXNoteObject.qrx and QXNoteKernel.qrx from its module folder,
then every --load module, opens DRAWING (or starts with a new drawing) and runs the command
line: in a window on a desktop, otherwise from a script or from standard input.

Options:
  --script FILE        run the lines of FILE without a display, then exit
  --load MODULE.qrx    load one more module after the standard ones (repeatable)
  --module-dir DIR     the folder of the standard modules (default: the program's folder)
  --settings FILE      the host settings file (default: bvviewer.ini in the user's
                       configuration folder)
  --render FILE.png    without --script: open DRAWING, render it to FILE.png and exit
  --help               print this text and exit

Script lines (the same from FILE or standard input):
  WORD                 a command at the command prompt, or the answer to a keyword or text prompt
  X,Y or X,Y,Z         a point in user coordinates; a number alone answers a distance prompt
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
  @dialog ok [TEXT] | cancel | close | button ID | type ID TEXT | key esc|return|altf4 | shot FILE
                       act in the open modal dialog
  @answer ok|cancel    the answer to the next message box
  @notes load|save     call the note service's load or save callback
  @set NAME VALUE      TILEMODE, CVPORT, view 2d|3d, ucs DEGREES [X,Y], zoom PIXELS-PER-UNIT,
                       viewerservice on|off, notemodule-version N, setting KEY VALUE
  @wait MS             let posted messages, timers and worker threads run
  @dump                print the current drawing, one JSON object per line
  @render FILE.png [W H]
                       render the current drawing (default 1600 x 1200)
)";

bool isOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

}  // namespace

ViewerOptionsParse parseViewerOptions(const std::vector<std::string>& arguments) {
  ViewerOptionsParse parse;
  ViewerOptions& options = parse.options;
  const auto fail = [&](std::string error) {
    parse.error = std::move(error);
    return parse;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      continue;
    }
    if (!isOption(argument)) {
      if (options.drawing)
        return fail("more than one drawing given: \"" + *options.drawing + "\" and \"" + argument +
                    "\"");
      options.drawing = argument;
      continue;
    }
    const bool takesValue = argument == "--script" || argument == "--load" ||
                            argument == "--module-dir" || argument == "--settings" ||
                            argument == "--render";
    if (!takesValue)
      return fail("unknown option " + argument + " (see --help)");
    if (i + 1 >= arguments.size() || arguments[i + 1].empty())
      return fail("option " + argument + " needs a value");
    const std::string& value = arguments[++i];
    if (argument == "--script")
      options.scriptFile = value;
    else if (argument == "--load")
      options.extraModules.push_back(value);
    else if (argument == "--module-dir")
      options.moduleDir = value;
    else if (argument == "--settings")
      options.settingsFile = value;
    else
      options.renderFile = value;
  }
  if (options.renderFile && !options.scriptFile && !options.drawing && !options.help)
    return fail("--render without --script needs a DRAWING");
  return parse;
}

std::string viewerUsage() { return kUsage; }
