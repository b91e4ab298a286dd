// The window's Notes dock, with the annotation module loaded: the table of a drawing's notes
// through its filters, search and sorting, a double-clicked row shown in its layout, and the
// status and replies written from the dock as undo groups the table follows.
#include "WindowTestFixture.h"

#include "window/CommandLineWidget.h"
#include "window/DrawingCanvas.h"
#include "window/NotesDock.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdView.h>
#include <bvad/BvHostSettings.h>
#include <bvad/BvRxDynamicLinker.h>
#include <noteobject/NoteReview.h>
#include <noteobject/QXNoteRect.h>
#include <noteobject/QXNoteText.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

NoteReview review(const wchar_t* author, const char* created, NoteReviewStatus status,
                  std::vector<std::wstring> comments) {
  NoteReview made{author, created, created, status, {}};
  for (std::size_t i = 0; i < comments.size(); ++i)
    made.comments.push_back({"c" + std::to_string(i + 1), author, created, comments[i]});
  return made;
}

std::unique_ptr<QXNoteRect> rectangleNote(const wchar_t* id, const BvGePoint3d& low,
                                          const BvGePoint3d& high, const NoteReview& data) {
  auto note = std::make_unique<QXNoteRect>();
  note->SetID(id);
  note->SetPoint(low, high);
  setNoteReview(*note, data);
  return note;
}

std::unique_ptr<QXNoteText> textNote(const wchar_t* id, const wchar_t* text,
                                     const BvGePoint3d& at) {
  auto note = std::make_unique<QXNoteText>();
  note->SetID(id);
  note->SetText(text);
  note->SetTextPosition(at);
  return note;
}

BvString activeLayout() {
  return bvdbHostApplicationServices()->layoutManager()->findActiveLayout(true);
}

std::optional<NoteReview> reviewOf(const BvDbHandle& handle) {
  BvDbObjectId id;
  EXPECT_EQ(bvDocManagerPtr()->curDocument()->database()->getBvDbObjectId(id, false, handle),
            Bvad::eOk);
  BvDbObjectPointer<BvDbEntity> note(id, BvDb::kForRead);
  return note ? noteReview(*note) : std::nullopt;
}

}  // namespace

class NotesDockWindow : public WindowTest {
protected:
  static void SetUpTestSuite() {
    WindowTest::SetUpTestSuite();
    std::string error;
    ASSERT_TRUE(bvrxDynamicLinker()->loadModule(QXN_KERNEL_MODULE, error)) << error;
  }

  void SetUp() override {
    WindowTest::SetUp();
    dock_ = window_->notesDock();
    ASSERT_NE(dock_, nullptr);
  }

  // The notes of the tests: two rectangles in model space and a text note without review data,
  // then a rectangle in Layout1 (the current space after this).
  void addNotes() {
    handles_.push_back(
        addEntity(rectangleNote(L"12", {0, 0, 0}, {10, 5, 0},
                                review(L"Ana", "2027-01-02T09:00:00Z", NoteReviewStatus::Open,
                                       {L"Door swing clashes with the wall", L"Moved it"}))));
    handles_.push_back(addEntity(rectangleNote(
        L"3", {50, 50, 0}, {60, 55, 0},
        review(L"Ben", "2027-01-03T09:00:00Z", NoteReviewStatus::Resolved, {L"Dimension?"}))));
    handles_.push_back(addEntity(textNote(L"7", L"Check the stair width", {20, 20, 0})));
    typeLine("LAYOUT Layout1");
  }
  void addLayoutNote() {
    handles_.push_back(addEntity(rectangleNote(
        L"20", {100, 100, 0}, {120, 110, 0},
        review(L"Ana", "2027-01-01T09:00:00Z", NoteReviewStatus::Answered, {L"Title block"}))));
  }

  // Shows the dock as the user does, through the View menu.
  void showDock() {
    QAction* toggle = window_->findChild<QAction*>(QStringLiteral("notesDockAction"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(window_->menuBar()
                    ->findChild<QMenu*>(QStringLiteral("viewMenu"))
                    ->actions()
                    .contains(toggle));
    toggle->trigger();
    ASSERT_TRUE(dock_->isVisible());
    QCoreApplication::processEvents();  // the dock laid out
  }

  // The texts the table shows in a column, top to bottom, once the window has followed the
  // editor (from a zero timer).
  std::vector<std::string> shown(int column) const {
    QCoreApplication::processEvents();
    std::vector<std::string> texts;
    QAbstractItemModel* model = dock_->table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
      texts.push_back(model->index(row, column).data().toString().toStdString());
    return texts;
  }

  void clickHeader(int column) const {
    QHeaderView* header = dock_->table()->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }

  QPoint rowCenter(int row) const {
    return dock_->table()->visualRect(dock_->table()->model()->index(row, 0)).center();
  }

  // What a mouse sends for a double-click: press and release, then the double-click and its
  // release.
  void doubleClickRow(int row) const {
    QWidget* viewport = dock_->table()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rowCenter(row));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, rowCenter(row));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowCenter(row));
  }

  static void choose(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setFocus();
    while (box->currentIndex() != index) {
      const int before = box->currentIndex();
      QTest::keyClick(box, before < index ? Qt::Key_Down : Qt::Key_Up);
      ASSERT_NE(box->currentIndex(), before);
    }
  }

  // The box lies wholly on the canvas (beside the docks the pick opened) and a good part of it
  // one way or the other.
  void expectShownLarge(const BvGePoint3d& low, const BvGePoint3d& high) const {
    QCoreApplication::processEvents();
    const QRect box = QRect(pixelOf(low), pixelOf(high)).normalized();
    const QRect canvas = window_->canvas()->rect();
    EXPECT_TRUE(canvas.contains(box))
        << box.x() << "," << box.y() << " " << box.width() << "x" << box.height() << " on "
        << canvas.width() << "x" << canvas.height();
    EXPECT_TRUE(box.width() > canvas.width() / 6 || box.height() > canvas.height() / 6)
        << box.width() << "x" << box.height() << " on " << canvas.width() << "x" << canvas.height();
  }

  std::string transcript() const {
    return window_->commandLine()->transcript()->toPlainText().toStdString();
  }

  NotesDock* dock_ = nullptr;
  std::vector<BvDbHandle> handles_;
};

using Texts = std::vector<std::string>;

// Every note of every layout, sorted by ID as a number (a note without review data, or with
// broken review data, is open); the filters and the search narrow the rows and a header click
// sorts by its column, both ways.
TEST_F(NotesDockWindow, TableFiltersSearchesAndSorts) {
  run({
      [&] { addNotes(); },
      [&] {
        addLayoutNote();
        // Review data another program broke reads as none.
        auto broken = rectangleNote(L"30", {130, 100, 0}, {140, 110, 0}, NoteReview{});
        ASSERT_EQ(broken->setXData(kNoteReviewApplication, "{\"author\": \"Eve\", \"comm"),
                  Bvad::eOk);
        addEntity(std::move(broken));
        showDock();
        EXPECT_EQ(shown(NoteListModel::kId), (Texts{"3", "7", "12", "20", "30"}));
        EXPECT_EQ(shown(NoteListModel::kKind),
                  (Texts{"rectangle", "text", "rectangle", "rectangle", "rectangle"}));
        EXPECT_EQ(shown(NoteListModel::kLayout),
                  (Texts{"Model", "Model", "Model", "Layout1", "Layout1"}));
        EXPECT_EQ(shown(NoteListModel::kAuthor), (Texts{"Ben", "", "Ana", "Ana", ""}));
        EXPECT_EQ(shown(NoteListModel::kStatus),
                  (Texts{"resolved", "open", "open", "answered", "open"}))
            << "a note without review data is open, as the module lists it";
        EXPECT_EQ(shown(NoteListModel::kComments), (Texts{"1", "0", "2", "1", "0"}));
        EXPECT_EQ(shown(NoteListModel::kFirstComment),
                  (Texts{"Dimension?", "", "Door swing clashes with the wall", "Title block", ""}));

        choose(dock_->authorFilter(), QStringLiteral("Ana"));
        EXPECT_EQ(shown(NoteListModel::kId), (Texts{"12", "20"}));
        choose(dock_->layoutFilter(), QStringLiteral("Model"));
        EXPECT_EQ(shown(NoteListModel::kId), (Texts{"12"}));
        choose(dock_->authorFilter(), QStringLiteral("Any author"));
        choose(dock_->kindFilter(), QStringLiteral("text"));
        EXPECT_EQ(shown(NoteListModel::kId), (Texts{"7"}));
        choose(dock_->kindFilter(), QStringLiteral("Any kind"));
        choose(dock_->layoutFilter(), QStringLiteral("Any layout"));
        choose(dock_->statusFilter(), QStringLiteral("answered"));
        EXPECT_EQ(shown(NoteListModel::kId), (Texts{"20"}));
        choose(dock_->statusFilter(), QStringLiteral("open"));
        EXPECT_EQ(shown(NoteListModel::kId), (Texts{"7", "12", "30"}));
        choose(dock_->statusFilter(), QStringLiteral("Any status"));

        // Later comments and the texts of text notes are searched too, in any letter case.
        QTest::keyClicks(dock_->search(), "MOVED");
        EXPECT_EQ(shown(NoteListModel::kId), (Texts{"12"}));
        dock_->search()->clear();
        QTest::keyClicks(dock_->search(), "stair");
        EXPECT_EQ(shown(NoteListModel::kId), (Texts{"7"}));
        dock_->search()->clear();

        clickHeader(NoteListModel::kCreated);
        EXPECT_EQ(shown(NoteListModel::kId), (Texts{"7", "30", "20", "12", "3"}));
        clickHeader(NoteListModel::kCreated);
        EXPECT_EQ(shown(NoteListModel::kId), (Texts{"3", "12", "20", "7", "30"}))
            << "equal times keep the drawing's order either way";
        clickHeader(NoteListModel::kComments);
        EXPECT_EQ(shown(NoteListModel::kComments), (Texts{"0", "0", "1", "1", "2"}));
      },
  });
}

// A double-clicked row makes the note's layout current, zooms to the note and picks it; from
// Layout1, a model space note brings model space back.
TEST_F(NotesDockWindow, DoubleClickedRowShowsTheNote) {
  run({
      [&] { addNotes(); },
      [&] {
        addLayoutNote();
        typeLine("MODEL");
      },
      [&] {
        showDock();
        ASSERT_EQ(shown(NoteListModel::kId), (Texts{"3", "7", "12", "20"}));
        doubleClickRow(3);
      },
      [&] {
        EXPECT_EQ(activeLayout(), L"Layout1");
        EXPECT_EQ(pickfirstHandles(), (std::vector<BvDbHandle>{handles_[3]}));
        expectShownLarge({100, 100, 0}, {120, 110, 0});
        doubleClickRow(0);
      },
      [&] {
        EXPECT_EQ(activeLayout(), L"Model");
        EXPECT_EQ(pickfirstHandles(), (std::vector<BvDbHandle>{handles_[1]}))
            << "the earlier pick is replaced";
        expectShownLarge({50, 50, 0}, {60, 55, 0});
        window_->resize(1100, 700);  // room for the table's last column in the picture
        QCoreApplication::processEvents();
        saveShot(*window_, "window-notes-dock.png");
      },
  });
}

// The status chosen for the selected rows, and a reply to the current row (written in the
// module's text edit dialog), run the module's commands on those notes, each one undo group; the
// table follows them, their undo, a note erased at the command line and another drawing.
TEST_F(NotesDockWindow, StatusAndReplyAreUndoGroupsTheTableFollows) {
  BvHostSettings::instance().setValue("Review/Author", "Dana Reviewer");
  ASSERT_EQ(setenv("QXN_REVIEW_TIME", "2027-01-04T10:00:00Z", 1), 0);
  QTableView* table = dock_->table();
  run({
      [&] { addNotes(); },
      [&] {
        showDock();
        ASSERT_EQ(shown(NoteListModel::kId), (Texts{"3", "7", "12"}));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowCenter(1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCenter(2));
        choose(dock_->newStatus(), QStringLiteral("closed"));
        QTest::mouseClick(dock_->setStatusButton(), Qt::LeftButton);
      },
      [&] {
        EXPECT_NE(transcript().find("QXNSTATUS closed"), std::string::npos) << transcript();
        EXPECT_EQ(shown(NoteListModel::kStatus), (Texts{"resolved", "closed", "closed"}));
        ASSERT_TRUE(reviewOf(handles_[0]));
        EXPECT_EQ(reviewOf(handles_[0])->modified, "2027-01-04T10:00:00Z");
        EXPECT_EQ(reviewOf(handles_[1])->status, NoteReviewStatus::Resolved) << "not selected";
        QTest::keyClick(window_->commandLine()->input(), Qt::Key_Z, Qt::ControlModifier);
      },
      [&] {
        EXPECT_NE(transcript().find("Undone: QXNSTATUS"), std::string::npos) << transcript();
        EXPECT_EQ(shown(NoteListModel::kStatus), (Texts{"resolved", "open", "open"}))
            << "both notes in one group";
        EXPECT_FALSE(reviewOf(handles_[2])) << "the text note has no review data again";
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowCenter(2));
        QTest::mouseClick(dock_->replyButton(), Qt::LeftButton);
        holdUntil([] { return QApplication::activeModalWidget() != nullptr; });
      },
      [&] {
        // The module's text edit dialog: its box, then its first button (OK).
        QWidget* dialog = QApplication::activeModalWidget();
        QPlainTextEdit* edit = dialog->findChild<QPlainTextEdit*>();
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, "Fixed on sheet A2");
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        ASSERT_FALSE(buttons.isEmpty());
        QTest::mouseClick(buttons.front(), Qt::LeftButton);
        holdUntilModalLoopEnds();
      },
      [&] {
        EXPECT_EQ(shown(NoteListModel::kComments), (Texts{"1", "0", "3"}));
        const NoteReviewComment reply = reviewOf(handles_[0])->comments.back();
        EXPECT_EQ(reply.author, L"Dana Reviewer");
        EXPECT_EQ(reply.time, "2027-01-04T10:00:00Z");
        EXPECT_EQ(reply.text, L"Fixed on sheet A2");
        EXPECT_FALSE(reply.id.empty());
        EXPECT_NE(reply.id, "c1");
        typeLine("U");
      },
      [&] {
        EXPECT_EQ(shown(NoteListModel::kComments), (Texts{"1", "0", "2"}));
        EXPECT_NE(transcript().find("Undone: QXNREPLY"), std::string::npos) << transcript();
        doubleClickRow(0);
      },
      [&] { typeLine("ERASE"); },
      [&] {
        EXPECT_EQ(shown(NoteListModel::kId), (Texts{"7", "12"}));
        window_->newDrawing();
      },
      [&] { EXPECT_EQ(shown(NoteListModel::kId), Texts{}) << "the new drawing's notes"; },
  });
  ASSERT_EQ(unsetenv("QXN_REVIEW_TIME"), 0);
}
