// The module's entry point: commands plugged in and out, drawings prepared when loaded, other
// messages ignored; and the module's resources switched in and back.
#include "FixtureDocumentLock.h"
#include "FrameTestSupport.h"
#include "MessageAnswers.h"

#include <drawing/WorkingDatabase.h>
#include <frame/LoadSaveCommands.h>
#include <frame/ModuleEntryPoint.h>
#include <frame/ModuleGlobals.h>
#include <hooks/NoteEditorReactor.h>
#include <hooks/NoteSSGetFilterEx.h>
#include <host/ModuleResourceScope.h>
#include <store/NotesHidden.h>
#include <store/datafile/DataFile.h>

#include <noteobject/QXNoteLine.h>

#include <bvad/BvEdCommandProcessor.h>
#include <bvad/BvEdCommandStack.h>
#include <bvad/BvEditor.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUiResource.h>
#include <bvad/QxGlSystem.h>
#include <bvad/QxNoteService.h>

#include <filesystem>

namespace {

const std::vector<std::wstring> kCommandNames = {
    L"QXNZX",    L"QXNJT",   L"QXNSHX",    L"QXNYUNX",  L"QXNJX",   L"QXNTY",
    L"QXNWZ",    L"QXNYINX", L"QXNHIDE",   L"QXNSHOW",  L"QXNLOAD", L"QXNSAVE",
    L"QXNEDITT", L"QXNPROP", L"QXNSTATUS", L"QXNREPLY", L"QXNLIST"};

// Keeps only this module's group, since the stack may hold commands of others. The pointers refer
// to entries of the stack, so fetch the list again after commands were added or removed.
std::vector<const BvEdCommand*> moduleCommands() {
  std::vector<const BvEdCommand*> commands;
  for (const BvEdCommand* command : bvedCommandStack()->commands()) {
    if (command->groupName() == L"QXNoteKernel")
      commands.push_back(command);
  }
  return commands;
}

const std::string kEnvironmentStart = "\n주석 환경 초기화중...";
const std::string kEnvironmentEnd = "\n주석 도면층 스타일 생성\n초기화는 주석 환경에서 수행됩니다.";
// A drawing with a file name then loads its notes; this one has no data file.
const std::string kLoadingNotes =
    "\n로컬 주석 데이터를 읽고 주석 객체를 생성하는 중입니다. 잠시만 기다려 주십시오…";
// A drawing with a file name then loads its notes; this one has no data file.
const std::string kNotesNotLoaded =
    "\n로컬 주석 데이터를 읽고 주석 객체를 생성하는 중입니다. 잠시만 기다려 주십시오…"
    "\n도면 주석 객체는 새로고침 되지 않습니다.";

const std::wstring kNewerNotesNotice =
    L"현재 CAD뷰어 버전이 낮아 일부 주석 보기 및 편집이 제한될 수 있습니다. 전체 주석을 보려면 "
    L"최신 버전으로 업데이트 하십시오!";

class ModuleEntryPointTest : public ModuleDocumentTest {
protected:
  void TearDown() override {
    bvapHideQXNotes(false);
    ModuleDocumentTest::TearDown();
  }

  // A titled drawing "plan.dwg" in the test's folder, with a data file holding text when it is
  // not empty; the drawing is closed again.
  std::wstring titledDrawing(const std::string& dataText = {}) {
    const std::wstring file = folder_.file("plan.dwg");
    EXPECT_EQ(bvDocManagerPtr()->saveDocumentAs(document_, file.c_str()), Bvad::eOk);
    EXPECT_EQ(bvDocManagerPtr()->closeDocument(document_), Bvad::eOk);
    document_ = nullptr;
    if (!dataText.empty())
      writeEncoded(DataFilePathFor(file), dataText);
    return file;
  }

  // Opens the drawing file through the host (message 3) and answers what was printed.
  std::string openThroughHost(const std::wstring& file) {
    const BvTranscriptCapture transcript;
    EXPECT_EQ(bvDocManagerPtr()->openDocument(file.c_str(), false, &document_), Bvad::eOk);
    return transcript.text();
  }

  static void writeEncoded(const std::wstring& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string header, key, body;
    ASSERT_TRUE(bvNoteService()->NewHeaderAndKey(header, key));
    ASSERT_TRUE(bvNoteService()->EncodeBody(text, key, body));
    WriteTextFile(path, header + body);
  }

  // Whether the drawing's notes-hidden state follows a note of the current drawing made invisible,
  // as it does once the module's database reactor is attached to the drawing.
  static bool hiddenStateFollowsTheNotes() {
    const BvDbObjectId note = AppendEntity(ModelSpaceOf(*WorkingDatabase()), new QXNoteLine());
    const FixtureDocumentLock lock;
    BvDbObjectPointer<BvDbEntity> entity(note, BvDb::kForWrite);
    EXPECT_TRUE(entity);
    (void)entity->setVisibility(BvDb::kInvisible);
    entity.close();
    return AreNotesHidden(g_moduleContext.store, WorkingDatabase());
  }

  TemporaryFolder folder_;
};

TEST_F(ModuleEntryPointTest, InitialisationRegistersTheCommandTableInOrder) {
  const std::vector<const BvEdCommand*> commands = moduleCommands();
  ASSERT_EQ(commands.size(), kCommandNames.size());
  const int expectedFlags[] = {0, 0, 0, 0, 0, 0, 0, 0, 0x200000, 0x200000, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(std::size(expectedFlags), kCommandNames.size());
  for (std::size_t index = 0; index < commands.size(); ++index) {
    EXPECT_EQ(commands[index]->globalName(), kCommandNames[index]);
    EXPECT_EQ(commands[index]->localName(), kCommandNames[index]);
    EXPECT_EQ(commands[index]->commandFlags(), expectedFlags[index]);
    EXPECT_EQ(commands[index]->functionCode(), -1);
  }
}

TEST_F(ModuleEntryPointTest, InitialisationUnlocksTheModuleAndDeclaresItMultiDocumentAware) {
  ASSERT_NE(appId(), nullptr);
  EXPECT_FALSE(bvrxDynamicLinker()->isApplicationLocked(appId()));
  EXPECT_TRUE(bvrxDynamicLinker()->isAppMDIAware(appId()));
}

TEST_F(ModuleEntryPointTest, InitialisationHooksInTheModulesOwnReactorsAndCallbacks) {
  EXPECT_TRUE(bvedEditor()->hasReactor(&g_noteEditorReactor));
  EXPECT_TRUE(hiddenStateFollowsTheNotes()) << "the document reactor attaches the database reactor";
  ASSERT_NE(bvNoteService(), nullptr);
  EXPECT_EQ(bvNoteService()->loadNotesCallback(), &LoadNotesCallback);
  EXPECT_EQ(bvNoteService()->saveNotesCallback(), &SaveNotesCallback);
}

TEST_F(ModuleEntryPointTest, UnloadUnhooksTheReactorsAndRemovesEveryCommandAtOnce) {
  ASSERT_TRUE(bvrxDynamicLinker()->unloadModule(appId()));
  EXPECT_FALSE(bvedEditor()->hasReactor(&g_noteEditorReactor));
  EXPECT_TRUE(moduleCommands().empty());
  for (const std::wstring& name : kCommandNames)
    EXPECT_EQ(bvedRunCommand(name.c_str(), true), BvEdCommandResult::Unknown);
  {
    const BvTranscriptCapture quiet;
    ASSERT_EQ(bvDocManagerPtr()->newDocument(nullptr, &document_), Bvad::eOk);
  }
  EXPECT_FALSE(hiddenStateFollowsTheNotes()) << "a document made after unloading";
  EXPECT_EQ(bvNoteService()->loadNotesCallback(), &LoadNotesCallback) << "not withdrawn";

  plugInModule();
  EXPECT_EQ(moduleCommands().size(), kCommandNames.size());
}

TEST_F(ModuleEntryPointTest, LoadedDrawingIsPreparedWithOrWithoutAFileName) {
  const std::string titled = openThroughHost(titledDrawing());
  EXPECT_EQ(titled.rfind(kEnvironmentStart, 0), 0u) << titled;
  EXPECT_TRUE(titled.ends_with(kEnvironmentEnd + kNotesNotLoaded)) << titled;
  EXPECT_FALSE(FindNoteLayer(database()).isNull());
  EXPECT_TRUE(
      bvDocManagerPtr()->hasSSgetFilterInputContextReactor(document_, &g_noteSelectionFilter));

  const BvTranscriptCapture transcript;
  ASSERT_EQ(bvDocManagerPtr()->newDocument(nullptr, &document_), Bvad::eOk);
  EXPECT_EQ(transcript.text().rfind(kEnvironmentStart, 0), 0u) << transcript.text();
  EXPECT_TRUE(transcript.text().ends_with(kEnvironmentEnd)) << transcript.text();
  EXPECT_FALSE(FindNoteLayer(database()).isNull());
  EXPECT_TRUE(
      bvDocManagerPtr()->hasSSgetFilterInputContextReactor(document_, &g_noteSelectionFilter))
      << "whatever the file name, the selection filter watches the drawing";
}

// Records whether the module's selection filter still watches a document the host destroys,
// after message 4.
class FilterAtDestruction : public BvApDocManagerReactor {
public:
  FilterAtDestruction() { bvDocManagerPtr()->addReactor(this); }
  ~FilterAtDestruction() override { bvDocManagerPtr()->removeReactor(this); }
  void documentToBeDestroyed(BvApDocument* document) override {
    watched.push_back(
        bvDocManagerPtr()->hasSSgetFilterInputContextReactor(document, &g_noteSelectionFilter));
  }
  std::vector<bool> watched;
};

TEST_F(ModuleEntryPointTest, AnUnloadedDrawingIsNoLongerWatchedBySelectionFilter) {
  BvApDocument* second = nullptr;
  {
    const BvTranscriptCapture quiet;
    ASSERT_EQ(bvDocManagerPtr()->newDocument(nullptr, &second), Bvad::eOk);
  }
  const FilterAtDestruction witness;
  ASSERT_EQ(bvDocManagerPtr()->closeDocument(second), Bvad::eOk);
  EXPECT_EQ(witness.watched, std::vector<bool>{false});
  EXPECT_TRUE(
      bvDocManagerPtr()->hasSSgetFilterInputContextReactor(document_, &g_noteSelectionFilter))
      << "the other drawing keeps its filter";
}

TEST_F(ModuleEntryPointTest, NotesOfANewerVersionBringTheVersionNoticeOnceAtLoad) {
  const std::wstring file = titledDrawing(
      R"([{"noteType":"QXNoteLine","localId":"1","noteVersion":99,"content":{"layoutname":"Model"}}])");
  MessageAnswers answers;
  const std::string printed = openThroughHost(file);
  EXPECT_NE(printed.find(kLoadingNotes), std::string::npos) << printed;
  const ShownMessageBox notice{kNewerNotesNotice, L"버전 알림", BvUiMessageButtons::Ok};
  EXPECT_EQ(answers.shown, std::vector<ShownMessageBox>{notice});

  answers.shown.clear();
  const BvTranscriptCapture quiet;
  EXPECT_EQ(bvedRunCommand(L"QXNLOAD"), BvEdCommandResult::Ended);
  EXPECT_TRUE(answers.shown.empty()) << "QXNLOAD alone shows no notice";
}

TEST_F(ModuleEntryPointTest, OtherMessagesChangeNothing) {
  for (const int message : {0, 5, 42, -1}) {
    const BvTranscriptCapture transcript;
    EXPECT_EQ(ModuleEntryPoint(message, appId()), 0);
    EXPECT_EQ(transcript.text(), "") << message;
    EXPECT_EQ(moduleCommands().size(), kCommandNames.size());
  }
}

TEST(ModuleResourceScopeTest, SwitchesToTheModuleResourcesAndBack) {
  // Its address serves as a handle that cannot equal the module's. It is only stored and compared,
  // and being static it stays valid throughout.
  static int otherAnchor = 0;
  const auto other = reinterpret_cast<HINSTANCE>(&otherAnchor);
  ASSERT_NE(ModuleResourceHandle(), nullptr);
  bvuiSetCurrentResourceHandle(other);
  {
    const ModuleResourceScope outer;
    EXPECT_EQ(bvuiCurrentResourceHandle(), ModuleResourceHandle());
    {
      // The inner scope finds the module's handle already set and must put back exactly that. Only
      // the end of the outer scope returns to the other handle.
      const ModuleResourceScope inner;
      EXPECT_EQ(bvuiCurrentResourceHandle(), ModuleResourceHandle());
    }
    EXPECT_EQ(bvuiCurrentResourceHandle(), ModuleResourceHandle());
  }
  EXPECT_EQ(bvuiCurrentResourceHandle(), other);
  // The handle is global to the process, so the made-up one is cleared for the tests that follow.
  bvuiSetCurrentResourceHandle(nullptr);
}

}  // namespace
