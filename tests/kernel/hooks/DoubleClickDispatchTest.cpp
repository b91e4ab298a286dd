// The double-click dispatch on real notes in the real host: text and leader notes go to
// QXNEDITT through the edit-note id, notes without a handler get nothing of the module's.
#include "FrameTestSupport.h"
#include "ScriptedDialogs.h"

#include <frame/ModuleEntryPoint.h>
#include <frame/ModuleGlobals.h>

#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteText.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <bvad/BvDbDoubleClickEdit.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>

namespace {

// The end of the input once the queue is empty, so that the command loop returns.
class NoFurtherInput : public BvEdInputSource {
public:
  std::optional<BvEdInputEvent> nextInput() override { return std::nullopt; }
};

class DoubleClickDispatchTest : public ModuleDocumentTest {
protected:
  void TearDown() override {
    g_editNoteId = BvDbObjectId::kNull;
    bvedClearInput();
    ModuleDocumentTest::TearDown();
  }

  BvDbObjectId addText(QXNoteText* note, const BvString& text) {
    note->SetText(text);
    return AppendEntity(ModelSpaceOf(database()), note);
  }

  // Runs what the double-clicks posted, the edit dialog answered by the steps; what was printed.
  static std::string runPostedCommands(std::vector<ScriptedDialogs::Step> steps) {
    const ScriptedDialogs dialogs(std::move(steps));
    NoFurtherInput end;
    const BvTranscriptCapture transcript;
    bvedSetInputSource(&end);
    bvedRunCommandLoop();
    bvedSetInputSource(nullptr);
    EXPECT_TRUE(dialogs.finished());
    return transcript.text();
  }

  static BvString textOf(BvDbObjectId id) {
    BvDbObjectPointer<QXNoteText> note(id, BvDb::kForRead);
    return note ? note->GetText() : L"(not open)";
  }
};

TEST_F(DoubleClickDispatchTest, TextAndLeaderNotesAreEditedThroughQxneditt) {
  for (QXNoteText* note : {new QXNoteText(), static_cast<QXNoteText*>(new QXNoteLeader())}) {
    const BvDbObjectId id = addText(note, L"old");
    ASSERT_EQ(bvedDoubleClickEntity(id), Bvad::eOk);
    EXPECT_EQ(g_editNoteId, id);
    EXPECT_EQ(bvdbOpenObjectCount(), 0u) << "the host closed the note the handler reopened";
    EXPECT_TRUE(bvedHasQueuedInput()) << "QXNEDITT waits until the double-click is handled";
    const std::string printed = runPostedCommands({"ok new text"});
    EXPECT_NE(printed.find("[dialog 113] 내용 편집"), std::string::npos) << printed;
    EXPECT_EQ(textOf(id), L"new text");
  }
}

TEST_F(DoubleClickDispatchTest, TheLastOfTwoDoubleClickedTextNotesIsEdited) {
  const BvDbObjectId first = addText(new QXNoteText(), L"first");
  const BvDbObjectId second = addText(new QXNoteLeader(), L"second");
  ASSERT_EQ(bvedDoubleClickEntity(first), Bvad::eOk);
  ASSERT_EQ(bvedDoubleClickEntity(second), Bvad::eOk);
  EXPECT_EQ(g_editNoteId, second);
  runPostedCommands({"ok one", "ok two"});
  EXPECT_EQ(textOf(first), L"first");
  EXPECT_EQ(textOf(second), L"two");
}

TEST_F(DoubleClickDispatchTest, ShapeNotesHaveNoHandler) {
  for (QXNoteBase* note : {static_cast<QXNoteBase*>(new QXNoteLine()),
                           static_cast<QXNoteBase*>(new QXNoteCloudLine())}) {
    const BvDbObjectId id = AppendEntity(ModelSpaceOf(database()), note);
    ASSERT_EQ(bvedDoubleClickEntity(id), Bvad::eOk);
    EXPECT_EQ(g_editNoteId, BvDbObjectId::kNull);
    EXPECT_FALSE(bvedHasQueuedInput());
  }
}

TEST_F(DoubleClickDispatchTest, TheHandlerIsAttachedFromInitialisationToUnloading) {
  const BvRxClass* handled[] = {QXNotePictrue::desc(), QXNoteVoice::desc(), QXNoteText::desc(),
                                QXNoteLeader::desc(), QXNoteVideo::desc()};
  const BvRxObject* handler = QXNoteText::desc()->queryX(BvDbDoubleClickEdit::desc());
  ASSERT_NE(BvDbDoubleClickEdit::cast(handler), nullptr);
  for (const BvRxClass* noteClass : handled)
    EXPECT_EQ(noteClass->queryX(BvDbDoubleClickEdit::desc()), handler);
  EXPECT_EQ(QXNoteLine::desc()->queryX(BvDbDoubleClickEdit::desc()), nullptr);

  ASSERT_EQ(ModuleEntryPoint(BvRx::kUnloadAppMsg, appId()), 0);
  for (const BvRxClass* noteClass : handled)
    EXPECT_EQ(noteClass->queryX(BvDbDoubleClickEdit::desc()), nullptr);
  ASSERT_EQ(ModuleEntryPoint(BvRx::kInitAppMsg, appId()), 0);
}

}  // namespace
