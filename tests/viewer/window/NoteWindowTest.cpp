// The module's note commands through the window: the note property panel's dock, notes drawn
// with the mouse, a double-clicked text note, and the question about unsaved changes.
#include "WindowTestFixture.h"

#include "SaveChanges.h"
#include "TemporaryFolder.h"

#include "window/ColorIndexPicker.h"
#include "window/CommandLineWidget.h"
#include "window/DrawingCanvas.h"
#include "window/NotePanelDock.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvEdView.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvUtf8.h>
#include <bvad/QxGlSystem.h>
#include <noteobject/NoteReview.h>
#include <noteobject/QXNoteBase.h>
#include <noteobject/QXNoteHandDrawLine.h>
#include <noteobject/QXNoteRect.h>
#include <noteobject/QXNoteText.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

BvDbObjectId idOf(const BvDbHandle& handle) {
  BvDbObjectId id;
  BvDbDatabase* database = bvDocManagerPtr()->curDocument()->database();
  EXPECT_EQ(database->getBvDbObjectId(id, false, handle), Bvad::eOk);
  return id;
}

// The class names of the entities in the current space, in drawing order.
std::vector<std::string> entityClasses(const std::vector<BvDbHandle>& handles) {
  std::vector<std::string> names;
  for (const BvDbHandle& handle : handles) {
    BvDbObjectPointer<BvDbEntity> entity(idOf(handle), BvDb::kForRead);
    names.push_back(entity ? bvToUtf8(entity->isA()->name()) : std::string("(cannot open)"));
  }
  return names;
}

// The modal dialog that holds a multi-line edit box (the text edit dialog), or null.
QPlainTextEdit* textDialogEdit() {
  QWidget* dialog = QApplication::activeModalWidget();
  return dialog != nullptr ? dialog->findChild<QPlainTextEdit*>() : nullptr;
}

}  // namespace

class NoteWindow : public WindowTest {
protected:
  // The annotation module too, as the viewer loads it after the note classes.
  static void SetUpTestSuite() {
    WindowTest::SetUpTestSuite();
    std::string error;
    ASSERT_TRUE(bvrxDynamicLinker()->loadModule(QXN_KERNEL_MODULE, error)) << error;
  }

  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_NE(window_->notePanel(), nullptr);
  }

  // A view where the notes of a test lie well inside the canvas, dock shown or not.
  static void setView() {
    BvEdView::current().setViewCenter({45, 35, 0});
    BvEdView::current().setPixelsPerUnit(6.0);
  }

  void escape() const { QTest::keyClick(window_->commandLine()->input(), Qt::Key_Escape); }
  void moveTo(const BvGePoint3d& world) const {
    QTest::mouseMove(window_->canvas(), pixelOf(world));
  }
  void press(const BvGePoint3d& world) const {
    QTest::mousePress(window_->canvas(), Qt::LeftButton, {}, pixelOf(world));
  }
  void release(const BvGePoint3d& world) const {
    QTest::mouseRelease(window_->canvas(), Qt::LeftButton, {}, pixelOf(world));
  }

  // Chooses a colour in a picker of the dock, as a user does: the button, then a swatch.
  static void chooseColor(ColorIndexPicker* picker, int colorIndex) {
    QTest::mouseClick(picker, Qt::LeftButton);
    ASSERT_NE(picker->grid(), nullptr);
    ASSERT_NE(picker->swatch(colorIndex), nullptr);
    QTest::mouseClick(picker->swatch(colorIndex), Qt::LeftButton);
    EXPECT_EQ(picker->grid(), nullptr) << "the grid closes once a colour is chosen";
  }

  // Types text into the open text edit dialog and confirms it with its first button (OK).
  // Types the text over the box's and confirms with the OK button, or with Ctrl+Enter.
  void answerTextDialog(const QString& text, bool withCtrlEnter = false) {
    QPlainTextEdit* edit = textDialogEdit();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    if (withCtrlEnter) {
      QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
    } else {
      const QList<QPushButton*> buttons = edit->window()->findChildren<QPushButton*>();
      ASSERT_FALSE(buttons.isEmpty());
      QTest::mouseClick(buttons.front(), Qt::LeftButton);
    }
    holdUntilModalLoopEnds();
  }

  static CQxNotePropertyPanel& panel() { return bvNoteService()->notePropertyPanel(); }
};

// Notes selected at the command prompt show the dock with the rows their kinds share, filled with
// the first note's values; a colour chosen there goes to each note, which keeps its other values,
// as one undo group; a command takes the dock over.
TEST_F(NoteWindow, DockChangesTheNotesSelectedAtThePrompt) {
  NotePanelDock* dock = window_->notePanel();
  QLineEdit* input = window_->commandLine()->input();
  std::vector<BvDbObjectId> notes;
  // The colour and line weight of each note, in drawing order.
  const auto styles = [&] {
    std::vector<std::pair<int, double>> values;
    for (const BvDbObjectId& id : notes) {
      BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForRead);
      values.emplace_back(note ? note->colorIndex() : -1, note ? note->GetLineWeight() : -1.0);
    }
    return values;
  };
  using Styles = std::vector<std::pair<int, double>>;
  run({
      [&] {
        setView();
        auto rectangle = std::make_unique<QXNoteRect>();
        rectangle->SetID(L"1");
        rectangle->SetPoint({10, 10, 0}, {30, 20, 0});
        EXPECT_EQ(rectangle->setColorIndex(5), Bvad::eOk);
        rectangle->SetLineWeight(2.0);
        notes.push_back(idOf(addEntity(std::move(rectangle))));
        auto stroke = std::make_unique<QXNoteHandDrawLine>();
        BvArray<BvGePoint3d> points;
        points.append({40, 20, 0});
        points.append({50, 30, 0});
        stroke->SetID(L"2");
        stroke->SetPointList(points);
        EXPECT_EQ(stroke->setColorIndex(6), Bvad::eOk);
        stroke->SetLineWeight(4.0);
        notes.push_back(idOf(addEntity(std::move(stroke))));
        EXPECT_FALSE(dock->isVisible());
        typeLine("AI_SELALL");
      },
      [&] {
        ASSERT_TRUE(dock->isVisible());
        EXPECT_TRUE(dock->rowShown(dock->color()));
        EXPECT_FALSE(dock->rowShown(dock->background())) << "the stroke has no background";
        EXPECT_EQ(dock->color()->colorIndex(), 5) << "the first note's";
        chooseColor(dock->color(), 3);
      },
      [&] {
        EXPECT_EQ(styles(), (Styles{{3, 2.0}, {3, 4.0}}));
        QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
      },
      [&] {
        EXPECT_EQ(styles(), (Styles{{5, 2.0}, {6, 4.0}})) << "one undo for both notes";
        const std::string transcript =
            window_->commandLine()->transcript()->toPlainText().toStdString();
        EXPECT_NE(transcript.find("Undone: QXNPROP"), std::string::npos) << transcript;
        escape();
      },
      [&] {
        EXPECT_TRUE(pickfirstHandles().empty());
        EXPECT_FALSE(dock->isVisible()) << "no selection, no dock";
      },
  });
}

// The dock shows the rows of the note's categories while the first point is awaited; a colour
// chosen there goes into the rectangle and the free-hand stroke drawn next, and the next
// rectangle's panel opens with it.
TEST_F(NoteWindow, PanelColourChangedFirstGoesIntoTheNote) {
  NotePanelDock* dock = window_->notePanel();
  run({
      [&] {
        setView();
        EXPECT_FALSE(dock->isVisible());
        typeLine("QXNJX");
      },
      [&] {
        ASSERT_TRUE(dock->isVisible());
        for (QWidget* field :
             std::initializer_list<QWidget*>{dock->linetype(), dock->lineWeight(), dock->color(),
                                             dock->background(), dock->backgroundColor()})
          EXPECT_TRUE(dock->rowShown(field));
        EXPECT_FALSE(dock->rowShown(dock->textColor()));
        // The panel's trace line is for scripts and terminals: the window shows the dock, and
        // the prompt after the command has its own line.
        const QString shown = window_->commandLine()->transcript()->toPlainText();
        EXPECT_FALSE(shown.contains(QStringLiteral("[panel]"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("QXNJX\n첫 번째 모서리 점을 지정합니다: ")))
            << shown.toStdString();
        // The drawing's linetypes, the module's three among them.
        for (const char* name : {"Continuous", "DASHED", "PHANTOM2"})
          EXPECT_GE(dock->linetype()->findText(QString::fromLatin1(name)), 0) << name;
        chooseColor(dock->color(), 1);
        EXPECT_EQ(panel().GetColorIndex(), 1);
        EXPECT_EQ(dock->color()->text().toStdString(), "1");
        dock->linetype()->setCurrentText(QStringLiteral("DASHED"));
        click({10, 50, 0});
      },
      [&] {
        EXPECT_FALSE(dock->isVisible());
        moveTo({25, 40, 0});
      },
      [&] {
        click({30, 35, 0});
      },
      [&] {
        // The next rectangle: the panel opens with what the last one got.
        ASSERT_TRUE(dock->isVisible());
        EXPECT_EQ(dock->color()->colorIndex(), 1);
        EXPECT_EQ(dock->linetype()->currentText().toStdString(), "DASHED");
        escape();
      },
      [&] { typeLine("QXNSHX"); },
      [&] {
        // Free-hand: linetype, line weight and colour only.
        EXPECT_FALSE(dock->rowShown(dock->background()));
        chooseColor(dock->color(), 3);
        dock->lineWeight()->setValue(4.5);
        press({40, 20, 0});
      },
      [&] {
        moveTo({45, 25, 0});
      },
      [&] {
        moveTo({50, 20, 0});
      },
      [&] {
        moveTo({55, 25, 0});
      },
      [&] {
        release({60, 20, 0});
      },
      [&] { escape(); },
      [&] {
        if (!BvEdView::current().commandNames().empty())
          escape();
      },
      [&] {
        const std::vector<BvDbHandle> handles = entityHandles();
        ASSERT_EQ(handles.size(), 2u);
        BvDbObjectPointer<QXNoteRect> rectangle(idOf(handles[0]), BvDb::kForRead);
        ASSERT_TRUE(rectangle);
        EXPECT_EQ(rectangle->colorIndex(), 1);
        EXPECT_EQ(rectangle->linetype(), L"DASHED");
        BvGePoint3d first, second;
        rectangle->GetPoint(&first, &second);
        EXPECT_NEAR(first.x, 10, pixel());
        EXPECT_NEAR(second.y, 35, pixel());
        rectangle.close();
        BvDbObjectPointer<QXNoteHandDrawLine> stroke(idOf(handles[1]), BvDb::kForRead);
        ASSERT_TRUE(stroke);
        EXPECT_EQ(stroke->colorIndex(), 3);
        EXPECT_EQ(stroke->GetLineWeight(), 4.5);
        EXPECT_GE(stroke->GetPointList().length(), 4);
        stroke.close();
        // The red rectangle is on the screen (its left edge, dashed).
        const QImage shown = shownCanvas();
        int red = 0;
        for (int y = pixelOf({10, 49, 0}).y(); y < pixelOf({10, 36, 0}).y(); ++y) {
          const QColor color = shown.pixelColor(pixelOf({10, 0, 0}).x(), y);
          red += color.red() > 150 && color.green() < 100 ? 1 : 0;
        }
        EXPECT_GT(red, 10);
      },
  });
}

// Each of the eight note commands, drawn with the mouse as its prompts ask: two clicks with a
// move between, a stroke with the button held, a click and the text dialog.
TEST_F(NoteWindow, EveryNoteKindIsDrawnWithTheMouse) {
  enum class Gesture { kTwoClicks, kStroke, kTextAt, kLeader };
  struct Kind {
    const char* command;
    Gesture gesture;
    BvGePoint3d from, to;
  };
  const Kind kinds[] = {
      {"QXNZX", Gesture::kTwoClicks, {5, 60, 0}, {20, 55, 0}},
      {"QXNJT", Gesture::kTwoClicks, {30, 60, 0}, {45, 52, 0}},
      {"QXNJX", Gesture::kTwoClicks, {55, 62, 0}, {75, 52, 0}},
      {"QXNTY", Gesture::kTwoClicks, {5, 45, 0}, {25, 35, 0}},
      {"QXNSHX", Gesture::kStroke, {30, 40, 0}, {50, 40, 0}},
      {"QXNYUNX", Gesture::kStroke, {60, 35, 0}, {75, 45, 0}},
      {"QXNWZ", Gesture::kTextAt, {5, 20, 0}, {5, 20, 0}},
      {"QXNYINX", Gesture::kLeader, {30, 12, 0}, {42, 22, 0}},
  };
  std::vector<Step> steps{[&] { setView(); }};
  for (const Kind& kind : kinds) {
    steps.push_back([&] { typeLine(kind.command); });
    // Texts in cyan, chosen in the dock, which reads well on the dark canvas.
    if (kind.gesture == Gesture::kTextAt || kind.gesture == Gesture::kLeader)
      steps.push_back([&] {
        chooseColor(window_->notePanel()->textColor(), 4);
        if (kind.gesture == Gesture::kLeader)
          saveShot(*window_, "window-note-panel.png");
      });
    const BvGePoint3d middle{(kind.from.x + kind.to.x) / 2, kind.to.y + 6, 0};
    switch (kind.gesture) {
      case Gesture::kTwoClicks:
      case Gesture::kLeader:
        steps.push_back([&] { click(kind.from); });
        steps.push_back([&, middle] { moveTo(middle); });
        steps.push_back([&] {
          click(kind.to);
          if (kind.gesture == Gesture::kLeader)
            holdUntil([] { return textDialogEdit() != nullptr; });
        });
        break;
      case Gesture::kStroke:
        steps.push_back([&] { press(kind.from); });
        for (const BvGePoint3d& at : {BvGePoint3d{kind.from.x + 7, kind.from.y + 6, 0}, middle,
                                      BvGePoint3d{kind.to.x - 3, kind.to.y - 8, 0}, kind.to})
          steps.push_back([&, at] { moveTo(at); });
        steps.push_back([&] { release(kind.to); });
        break;
      case Gesture::kTextAt:
        steps.push_back([&] {
          click(kind.from);
          holdUntil([] { return textDialogEdit() != nullptr; });
        });
        break;
    }
    if (kind.gesture == Gesture::kTextAt || kind.gesture == Gesture::kLeader)
      steps.push_back([&] { answerTextDialog(QStringLiteral("Note %1").arg(kind.command)); });
    // The command asks for the next note (a stroke's may ask twice): Escape ends it.
    steps.push_back([&] { escape(); });
    steps.push_back([&] {
      if (!BvEdView::current().commandNames().empty())
        escape();
    });
  }
  steps.push_back([&] {
    EXPECT_EQ(entityClasses(entityHandles()),
              (std::vector<std::string>{"QXNoteLine", "QXNoteArrow", "QXNoteRect", "QXNoteEllipse",
                                        "QXNoteHandDrawLine", "QXNoteCloudLine", "QXNoteText",
                                        "QXNoteLeader"}));
    saveShot(*window_, "window-every-note.png");
  });
  run(steps);
}

// A double-click on a text note at the command prompt runs the host's double-click protocol:
// the module's handler has the text edit dialog edit that note.
TEST_F(NoteWindow, DoubleClickedTextNoteOpensTheTextEditDialog) {
  BvDbHandle note;
  run({
      [&] {
        setView();
        auto text = std::make_unique<QXNoteText>();
        text->SetID(L"1");
        text->SetText(L"Before");
        text->SetTextPosition({20, 30, 0});
        text->SetTextSize(5);
        note = addEntity(std::move(text));
      },
      [&] {
        // Inside the text's box: the text hangs below its position.
        const QPoint at = pixelOf({28, 27, 0});
        QTest::mouseClick(window_->canvas(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(window_->canvas(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(window_->canvas(), Qt::LeftButton, {}, at);
        holdUntil([] { return textDialogEdit() != nullptr; });
      },
      [&] {
        EXPECT_EQ(textDialogEdit()->toPlainText().toStdString(), "Before");
        answerTextDialog(QStringLiteral("After"), true);
      },
      [&] {
        BvDbObjectPointer<QXNoteText> text(idOf(note), BvDb::kForRead);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->GetText(), L"After");
      },
  });
}

// Quit with unsaved changes asks the command line's question in a message box: Cancel keeps
// the window and its command line, Yes saves the drawing before the window closes.
TEST_F(NoteWindow, QuitAsksWhetherToSaveTheChanges) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("qxn-window-quit-" + std::to_string(QCoreApplication::applicationPid()) + ".dwg");
  std::filesystem::remove(file);
  // What the module prepares in a new drawing is nothing to ask about.
  EXPECT_FALSE(hasUnsavedChanges(*bvDocManagerPtr()->curDocument()));
  ASSERT_EQ(bvDocManagerPtr()->saveDocumentAs(bvDocManagerPtr()->curDocument(),
                                              bvFromUtf8(file.string()).c_str()),
            Bvad::eOk);
  const auto savedSize = std::filesystem::file_size(file);
  QAction* quit = nullptr;
  for (QAction* action : window_->menuBar()->findChild<QMenu*>("fileMenu")->actions())
    if (action->text() == QStringLiteral("&Quit"))
      quit = action;
  ASSERT_NE(quit, nullptr);
  const auto askedBox = [] {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  };
  const auto chooseQuit = [&] {
    QMetaObject::invokeMethod(quit, &QAction::trigger, Qt::QueuedConnection);
    holdUntil([&] { return askedBox() != nullptr; });
  };
  run({
      [&] {
        addLine({0, 0, 0}, {10, 10, 0});
      },
      chooseQuit,
      [&] {
        QMessageBox* box = askedBox();
        EXPECT_EQ(box->parentWidget(), window_.get());
        EXPECT_EQ(box->text().toStdString(), "Save changes to " + file.string() + "?");
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
        holdUntilModalLoopEnds();
      },
      [&] {
        EXPECT_TRUE(window_->isVisible());
        EXPECT_EQ(std::filesystem::file_size(file), savedSize);
      },
      chooseQuit,
      [&] {
        QTest::mouseClick(askedBox()->button(QMessageBox::Yes), Qt::LeftButton);
        // The window closes and the command line ends: this is the last step.
      },
  });
  EXPECT_FALSE(window_->isVisible());
  EXPECT_GT(std::filesystem::file_size(file), savedSize);
  EXPECT_TRUE(window_->commandLine()->transcript()->toPlainText().contains(
      QString::fromStdString("Saved " + file.string() + ".")));
  std::filesystem::remove(file);
}

namespace {

// The files of the notes' saves in folder (the data file and what lies beside it), with their
// bytes; the drawing files are left out.
std::map<std::string, std::string> noteFilesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() == ".dwg")
      continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().string()].assign(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

struct QuitAnswer {
  const char* name;
  QMessageBox::StandardButton button;
  bool windowCloses;
  bool notesWritten;  // by the time the window has closed, or while it stays
};

std::string answerName(const testing::TestParamInfo<QuitAnswer>& info) { return info.param.name; }

}  // namespace

// The answer to Quit's question about a drawing whose notes changed decides the notes too: No
// leaves the data file as it was, also when the drawing then closes; Yes saves drawing and
// notes; Cancel keeps the window and writes nothing.
class NoteWindowQuit : public NoteWindow, public testing::WithParamInterface<QuitAnswer> {};

TEST_P(NoteWindowQuit, TheAnswerDecidesTheNotesToo) {
  const QuitAnswer& answer = GetParam();
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "plan.dwg";
  const auto addTextNote = [](const wchar_t* id) {
    auto text = std::make_unique<QXNoteText>();
    text->SetID(id);
    text->SetText(id);
    text->SetTextPosition({20, 30, 0});
    addEntity(std::move(text));
  };
  std::map<std::string, std::string> saved;
  QAction* quit = nullptr;
  for (QAction* action : window_->menuBar()->findChild<QMenu*>("fileMenu")->actions())
    if (action->text() == QStringLiteral("&Quit"))
      quit = action;
  ASSERT_NE(quit, nullptr);
  const auto askedBox = [] {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  };
  std::vector<Step> steps{
      [&] {
        addTextNote(L"1");
        BvApDocument* document = bvDocManagerPtr()->curDocument();
        ASSERT_EQ(bvDocManagerPtr()->saveDocumentAs(document, bvFromUtf8(file.string()).c_str()),
                  Bvad::eOk);
        saved = noteFilesIn(folder.path());
        ASSERT_FALSE(saved.empty()) << "the save wrote the data file";
        EXPECT_FALSE(hasUnsavedChanges(*document));
        addTextNote(L"2");
      },
      [&] {
        QMetaObject::invokeMethod(quit, &QAction::trigger, Qt::QueuedConnection);
        holdUntil([&] { return askedBox() != nullptr; });
      },
      [&] {
        EXPECT_TRUE(window_->windowTitle().startsWith(QStringLiteral("plan.dwg* - ")))
            << window_->windowTitle().toStdString();
        EXPECT_EQ(askedBox()->text().toStdString(),
                  "Save changes to " + file.string() + " and its notes?");
        QTest::mouseClick(askedBox()->button(answer.button), Qt::LeftButton);
        if (!answer.windowCloses)
          holdUntilModalLoopEnds();
      },
  };
  // The window that stays writes nothing either; its input ends after this step without the
  // question, and its drawing closes as at the end.
  if (!answer.windowCloses)
    steps.push_back([&] {
      EXPECT_TRUE(window_->isVisible());
      EXPECT_EQ(noteFilesIn(folder.path()), saved);
    });
  run(steps);
  if (answer.windowCloses) {
    EXPECT_FALSE(window_->isVisible());
    // The drawing closes as the viewer closes it after its window.
    BvApDocManager* documents = bvDocManagerPtr();
    while (documents->curDocument() != nullptr)
      static_cast<void>(documents->closeDocument(documents->curDocument()));
    EXPECT_EQ(noteFilesIn(folder.path()) != saved, answer.notesWritten);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, NoteWindowQuit,
                         testing::Values(QuitAnswer{"No", QMessageBox::No, true, false},
                                         QuitAnswer{"Yes", QMessageBox::Yes, true, true},
                                         QuitAnswer{"Cancel", QMessageBox::Cancel, false, false}),
                         answerName);

// In the window QXNREPLY takes its reply in the text edit dialog, not on the command line.
TEST_F(NoteWindow, ReplyIsWrittenInTheTextEditDialog) {
  BvDbHandle note;
  run({
      [&] {
        setView();
        auto rect = std::make_unique<QXNoteRect>();
        rect->SetID(L"1");
        rect->SetPoint({10, 10, 0}, {30, 30, 0});
        note = addEntity(std::move(rect));
      },
      [&] { typeLine("AI_SELALL"); },
      [&] {
        typeLine("QXNREPLY");
        holdUntil([] { return textDialogEdit() != nullptr; });
      },
      [&] {
        // Captioned with the note it answers, unlike the editing of a note's own text.
        EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(),
                  QString::fromStdWString(L"답글: 주석 1"));
        answerTextDialog(QStringLiteral("Reply in the window"), true);
      },
      [&] {
        BvDbObjectPointer<QXNoteRect> rect(idOf(note), BvDb::kForRead);
        ASSERT_TRUE(rect);
        const std::optional<NoteReview> review = noteReview(*rect);
        ASSERT_TRUE(review);
        // After the rectangle's empty description.
        ASSERT_EQ(review->comments.size(), 2u);
        EXPECT_EQ(review->comments[0].text, L"");
        EXPECT_EQ(review->comments[1].text, L"Reply in the window");
      },
  });
}
