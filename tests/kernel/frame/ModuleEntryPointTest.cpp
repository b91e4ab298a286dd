// The module's entry point: commands plugged in and out, drawings prepared when loaded, other
// messages ignored; and the module's resources switched in and back.
#include "FrameTestSupport.h"

#include <frame/ModuleEntryPoint.h>
#include <frame/ModuleGlobals.h>
#include <hooks/NoteSSGetFilterEx.h>
#include <host/ModuleResourceScope.h>

#include <bvad/BvEdCommandProcessor.h>
#include <bvad/BvEdCommandStack.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUiResource.h>

namespace {

// In the order of registration; the tests compare by position, so a new command must be entered
// here at the same place as in the module.
const std::vector<std::wstring> kCommandNames = {
    L"QXNZX",   L"QXNJT",   L"QXNSHX",  L"QXNYUNX", L"QXNJX",   L"QXNTY",   L"QXNWZ",
    L"QXNYINX", L"QXNHIDE", L"QXNSHOW", L"QXNLOAD", L"QXNSAVE", L"QXNEDITT"};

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

// The start and end of the text are checked separately, because what is reported about the text
// style lies between them.
const std::string kEnvironmentStart = "\n주석 환경 초기화중...";
const std::string kEnvironmentEnd = "\n주석 도면층 스타일 생성\n초기화는 주석 환경에서 수행됩니다.";
// A drawing with a file name then loads its notes; this one has no data file.
const std::string kNotesNotLoaded =
    "\n로컬 주석 데이터를 읽고 주석 객체를 생성하는 중입니다. 잠시만 기다려 주십시오…"
    "\n도면 주석 객체는 새로고침 되지 않습니다.";

class ModuleEntryPointTest : public ModuleDocumentTest {};

TEST_F(ModuleEntryPointTest, InitialisationRegistersTheCommandTableInOrder) {
  const std::vector<const BvEdCommand*> commands = moduleCommands();
  // Stops the test on a different count, because the loop below uses the index on both fixed lists
  // as well.
  ASSERT_EQ(commands.size(), kCommandNames.size());
  // The two entries that are not 0 are at positions 8 and 9, which are QXNHIDE and QXNSHOW in
  // kCommandNames.
  const int expectedFlags[] = {0, 0, 0, 0, 0, 0, 0, 0, 0x200000, 0x200000, 0, 0, 0};
  for (std::size_t index = 0; index < commands.size(); ++index) {
    EXPECT_EQ(commands[index]->globalName(), kCommandNames[index]);
    EXPECT_EQ(commands[index]->localName(), kCommandNames[index]);
    EXPECT_EQ(commands[index]->commandFlags(), expectedFlags[index]);
    EXPECT_EQ(commands[index]->functionCode(), -1);
  }
}

TEST_F(ModuleEntryPointTest, UnloadRemovesEveryCommandAtOnce) {
  EXPECT_EQ(ModuleEntryPoint(BvRx::kUnloadAppMsg, appId()), 0);
  EXPECT_TRUE(moduleCommands().empty());
  // Running each name shows that the commands can no longer be reached, beyond being absent from
  // the list.
  for (const std::wstring& name : kCommandNames)
    EXPECT_EQ(bvedRunCommand(name.c_str(), true), BvEdCommandResult::Unknown);
  // Initialising again after an unload must bring back the full table, without doubled or lost
  // entries.
  ASSERT_EQ(ModuleEntryPoint(BvRx::kInitAppMsg, appId()), 0);
  EXPECT_EQ(moduleCommands().size(), kCommandNames.size());
}

TEST_F(ModuleEntryPointTest, LoadedDrawingIsPreparedWithOrWithoutAFileName) {
  TemporaryFolder folder;
  const std::wstring file = (folder.path() / "plan.dwg").wstring();
  // The document is saved, closed and opened again to obtain one that has a file name.
  ASSERT_EQ(bvDocManagerPtr()->saveDocumentAs(document_, file.c_str()), Bvad::eOk);
  BvApDocument* titled = nullptr;
  ASSERT_EQ(bvDocManagerPtr()->closeDocument(document_), Bvad::eOk);
  // Should opening fail, the assertion ends the test with a null document instead of a pointer to
  // the closed one.
  document_ = nullptr;
  ASSERT_EQ(bvDocManagerPtr()->openDocument(file.c_str(), false, &titled), Bvad::eOk);
  document_ = titled;

  // The named drawing comes first because it is already open; the second pass replaces it with a
  // new, unnamed one.
  for (bool withFileName : {true, false}) {
    if (!withFileName) {
      ASSERT_EQ(bvDocManagerPtr()->closeDocument(document_), Bvad::eOk);
      ASSERT_EQ(bvDocManagerPtr()->newDocument(nullptr, &document_), Bvad::eOk);
    }
    const BvTranscriptCapture transcript;
    EXPECT_EQ(ModuleEntryPoint(BvRx::kLoadDwgMsg, appId()), 0);
    EXPECT_EQ(transcript.text().rfind(kEnvironmentStart, 0), 0u) << transcript.text();
    // Both drawings get the full environment, but only the one with a file name goes on to the
    // notes, so its text ends with the extra lines.
    EXPECT_TRUE(transcript.text().ends_with(withFileName ? kEnvironmentEnd + kNotesNotLoaded
                                                         : kEnvironmentEnd))
        << transcript.text();
    EXPECT_FALSE(FindNoteLayer(database()).isNull());
    // Whatever the file name, the selection filter watches the drawing until it is unloaded.
    EXPECT_TRUE(
        bvDocManagerPtr()->hasSSgetFilterInputContextReactor(document_, &g_noteSelectionFilter));
    // Sent inside the loop, so the filter is taken off this drawing before the next pass closes
    // it.
    EXPECT_EQ(ModuleEntryPoint(BvRx::kUnloadDwgMsg, appId()), 0);
    EXPECT_FALSE(
        bvDocManagerPtr()->hasSSgetFilterInputContextReactor(document_, &g_noteSelectionFilter));
  }
}

TEST_F(ModuleEntryPointTest, OtherMessagesChangeNothing) {
  // Each of these values must return 0, print nothing and leave the number of commands as it was.
  for (const int message : {0, 5, 42, -1}) {
    const BvTranscriptCapture transcript;
    EXPECT_EQ(ModuleEntryPoint(message, appId()), 0);
    EXPECT_EQ(transcript.text(), "") << message;
    EXPECT_EQ(moduleCommands().size(), kCommandNames.size());
  }
  // No layer exists, so none of the messages above prepared the drawing.
  EXPECT_TRUE(FindNoteLayer(database()).isNull());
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
