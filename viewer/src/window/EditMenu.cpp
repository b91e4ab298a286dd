// The Edit menu: its actions post their commands to the command prompt.
#include "EditMenu.h"

#include "WindowTexts.h"

#include <bvad/BvEdInput.h>
#include <bvad/BvEdSelection.h>
#include <bvad/BvEdSysVars.h>
#include <bvad/BvEdView.h>
#include <bvad/BvTranscript.h>

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>

namespace {

// A failed request counts as an empty set, the same as a missing buffer. When there is a set, both
// its name and the buffer are released here, since only the yes or no is needed.
bool pickfirstSetIsEmpty() {
  BvResbuf* pickfirst = nullptr;
  if (bvedSSGetFirst(nullptr, &pickfirst) != RTNORM || pickfirst == nullptr)
    return true;
  // The name is read out of the buffer, so it has to be freed before the buffer is.
  static_cast<void>(bvedSSFree(pickfirst->name));
  static_cast<void>(bvutRelRb(pickfirst));
  return false;
}

// A running command would take the posted string as its answer: it has to end first.
void postCommand(const wchar_t* command) {
  if (!BvEdView::current().commandNames().empty())
    return bvTranscriptLine(window_texts::kCommandBusyForEdit);
  static_cast<void>(bvedPostCommand(command));
}

}  // namespace

void AddEditMenu(QMenuBar& menuBar) {
  QMenu* edit = menuBar.addMenu(QString::fromUtf8(window_texts::kEditMenu));
  edit->setObjectName(QStringLiteral("editMenu"));
  const auto add = [edit](const char* text, const QList<QKeySequence>& keys, auto run) {
    QAction* action = edit->addAction(QString::fromUtf8(text));
    action->setShortcuts(keys);
    // The menu is the connection's context object, so the connection ends with the menu.
    QObject::connect(action, &QAction::triggered, edit, run);
  };
  add(window_texts::kUndo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [] { postCommand(L"U "); });
  add(window_texts::kRedo,
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
      [] { postCommand(L"REDO "); });
  add(window_texts::kDelete, {QKeySequence(Qt::Key_Delete)}, [] {
    // With nothing selected the key posts no command at all.
    if (!pickfirstSetIsEmpty())
      postCommand(L"ERASE ");
  });
  add(window_texts::kSelectAll, {QKeySequence(Qt::CTRL | Qt::Key_A)},
      [] { postCommand(L"AI_SELALL "); });
}
