// The viewer's main window: the canvas, the layout tabs under it, the command line at the
// bottom, a status bar and the File menu. It is the host's main frame while it lives.
#pragma once

#include "FileCommands.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>
#include <string_view>

class CommandLineWidget;
class DrawingCanvas;
class DrawingWatcher;
class LayoutTabs;
class NotePanelDock;
class NotesDock;
class SaveWatcher;
class QLabel;
class QProgressBar;
class BvGePoint3d;

class ViewerMainWindow : public QMainWindow, private FileMenu {
  Q_OBJECT

public:
  ViewerMainWindow();
  ~ViewerMainWindow() override;
  ViewerMainWindow(const ViewerMainWindow&) = delete;
  ViewerMainWindow& operator=(const ViewerMainWindow&) = delete;

  [[nodiscard]] DrawingCanvas* canvas() const { return canvas_; }
  [[nodiscard]] CommandLineWidget* commandLine() const { return commandLine_; }
  [[nodiscard]] LayoutTabs* layoutTabs() const { return layoutTabs_; }
  // The note property panel's dock; null without the host's note service.
  [[nodiscard]] NotePanelDock* notePanel() const { return notePanel_; }
  // The Notes dock, hidden until the View menu shows it.
  [[nodiscard]] NotesDock* notesDock() const { return notesDock_; }

  // The progress of a long DXF open, shown in the status bar's progress bar (hidden again at
  // 100); the window keeps painting meanwhile.
  [[nodiscard]] std::function<void(int)> dxfProgress();

  // Shows the window and runs the command line on its input until the window closes.
  void runCommandLine();

  // The File menu's actions, also for tests: refused while a command runs.
  void newDrawing();
  void openDrawing();
  void saveDrawing();
  void saveDrawingAs();
  void closeDrawing();

protected:
  // Closing the window first asks, for every drawing with unsaved changes, whether to save it;
  // Cancel, or a save that failed, keeps the window open. Then the editor's input ends: the
  // running command unwinds as cancelled and the command loop returns.
  void closeEvent(QCloseEvent* event) override;

private:
  static void transcriptWritten(std::string_view utf8);
  void addFileMenu();
  void scheduleRefresh();
  void refresh();
  void addNotesDock();
  void followNotes();
  void showCursor(const BvGePoint3d& world);
  bool fileMenuMayRun();
  bool askToSaveEveryDrawing();

  // What the File menu does, with the file dialogs; the typed file commands run these too.
  void runNew() override;
  void runOpen() override;
  void runSave() override;
  void runSaveAs() override;
  void runClose() override;

  DrawingCanvas* canvas_;
  LayoutTabs* layoutTabs_;
  NotePanelDock* notePanel_ = nullptr;
  NotesDock* notesDock_;
  CommandLineWidget* commandLine_;
  QLabel* cursorLabel_;
  QLabel* commandLabel_;
  QProgressBar* openProgress_;
  std::unique_ptr<DrawingWatcher> watcher_;
  // Shows each completed save in the status bar.
  std::unique_ptr<SaveWatcher> saveWatcher_;
  // Follows the editor once it waits again, however much was printed meanwhile.
  QTimer refreshTimer_;
  // The typed file commands run this window's File menu while it lives.
  FileMenuScope fileMenuScope_{*this};
};
