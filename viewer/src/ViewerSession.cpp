// A viewer run: settings, application, modules, the drawing, the command line, and shut-down.
#include "ViewerSession.h"

#include "DrawingRender.h"
#include "DxfImportSetup.h"
#include "ReviewExchangeLibrary.h"
#include "RuntimeFolder.h"
#include "ScriptAutomation.h"
#include "ScriptDiagnostics.h"
#include "ScriptDirectives.h"
#include "ScriptFileMenu.h"
#include "ScriptInputSource.h"
#include "ScriptReader.h"
#include "SessionCommands.h"
#include "ViewerModules.h"
#include "ViewerOptions.h"
#include "window/DisplayProbe.h"
#include "window/ViewerMainWindow.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbUndo.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvHostSettings.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUiAutomation.h>
#include <bvad/BvUtf8.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kExitFailure = 1;

// Without a display, or from a script, Qt runs on its offscreen platform; it must be chosen
// before the application object exists. A platform the user chose is kept.
void chooseQtPlatform(const ViewerOptions& options) {
  if (std::getenv("QT_QPA_PLATFORM") != nullptr)
    return;
  const bool hasDisplay =
      std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (options.scriptFile || options.renderFile || !hasDisplay) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return;
  }
  // A display that cannot be reached would abort the process in Qt: the terminal's command
  // line is used instead.
  if (const std::string reason = unreachableDisplayReason(); !reason.empty()) {
    std::fprintf(stderr, "bvviewer: %s; using the terminal's command line\n", reason.c_str());
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
}

// The drawing of the command line, or a new one; false (with the host's line) when it cannot
// be opened.
bool openStartDrawing(const ViewerOptions& options) {
  BvApDocManager* documents = bvDocManagerPtr();
  if (options.drawing)
    return documents->openDocument(bvFromUtf8(*options.drawing).c_str()) == Bvad::eOk;
  return documents->newDocument() == Bvad::eOk;
}

// The current drawing to file, at the default size; false (with its line) when that fails.
bool renderCurrentDrawing(const std::string& file) {
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  return document != nullptr && renderDrawing(*document->database(), file, file,
                                              kDefaultRenderWidth, kDefaultRenderHeight);
}

// The command line on the script's lines until they end.
void runScript(ScriptReader& reader, ScriptAutomation& automation, ScriptDiagnostics& diagnostics) {
  ScriptFileMenu fileMenu(reader, diagnostics);
  const FileMenuScope typedFileCommands(fileMenu);
  ScriptDirectives directives(reader, automation, diagnostics, fileMenu);
  ScriptInputSource source(reader, directives, diagnostics);
  bvedSetInputSource(&source);
  bvedRunCommandLoop();
  bvedSetInputSource(nullptr);
  automation.reportUnusedAnswers();
}

// Editor/UndoLimit: how many groups each drawing's undo keeps; a value that is not a whole number
// of 0 or more keeps the default.
void applyUndoLimitSetting() {
  const int limit = BvHostSettings::instance().intValue("Editor/UndoLimit", -1);
  bvdbSetUndoLimit(limit >= 0 ? static_cast<std::size_t>(limit) : kBvDbDefaultUndoLimit);
}

}  // namespace

int runViewer(const ViewerOptions& options, int& argc, char** argv) {
  std::unique_ptr<ScriptReader> reader;
  if (options.scriptFile) {
    std::string error;
    reader = ScriptReader::openFile(*options.scriptFile, error);
    if (!reader) {
      std::fprintf(stderr, "bvviewer: %s\n", error.c_str());
      return kExitFailure;
    }
  } else {
    reader = ScriptReader::standardInput();
  }
  if (options.settingsFile)
    BvHostSettings::instance().useFile(*options.settingsFile);
  applyUndoLimitSetting();

  const PrivateRuntimeFolder runtimeFolder;
  chooseQtPlatform(options);
  QApplication application(argc, argv);

  ScriptDiagnostics diagnostics;
  ScriptAutomation automation(*reader, diagnostics);
  // On a display, without a script, the window is the command line and dialogs are real.
  std::unique_ptr<ViewerMainWindow> window;
  if (!options.scriptFile && !options.renderFile && qtRunsOnDisplay())
    window = std::make_unique<ViewerMainWindow>();
  else
    bvuiSetAutomation(&automation);

  const std::string moduleDir =
      options.moduleDir ? *options.moduleDir : QCoreApplication::applicationDirPath().toStdString();
  loadViewerModules(moduleDir, options.extraModules);
  setReviewExchangeFolder(moduleDir);
  useDxfImporter(QCoreApplication::applicationDirPath().toStdString(),
                 window ? window->dxfProgress() : std::function<void(int)>(printDxfProgress));
  // A person at the window or at a terminal is asked about unsaved changes when quitting.
  addSessionCommands(window != nullptr || !reader->needsEcho());
  if (!openStartDrawing(options))
    diagnostics.noteFailure();

  if (window) {
    window->runCommandLine();
  } else if (options.renderFile && !options.scriptFile) {
    if (!renderCurrentDrawing(*options.renderFile))
      diagnostics.noteFailure();
  } else {
    runScript(*reader, automation, diagnostics);
    if (options.renderFile && !renderCurrentDrawing(*options.renderFile))
      diagnostics.noteFailure();
  }
  closeDocumentsAndUnloadModules();
  bvuiSetAutomation(nullptr);
  // The shell's prompt comes next: the last line is ended.
  if (bvTranscriptLineIsOpen())
    bvTranscriptWrite("\n");
  const bool failed = diagnostics.failureCount() > 0 || (options.strict && diagnostics.count() > 0);
  return failed ? kExitFailure : 0;
}
