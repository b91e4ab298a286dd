// The File menu's review exchange in the window: Export ▸ PDF, Export ▸ Notes List (CSV) and
// Import Review from PDF, each answered in its file dialog.
#include "WindowTestFixture.h"

#include "ReviewExchangeLibrary.h"
#include "TemporaryFolder.h"

#include "window/CommandLineWidget.h"

#include <noteobject/QXNoteRect.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Runs the exchange actions with real modal file dialogs. A dialog runs its own event loop, so
// each use is split into steps: one opens it and holds, and the next answers the dialog that is
// then active.
class ReviewExchangeWindow : public WindowTest {
protected:
  static void SetUpTestSuite() {
    WindowTest::SetUpTestSuite();
    // The exchange library is looked for in the folder that holds the note module.
    setReviewExchangeFolder(std::filesystem::path(QXN_NOTE_MODULE).parent_path().string());
  }
  // Reverses the setup order: the exchange is closed before the base fixture is torn down.
  static void TearDownTestSuite() {
    closeReviewExchange();
    WindowTest::TearDownTestSuite();
  }

  QAction* action(const char* name) const {
    return window_->menuBar()->findChild<QAction*>(QString::fromUtf8(name));
  }

  // Chooses the action from the menu and answers its file dialog with path.
  std::vector<Step> chooseFile(const char* actionName, const std::filesystem::path& path) {
    return {
        [this, actionName] {
          // Queued, so that this step can return: a direct trigger would sit inside the dialog's
          // modal loop and never reach the hold below.
          QMetaObject::invokeMethod(action(actionName), &QAction::trigger, Qt::QueuedConnection);
          holdUntil([] { return QApplication::activeModalWidget() != nullptr; });
        },
        [this, path] {
          auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
          ASSERT_NE(dialog, nullptr);
          // This is the object name inside Qt's own file dialog; a native platform dialog would
          // have no such child.
          auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          ASSERT_NE(name, nullptr);
          // Replaces any suggested name; the path is absolute, so the folder the dialog starts in
          // doesn't matter.
          name->setText(QString::fromStdString(path.string()));
          QTest::keyClick(name, Qt::Key_Return);
          holdUntilModalLoopEnds();
        },
    };
  }

  std::string transcript() const {
    return window_->commandLine()->transcript()->toPlainText().toStdString();
  }
};

std::string fileText(const std::filesystem::path& path) {
  // Binary mode keeps the CRLF line ends that the CSV check looks for. A file that can't be opened
  // reads as an empty string, which fails the caller's checks.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(ReviewExchangeWindow, ExportsAndImportsThroughTheFileMenu) {
  const TemporaryFolder folder;
  const std::filesystem::path pdf = folder.path() / "review.pdf";
  const std::filesystem::path csv = folder.path() / "notes.csv";
  std::vector<Step> steps = {[] {
    auto rectangle = std::make_unique<QXNoteRect>();
    rectangle->SetID(L"7");
    rectangle->SetPoint({10, 10, 0}, {30, 20, 0});
    addEntity(std::move(rectangle));
  }};
  // Order matters: the import reads the PDF that the first export wrote. Three choices of two
  // steps each follow the step that adds the note.
  for (const auto& chosen : {chooseFile("exportPdfAction", pdf), chooseFile("exportCsvAction", csv),
                             chooseFile("importReviewAction", pdf)})
    steps.insert(steps.end(), chosen.begin(), chosen.end());
  steps.push_back([&] {
    const std::string shown = transcript();
    EXPECT_NE(shown.find("exported review.pdf (1 note)"), std::string::npos) << shown;
    EXPECT_NE(shown.find("exported notes.csv (1 note)"), std::string::npos) << shown;
    // The PDF comes back unchanged, so there is nothing to merge and both counts are 0.
    EXPECT_NE(shown.find("imported the review of review.pdf: 0 replies, 0 status changes"),
              std::string::npos)
        << shown;
    EXPECT_TRUE(fileText(pdf).starts_with("%PDF-"));
    // The leading line break ties the match to the start of a row below the first line, so 7 is
    // the whole first field.
    EXPECT_NE(fileText(csv).find("\r\n7,rectangle,Model,"), std::string::npos) << fileText(csv);
  });
  run(steps);
}

// The file dialogs start beside the drawing, an export with the drawing's own name.
TEST_F(ReviewExchangeWindow, FileDialogsStartBesideTheDrawing) {
  const TemporaryFolder folder;
  // A non-ASCII name also exercises the conversions between paths and Qt strings.
  const std::filesystem::path drawing = folder.path() / "평면도.dwg";
  std::vector<Step> steps = {
      [] {
        addLine({0, 0, 0}, {1, 1, 0});
      },
      [this] {
        // The save comes first because it gives the drawing the folder and name that the later
        // dialogs are checked against.
        typeLine("SAVEAS");
        holdUntil([] { return QApplication::activeModalWidget() != nullptr; });
      },
      [this, &drawing] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(drawing.string()));
        QTest::keyClick(name, Qt::Key_Return);
        holdUntilModalLoopEnds();
      }};
  const std::pair<const char*, const char*> dialogs[] = {{"exportPdfAction", "평면도.pdf"},
                                                         {"exportCsvAction", "평면도.csv"},
                                                         {"importReviewAction", ""}};
  for (const auto& [actionName, name] : dialogs) {
    // The pointer is copied because the steps run only after this loop has ended; folder, taken by
    // reference below, outlives the run.
    steps.push_back([this, actionName = actionName] {
      QMetaObject::invokeMethod(action(actionName), &QAction::trigger, Qt::QueuedConnection);
      holdUntil([] { return QApplication::activeModalWidget() != nullptr; });
    });
    steps.push_back([&, name = name] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->directory().absolutePath().toStdString(), folder.path().string());
      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(edit, nullptr);
      // For 평면도.dwg the PDF export suggests 평면도.pdf, while the import leaves the name empty.
      EXPECT_EQ(edit->text().toStdString(), name);
      // Cancelled, so that nothing is exported or imported and the next action's dialog can open.
      dialog->reject();
      holdUntilModalLoopEnds();
    });
  }
  run(steps);
}

}  // namespace
