// The typed file commands NEW, OPEN, SAVE, QSAVE, SAVEAS and CLOSE, and the File menu they run:
// the window's menu with its file dialogs, or the script's file directives.
#pragma once

// What the File menu does, once no other command holds a drawing.
class FileMenu {
public:
  virtual ~FileMenu() = default;
  virtual void runNew() = 0;
  // Asks for the drawing to open.
  virtual void runOpen() = 0;
  // Saves the current drawing; one without a name is saved as.
  virtual void runSave() = 0;
  // Asks for the current drawing's new name.
  virtual void runSaveAs() = 0;
  virtual void runClose() = 0;
};

// The line of SAVE, SAVEAS and CLOSE (typed or from the menu) when no drawing is open.
inline constexpr const char* kNoDrawingOpen = "No drawing is open.";

// Registers the typed file commands among the host's commands (once; again does nothing). Each
// runs the action of the File menu in place.
void addFileCommands();

// The File menu the typed file commands run while the scope lives; none outside it.
class FileMenuScope {
public:
  explicit FileMenuScope(FileMenu& menu);
  ~FileMenuScope();
  FileMenuScope(const FileMenuScope&) = delete;
  FileMenuScope& operator=(const FileMenuScope&) = delete;

private:
  FileMenu* outer_;
};
