// Running the directives that are not input.
#include "ScriptDirectives.h"

#include "DrawingDump.h"
#include "DrawingRender.h"
#include "FileChecks.h"
#include "NoteCount.h"
#include "SaveChanges.h"
#include "ScriptAutomation.h"
#include "ScriptDiagnostics.h"
#include "ScriptDoubleClick.h"
#include "ScriptFileMenu.h"
#include "ScriptPanel.h"
#include "ScriptReader.h"
#include "ScriptReviewExchange.h"
#include "ScriptSettings.h"
#include "ScriptSyntax.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvEdGrips.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvEdSysVars.h>
#include <bvad/BvEdView.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUserRegistry.h>
#include <bvad/BvUtf8.h>
#include <bvad/QxGlSystem.h>

#include <vector>

#include <QEventLoop>
#include <QTimer>

namespace {
// Runs one script directive at a time: the line is split into a name and an argument, and the name
// picks the handler. Handlers check their argument first and act only when it is right. A
// malformed line is reported with its number and the script goes on; an operation that was well
// formed but failed is counted separately as a failure. Saving, message-box answers, rendering and
// the review exchange are done by other parts, which the handlers call with checked values.
constexpr int kLongestWait = 600000;
}  // namespace

// Name and argument are views into the script line's text, so a call must not be kept after that
// line is gone.
struct ScriptDirectives::Call {
  int lineNumber;
  std::string_view name;
  std::string_view argument;
};

ScriptDirectives::ScriptDirectives(ScriptReader& reader, ScriptAutomation& automation,
                                   ScriptDiagnostics& diagnostics, ScriptFileMenu& fileMenu)
    : reader_(reader), automation_(automation), diagnostics_(diagnostics), fileMenu_(fileMenu) {}

void ScriptDirectives::run(const ScriptLine& line) {
  const auto [name, argument] = script::splitWord(line.text);
  const Call call{line.number, name, argument};
  // These five share one handler because the same checks on running commands and paths come before
  // each of them.
  if (name == "@new" || name == "@open" || name == "@save" || name == "@saveas" || name == "@close")
    return runFileMenu(call);
  if (name == "@select") {
    bvedClearPickfirst();
    return;
  }
  if (name == "@answer")
    return runAnswer(call);
  if (name == "@registry")
    return runRegistry(call);
  if (name == "@selection")
    return runSelection(call);
  if (name == "@grip")
    return runGrip(call);
  // An open dialog takes its lines from the reader itself, so one that arrives here has no dialog
  // to act on.
  if (name == "@dialog")
    return diagnostics_.report(line.number, "@dialog: no dialog is open");
  if (name == "@notes")
    return runNotes(call);
  if (name == "@set") {
    const auto [setting, value] = script::splitWord(argument);
    // The helper answers with an error text, and an empty text means success; the panel and
    // double-click directives work the same way.
    if (const std::string error = applyScriptSetting(setting, value); !error.empty())
      diagnostics_.report(line.number, error);
    return;
  }
  if (name == "@panel") {
    const auto [value, text] = script::splitWord(argument);
    if (const std::string error = applyPanelValue(value, text); !error.empty())
      diagnostics_.report(line.number, error);
    return;
  }
  if (name == "@wait")
    return runWait(call);
  if (name == "@dump")
    return runDump(call);
  if (name == "@render")
    return runRender(call);
  if (name == "@export" || name == "@import") {
    // Gets the reader as well as the argument. A wrong line and a failed run are separate results,
    // so both are looked at and each goes to its own count.
    const ReviewExchangeLine ran = runReviewExchangeDirective(name, argument, reader_);
    if (!ran.wrongLine.empty())
      diagnostics_.report(line.number, ran.wrongLine);
    if (ran.failed)
      diagnostics_.noteFailure();
    return;
  }
  if (name == "@dblclick") {
    if (const std::string error = doubleClickByHandle(argument); !error.empty())
      diagnostics_.report(line.number, error);
    return;
  }
  diagnostics_.report(line.number, "unknown directive \"" + std::string(name) + "\"");
}

void ScriptDirectives::runFileMenu(const Call& call) {
  // A running command holds its drawing locked; the file menu waits until it has ended.
  if (!BvEdView::current().commandNames().empty())
    return diagnostics_.report(call.lineNumber,
                               std::string(call.name) +
                                   ": a command is in progress (end it first, e.g. with @esc)");
  BvApDocManager* documents = bvDocManagerPtr();
  // "@open" and "@saveas" must have a path, "@close" may have one, "@new" and "@save" must not. So
  // "@save b.dwg" is reported and does not quietly save under the old name.
  const bool needsPath = call.name == "@open" || call.name == "@saveas";
  const bool takesPath = needsPath || call.name == "@close";
  if (needsPath && call.argument.empty())
    return diagnostics_.report(call.lineNumber, std::string(call.name) + ": missing PATH");
  if (!takesPath && !call.argument.empty())
    return diagnostics_.report(call.lineNumber, std::string(call.name) + " takes no argument");
  // Checked before the path is used or converted, so that no file with a garbled name is looked
  // for or made.
  if (!bvIsValidUtf8(call.argument))
    return diagnostics_.report(call.lineNumber,
                               std::string(call.name) + ": PATH is not valid UTF-8");

  // New and open come before the check for a current drawing, since they have to work when none is
  // open.
  if (call.name == "@new")
    return fileMenu_.newDrawing();
  if (call.name == "@open")
    return fileMenu_.openDrawing(call.argument);
  if (call.name == "@close" && !call.argument.empty()) {
    // The path is resolved before the search. A named drawing need not be the current one, and one
    // that is not open is reported while the current drawing stays open.
    BvApDocument* document = documents->findDocument(fileMenu_.resolve(call.argument).c_str());
    if (document == nullptr)
      return diagnostics_.report(call.lineNumber,
                                 "@close: \"" + std::string(call.argument) + "\" is not open");
    closeDocumentSaying(*document);
    return;
  }
  // From here on the directive is "@save", "@saveas" or a "@close" without a path, and all three
  // act on the current drawing.
  BvApDocument* current = documents->curDocument();
  if (current == nullptr)
    return diagnostics_.report(call.lineNumber, std::string(call.name) + ": no drawing is open");
  if (call.name == "@close")
    return closeDocumentSaying(*current);
  if (call.name == "@save")
    return fileMenu_.saveDrawing(*current);
  // Only "@saveas" is left, and its path was found present and valid above.
  fileMenu_.saveDrawingAs(*current, call.argument);
}

// The argument is compared whole, letter case included, so "OK" is reported. The line number goes
// along with the answer, so that an answer no box takes can later be reported at its own line.
void ScriptDirectives::runAnswer(const Call& call) {
  // "ok check" checks the check box of a box that has one; "ok nocheck" and "ok" leave it.
  // "yes" and "no" answer a Yes/No box as "ok" and "cancel" answer the others.
  if (call.argument == "ok" || call.argument == "ok nocheck" || call.argument == "yes")
    return automation_.queueAnswer(BvUiMessageAnswer::Ok, call.lineNumber);
  if (call.argument == "ok check")
    return automation_.queueAnswer(BvUiMessageAnswer::OkChecked, call.lineNumber);
  if (call.argument == "cancel" || call.argument == "no")
    return automation_.queueAnswer(BvUiMessageAnswer::Cancel, call.lineNumber);
  diagnostics_.report(call.lineNumber,
                      "@answer: expected ok [check|nocheck], cancel, yes or no, got \"" +
                          std::string(call.argument) + "\"");
}

// "@registry PATH": the per-user registry value at PATH (KEY\NAME).
void ScriptDirectives::runRegistry(const Call& call) {
  if (call.argument.empty())
    return diagnostics_.report(call.lineNumber, "@registry: missing PATH");
  const std::optional<BvString> value = bvRegValueText(bvFromUtf8(call.argument));
  const std::string path(call.argument);
  // A missing value is a result and not an error: it prints "absent" and adds nothing to the
  // reported lines, so a script can check that a value is gone.
  bvTranscriptLine(value ? "registry " + path + " = " + bvToUtf8(*value)
                         : "registry " + path + " absent");
}

// "@selection": the handles of the pick-first set, in set order.
void ScriptDirectives::runSelection(const Call& call) {
  if (!call.argument.empty())
    return diagnostics_.report(call.lineNumber, "@selection takes no argument");
  std::string handles;
  // The separator is added only before the second and later handles, so two objects give
  // "selection: 2A 2B" and an empty set gives "selection: " with nothing after it.
  for (const BvDbObjectId& id : bvedPickfirstIds()) {
    if (!handles.empty())
      handles += ' ';
    handles += bvToUtf8(id.handle().toString());
  }
  bvTranscriptLine("selection: " + handles);
}

// "@grip H INDEX X,Y": drags grip INDEX of the selected object H to X,Y.
void ScriptDirectives::runGrip(const Call& call) {
  const std::vector<std::string_view> arguments = script::words(call.argument);
  const auto wrong = [&](const std::string& why) {
    diagnostics_.report(call.lineNumber, "@grip: " + why);
  };
  // The count is checked first, because the three conversions below index into the list.
  if (arguments.size() != 3)
    return wrong("expected H INDEX X,Y");
  const std::optional<BvDbHandle> handle = BvDbHandle::fromText(bvFromUtf8(arguments[0]));
  const std::optional<int> index = script::parseInteger(arguments[1]);
  const std::optional<BvGePoint3d> point = script::parsePoint(arguments[2]);
  // All three parts have to convert, and a null handle is refused as well. For "2A 0 10,5" the
  // handle is 2A, the grip 0 and the target 10,5; with "x" as the index the whole argument is
  // quoted back.
  if (!handle || handle->isNull() || !index || !point)
    return wrong("expected H INDEX X,Y, got \"" + std::string(call.argument) + "\"");
  BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  BvDbObjectId id;
  // The handle is looked up in the working database, and passing false means an unknown handle is
  // not created but reported.
  if (database == nullptr || database->getBvDbObjectId(id, false, *handle) != Bvad::eOk)
    return wrong("no object with handle " + std::string(arguments[0]));
  // The index is passed on unchecked by this handler; any result other than RTNORM ends in the one
  // message.
  if (bvedStretchGrip(id, *index, *point) != RTNORM)
    return wrong(std::string(arguments[0]) + " is not selected, or a command is in progress");
}

void ScriptDirectives::runNotes(const Call& call) {
  // Without an argument the notes are only counted, which needs an open drawing. Load and save go
  // to the note service and do not look for a current drawing here.
  if (call.argument.empty()) {
    BvApDocument* current = bvDocManagerPtr()->curDocument();
    if (current == nullptr)
      return diagnostics_.report(call.lineNumber, "@notes: no drawing is open");
    return bvTranscriptLine(noteCountLine(*current->database()));
  }
  const bool load = call.argument == "load";
  if (!load && call.argument != "save")
    return diagnostics_.report(call.lineNumber, "@notes: expected load, save or nothing, got \"" +
                                                    std::string(call.argument) + "\"");
  const std::string what = load ? "notes load" : "notes save";
  CQxNoteService* service = bvNoteService();
  if (service == nullptr)
    return bvTranscriptLine(what + ": no viewer service");
  // Three outcomes are kept apart: no value when no callback is registered, otherwise true or
  // false. Each is printed as a plain result, so a failed load or save here is not counted as a
  // failure of the run.
  const std::optional<bool> succeeded = load ? service->LoadNotes() : service->SaveNotes();
  if (!succeeded)
    return bvTranscriptLine(what + ": no callback registered");
  bvTranscriptLine(what + ": " + (*succeeded ? "succeeded" : "failed"));
}

// A nested event loop for that long: posted messages, timers and threads reporting back run.
void ScriptDirectives::runWait(const Call& call) {
  const std::optional<int> milliseconds = script::parseInteger(call.argument);
  // Both ends are allowed: 600000, which is ten minutes, is accepted and 600001 is reported. Text
  // that is not a whole number takes the same path.
  if (!milliseconds || *milliseconds < 0 || *milliseconds > kLongestWait)
    return diagnostics_.report(call.lineNumber, "@wait: expected milliseconds from 0 to " +
                                                    std::to_string(kLongestWait) + ", got \"" +
                                                    std::string(call.argument) + "\"");
  QEventLoop loop;
  // The timer is started before the loop, but it can fire only once the loop runs, so the quit is
  // not lost. "@wait 0" therefore still enters the loop.
  QTimer::singleShot(*milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void ScriptDirectives::runDump(const Call& call) {
  BvApDocument* current = bvDocManagerPtr()->curDocument();
  if (current == nullptr)
    return diagnostics_.report(call.lineNumber, "@dump: no drawing is open");
  // The lines are gathered first and then written one by one, so each becomes its own transcript
  // line.
  for (const std::string& line : drawingDump(*current->database()))
    bvTranscriptLine(line);
}

void ScriptDirectives::runRender(const Call& call) {
  const std::vector<std::string_view> arguments = script::words(call.argument);
  // The size is given in full or not at all: "out.png" and "out.png 800 600" pass, while "out.png
  // 800" is reported.
  if (arguments.size() != 1 && arguments.size() != 3)
    return diagnostics_.report(call.lineNumber, "@render: expected FILE.png [W H]");
  if (!bvIsValidUtf8(arguments[0]))
    return diagnostics_.report(call.lineNumber, "@render: FILE is not valid UTF-8");
  // The ending is checked before anything is drawn, so a wrong name leaves no file behind.
  if (!hasPngExtension(std::string(arguments[0])))
    return diagnostics_.report(call.lineNumber, "@render: the file name must end in .png, not \"" +
                                                    std::string(arguments[0]) + "\"");
  int width = kDefaultRenderWidth;
  int height = kDefaultRenderHeight;
  if (arguments.size() == 3) {
    const std::optional<int> w = script::parseInteger(arguments[1]);
    const std::optional<int> h = script::parseInteger(arguments[2]);
    // Zero is refused along with negative numbers, since an image needs at least one pixel each
    // way.
    if (!w || !h || *w <= 0 || *h <= 0)
      return diagnostics_.report(call.lineNumber,
                                 "@render: the size must be two positive whole numbers");
    width = *w;
    height = *h;
  }
  BvApDocument* current = bvDocManagerPtr()->curDocument();
  if (current == nullptr)
    return diagnostics_.report(call.lineNumber, "@render: no drawing is open");
  // The resolved path and the name as the script wrote it are both handed over. The line itself
  // was right, so a failed render is counted as a failure and not reported as a wrong line.
  if (!renderDrawing(*current->database(), reader_.resolve(std::string(arguments[0])),
                     std::string(arguments[0]), width, height))
    diagnostics_.noteFailure();
}
