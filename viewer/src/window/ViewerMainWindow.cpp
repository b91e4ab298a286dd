// The main window: its parts, the File menu, and following the editor.
#include "ViewerMainWindow.h"

#include "CommandLineWidget.h"
#include "DrawingCanvas.h"
#include "DrawingWatcher.h"
#include "EditMenu.h"
#include "LayoutTabs.h"
#include "NotePanelDock.h"
#include "NotesDock.h"
#include "NotesDockActions.h"
#include "ReviewExchangeMenu.h"
#include "SaveChanges.h"
#include "SaveWatcher.h"
#include "ViewMenu.h"
#include "WindowTexts.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvEdView.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUiFrame.h>
#include <bvad/BvUtf8.h>
#include <bvad/QxGlSystem.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>
#include <optional>

namespace {

// Puts the canvas, layout tabs and command line into one window and keeps them in step with the
// editor's current document. Drawing changes, completed saves and transcript output arrive through
// callbacks and end in scheduleRefresh, whose timer merges them into one refresh; the File menu's
// new, open, save and close call refresh themselves. Closing the window first asks about unsaved
// drawings, and the editor's input is ended only when askToSaveEveryDrawing allows it.
std::atomic<ViewerMainWindow*> transcriptWindow{nullptr};

// A file name from the window's own file dialog, modal over the window.
std::optional<QString> askFileName(QWidget* parent, const char* caption,
                                   QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, QString::fromUtf8(caption), QString(),
                     QString::fromUtf8(window_texts::kDrawingFilter));
  dialog.setObjectName(QStringLiteral("drawingFileDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  // Opening accepts only a file that exists; when saving, a name typed without an ending gets one,
  // so "plan" becomes "plan.dwg".
  if (mode == QFileDialog::AcceptOpen)
    dialog.setFileMode(QFileDialog::ExistingFile);
  else
    dialog.setDefaultSuffix(QStringLiteral("dwg"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().front();
}

// QString::toStdString yields UTF-8, which is what bvFromUtf8 expects, so names outside ASCII keep
// their characters.
BvString hostPath(const QString& path) { return bvFromUtf8(path.toStdString()); }

}  // namespace

// The widgets start without a parent; the layout and the status bar take them over when they are
// added, and the window then deletes them with its other children.
ViewerMainWindow::ViewerMainWindow()
    : canvas_(new DrawingCanvas), layoutTabs_(new LayoutTabs), commandLine_(new CommandLineWidget),
      cursorLabel_(new QLabel), commandLabel_(new QLabel), openProgress_(new QProgressBar) {
  setObjectName(QStringLiteral("viewerMainWindow"));
  auto* centre = new QWidget;
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(canvas_, 1);
  layout->addWidget(layoutTabs_);
  layout->addWidget(commandLine_);
  setCentralWidget(centre);
  cursorLabel_->setObjectName(QStringLiteral("cursorPosition"));
  commandLabel_->setObjectName(QStringLiteral("commandInProgress"));
  statusBar()->addWidget(cursorLabel_);
  statusBar()->addPermanentWidget(commandLabel_);
  // The progress bar joins the status bar only while an open runs, so that it takes no room
  // from the canvas otherwise.
  openProgress_->setParent(this);
  openProgress_->setObjectName(QStringLiteral("openProgress"));
  openProgress_->setRange(0, 100);
  openProgress_->hide();
  addFileMenu();
  AddEditMenu(*menuBar());
  AddViewMenu(*menuBar(), *canvas_);
  if (CQxNoteService* service = bvNoteService(); service != nullptr) {
    notePanel_ = new NotePanelDock(service->notePropertyPanel(), this);
    addDockWidget(Qt::RightDockWidgetArea, notePanel_);
  }
  // Has to come after AddViewMenu, because it looks up that menu to add the dock's switch to it.
  addNotesDock();
  // The whole of what the screen offers, as CAD programs open.
  setGeometry(screen()->availableGeometry());

  connect(canvas_, &DrawingCanvas::cursorMoved, this, &ViewerMainWindow::showCursor);
  connect(commandLine_, &CommandLineWidget::panKeyChanged, canvas_, &DrawingCanvas::setPanKey);
  // With an interval of 0 the timer fires once control is back in the event loop, so a command
  // that changes a hundred objects in one go causes one refresh, not a hundred.
  refreshTimer_.setSingleShot(true);
  refreshTimer_.setInterval(0);
  connect(&refreshTimer_, &QTimer::timeout, this, &ViewerMainWindow::refresh);
  // The canvas hears of each change at once, while the title, tabs and notes wait for the merged
  // refresh.
  watcher_ = std::make_unique<DrawingWatcher>([this] {
    canvas_->drawingChanged();
    scheduleRefresh();
  });
  saveWatcher_ = std::make_unique<SaveWatcher>([this](const std::string& path, bool notesOnly) {
    statusBar()->showMessage(QString::fromStdString(savedLine(path, notesOnly)));
    scheduleRefresh();
  });
  // Set before the observer is installed, since transcriptWritten drops the text while this
  // pointer is null.
  transcriptWindow = this;
  bvTranscriptSetObserver(&ViewerMainWindow::transcriptWritten);
  bvuiSetMainWidget(this);
  commandLine_->input()->setFocus();
}

// The returned function holds this, so it must not be called after the window is gone. For 0, 40,
// 100 the bar appears at 0, moves at 40 and leaves the status bar at 100; a lone 100 never shows
// it.
std::function<void(int)> ViewerMainWindow::dxfProgress() {
  return [this](int percent) {
    if (percent < 100 && openProgress_->isHidden()) {
      statusBar()->addPermanentWidget(openProgress_);
      openProgress_->show();
    }
    openProgress_->setValue(percent);
    // removeWidget only hides the bar and does not delete it, so the next open finds it hidden and
    // can add it again.
    if (percent >= 100 && !openProgress_->isHidden())
      statusBar()->removeWidget(openProgress_);
    // The open keeps the main thread busy, so the bar is painted only if events are handled here.
    // Key and mouse events are held back, so that the user cannot start another action in the
    // middle of the open.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
}

// Undoes the constructor's registrations first, while the child widgets still exist; the observer
// goes before the pointer it reads.
ViewerMainWindow::~ViewerMainWindow() {
  bvuiSetMainWidget(nullptr);
  bvTranscriptSetObserver(nullptr);
  transcriptWindow = nullptr;
}

// Called by whichever thread printed: the text reaches the window on its own thread.
void ViewerMainWindow::transcriptWritten(std::string_view utf8) {
  ViewerMainWindow* window = transcriptWindow;
  if (window == nullptr)
    return;
  // Copied into a QString here, because the view's characters may be gone by the time a queued
  // call runs.
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  const auto show = [window, text] {
    window->commandLine_->appendTranscript(text);
    window->scheduleRefresh();
  };
  // On the window's own thread the text is appended at once, which keeps it in order with the code
  // that printed it; from another thread it is queued, as widgets may be used only on the GUI
  // thread.
  if (QThread::currentThread() == window->thread())
    show();
  else
    QMetaObject::invokeMethod(window, show, Qt::QueuedConnection);
}

void ViewerMainWindow::addFileMenu() {
  QMenu* file = menuBar()->addMenu(QString::fromUtf8(window_texts::kFileMenu));
  file->setObjectName(QStringLiteral("fileMenu"));
  const auto add = [&](const char* text, QKeySequence::StandardKey key, auto slot) {
    QAction* action = file->addAction(QString::fromUtf8(text), this, slot);
    action->setShortcut(key);
    return action;
  };
  add(window_texts::kNew, QKeySequence::New, &ViewerMainWindow::newDrawing);
  add(window_texts::kOpen, QKeySequence::Open, &ViewerMainWindow::openDrawing);
  add(window_texts::kSave, QKeySequence::Save, &ViewerMainWindow::saveDrawing);
  add(window_texts::kSaveAs, QKeySequence::SaveAs, &ViewerMainWindow::saveDrawingAs);
  add(window_texts::kClose, QKeySequence::Close, &ViewerMainWindow::closeDrawing);
  file->addSeparator();
  AddReviewExchangeActions(*file, *this, [this] { refresh(); });
  file->addSeparator();
  // Quit goes through QWidget::close and so through closeEvent, with the same questions about
  // unsaved drawings as the window's close button.
  add(window_texts::kQuit, QKeySequence::Quit, &QWidget::close);
}

// The window is shown and filled before the command loop takes over.
void ViewerMainWindow::runCommandLine() {
  show();
  refresh();
  bvedSetInputSource(nullptr);
  bvedRunCommandLoop();
}

void ViewerMainWindow::closeEvent(QCloseEvent* event) {
  if (!askToSaveEveryDrawing())
    return event->ignore();
  // Reached only when no question was cancelled; until then the command loop must keep its input,
  // because the window stays open.
  bvedEndInput();
  event->accept();
}

// The question QUIT asks at the command line, in a message box: Yes saves (under a name from
// the file dialog when the drawing has none yet, or is a DXF whose drawing itself changed), No
// leaves the changes, Cancel keeps the window.
bool ViewerMainWindow::askToSaveEveryDrawing() {
  return askAboutEveryChangedDrawing([this](BvApDocument& document) {
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, QString::fromUtf8(window_texts::kSaveChangesTitle),
        QString::fromStdString(saveChangesQuestion(document)),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::No)
      return SaveChangesAnswer::Discard;
    // Escape in the message box also counts as Cancel, so anything but a plain Yes or No keeps the
    // window.
    if (answer != QMessageBox::Yes)
      return SaveChangesAnswer::Cancel;
    bool saved = false;
    if (savingNeedsNewName(document)) {
      const std::optional<QString> path =
          askFileName(this, window_texts::kSaveCaption, QFileDialog::AcceptSave);
      saved = path && saveDocumentAsSaying(document, hostPath(*path));
    } else {
      saved = saveDocumentSaying(document);
    }
    // A dismissed file dialog or a failed save is treated as Cancel, so the window does not close
    // over changes that were not written.
    return saved ? SaveChangesAnswer::Saved : SaveChangesAnswer::Cancel;
  });
}

// Starting a timer that is already running restarts it, so repeated calls before it fires still
// give one refresh.
void ViewerMainWindow::scheduleRefresh() { refreshTimer_.start(); }

// The Notes dock reads the drawing's notes only while it is shown, and at once when it is shown.
void ViewerMainWindow::addNotesDock() {
  NotesDock::Actions actions = notesDockActions(*canvas_, [this] { scheduleRefresh(); });
  actions.shown = [this] { followNotes(); };
  notesDock_ = new NotesDock(std::move(actions), this);
  addDockWidget(Qt::BottomDockWidgetArea, notesDock_);
  notesDock_->hide();
  QAction* toggle = notesDock_->toggleViewAction();
  toggle->setObjectName(QStringLiteral("notesDockAction"));
  // The menu is found by the object name that AddViewMenu gives it; the two names must stay the
  // same.
  menuBar()->findChild<QMenu*>(QStringLiteral("viewMenu"))->addAction(toggle);
}

void ViewerMainWindow::followNotes() {
  // refresh comes through here each time, so a hidden dock costs no reading; the dock's shown
  // action catches up later.
  if (!notesDock_->isVisible())
    return;
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  // Without an open drawing the dock is given null.
  notesDock_->follow(document != nullptr ? document->database() : nullptr);
}

void ViewerMainWindow::refresh() {
  canvas_->refresh();
  followNotes();
  layoutTabs_->refresh();
  // The editor's state is read afresh on each call, so refresh may run at any time and as often as
  // needed.
  const BvString& commands = BvEdView::current().commandNames();
  commandLabel_->setText(commands.empty() ? QString::fromUtf8(window_texts::kReady)
                                          : QString::fromStdWString(commands));
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  QString name;
  if (document != nullptr) {
    const QString file = QString::fromStdWString(document->fileName());
    name =
        file.isEmpty() ? QString::fromUtf8(window_texts::kNewDrawing) : QFileInfo(file).fileName();
  }
  // A "*" after the name while the drawing has changes that are not saved.
  if (document != nullptr && hasUnsavedChanges(*document))
    name += QLatin1Char('*');
  const QString title = QString::fromUtf8(window_texts::kTitle);
  // A changed plan.dwg gives "plan.dwg* - " followed by the program's title; with no document open
  // the title stands alone.
  setWindowTitle(name.isEmpty() ? title : name + QStringLiteral(" - ") + title);
}

void ViewerMainWindow::showCursor(const BvGePoint3d& world) {
  // The canvas reports world coordinates, but the label shows them in the current user coordinate
  // system, as in "12.5000, 3.0000".
  const BvGePoint3d user = BvEdView::current().wcsToUcs(world);
  cursorLabel_->setText(QStringLiteral("%1, %2").arg(user.x, 0, 'f', 4).arg(user.y, 0, 'f', 4));
}

// A running command holds its drawing locked: the File menu waits until it has ended.
bool ViewerMainWindow::fileMenuMayRun() {
  if (BvEdView::current().commandNames().empty())
    return true;
  bvTranscriptLine(window_texts::kCommandBusy);
  return false;
}

// The menu slots only check that no command runs; the run functions do the work without checking,
// which lets runSave hand over to runSaveAs directly.
void ViewerMainWindow::newDrawing() {
  if (fileMenuMayRun())
    runNew();
}

void ViewerMainWindow::openDrawing() {
  if (fileMenuMayRun())
    runOpen();
}

void ViewerMainWindow::saveDrawing() {
  if (fileMenuMayRun())
    runSave();
}

void ViewerMainWindow::saveDrawingAs() {
  if (fileMenuMayRun())
    runSaveAs();
}

void ViewerMainWindow::closeDrawing() {
  if (fileMenuMayRun())
    runClose();
}

// Each action changes the title, or the drawing shown, without printing.
void ViewerMainWindow::runNew() {
  static_cast<void>(bvDocManagerPtr()->newDocument());
  refresh();
}

void ViewerMainWindow::runOpen() {
  if (const std::optional<QString> path =
          askFileName(this, window_texts::kOpenCaption, QFileDialog::AcceptOpen))
    static_cast<void>(bvDocManagerPtr()->openDocument(hostPath(*path).c_str()));
  // Runs after a cancelled dialog or a failed open too, where it finds the same current document
  // as before.
  refresh();
}

void ViewerMainWindow::runSave() {
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  if (document == nullptr)
    return bvTranscriptLine(kNoDrawingOpen);
  // A new drawing has no name yet: it is saved under one.
  if (BvString(document->fileName()).empty())
    return runSaveAs();
  static_cast<void>(saveDocumentSaying(*document));
  refresh();
}

void ViewerMainWindow::runSaveAs() {
  BvApDocument* document = bvDocManagerPtr()->curDocument();
  if (document == nullptr)
    return bvTranscriptLine(kNoDrawingOpen);
  if (const std::optional<QString> path =
          askFileName(this, window_texts::kSaveCaption, QFileDialog::AcceptSave))
    static_cast<void>(saveDocumentAsSaying(*document, hostPath(*path)));
  refresh();
}

// The document to show next is not chosen here: refresh asks the document manager which one is
// current after the close, and copes with none.
void ViewerMainWindow::runClose() {
  if (BvApDocument* document = bvDocManagerPtr()->curDocument(); document != nullptr)
    static_cast<void>(bvDocManagerPtr()->closeDocument(document));
  else
    bvTranscriptLine(kNoDrawingOpen);
  refresh();
}
