// The command stack and processor: look-up, notifications, document locks, unknown commands.
#include <bvad/BvDbLine.h>
#include <bvad/BvEdCommandProcessor.h>
#include <bvad/BvEdCommandStack.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdView.h>
#include <bvad/BvRxDictionary.h>

#include "EditorTestSupport.h"

#include <stdexcept>

namespace {

// Runs small commands through the command stack and the processor and compares the notifications,
// locks, results and printed text they leave behind. The fixture registers the commands under one
// group and removes that group at the end. A test either queues typed input and runs the loop, or
// calls bvedRunCommand directly. Commands are plain functions without arguments, so they report
// what they saw through the variable observed, which SetUp clears.
constexpr wchar_t kGroup[] = L"EDITOR_TESTS";

// What the test commands saw while they ran.
struct Observed {
  // Starts at -1 because 0 is a real count, that of a document without locks. The same value
  // stands for a run without a document.
  int lockCount = -1;
  BvAp::DocLockMode lockMode = BvAp::kNone;
  BvString commandNames;
};
Observed observed;

// Has to be called from inside a command: the lock and the list of command names are gone once the
// command has returned.
void observe() {
  const BvApDocument* document = bvDocManagerPtr()->curDocument();
  observed = {document != nullptr ? document->lockCount() : -1,
              document != nullptr ? document->lockMode() : BvAp::kNone,
              BvEdView::current().commandNames()};
}

void endingCommand() { observe(); }
void cancellingCommand() {
  // The result of the prompt is ignored on purpose, so whether the command counts as cancelled is
  // decided by the processor, not by this function.
  BvGePoint3d point;
  (void)bvedGetPoint(nullptr, L"\nPoint: ", point);
}
void failingCommand() { throw std::runtime_error("broken"); }
// Starts a second command while this one is still in progress, which gives the tests a nested
// case.
void nestingCommand() { (void)bvedRunCommand(L"tstend"); }

class CommandTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    BvEdCommandStack* stack = bvedCommandStack();
    // The only command whose local name differs from its global one, so that the two look-ups can
    // be told apart.
    ASSERT_EQ(stack->addCommand(kGroup, L"TSTEND", L"TSTLOCAL", 0, endingCommand), Bvad::eOk);
    // The session flag makes this an application command, which runs without a document lock.
    ASSERT_EQ(stack->addCommand(kGroup, L"TSTAPP", L"TSTAPP", kBvEdCommandSession, endingCommand),
              Bvad::eOk);
    ASSERT_EQ(stack->addCommand(kGroup, L"TSTCANCEL", L"TSTCANCEL", 0, cancellingCommand),
              Bvad::eOk);
    ASSERT_EQ(stack->addCommand(kGroup, L"TSTFAIL", L"TSTFAIL", 0, failingCommand), Bvad::eOk);
    ASSERT_EQ(stack->addCommand(kGroup, L"TSTNEST", L"TSTNEST", 0, nestingCommand), Bvad::eOk);
    observed = {};
  }
  void TearDown() override {
    // This also removes commands that a test added to the same group, such as TSTNEW and TSTLEAK.
    EXPECT_EQ(bvedCommandStack()->removeGroup(kGroup), Bvad::eOk);
    EditorTest::TearDown();
  }
};

TEST_F(CommandTest, TheStackIsRegisteredAndFindsNamesIgnoringCase) {
  BvEdCommandStack* stack = bvedCommandStack();
  EXPECT_EQ(bvrxSysRegistry()->at(L"ACRX_REGISTERED_COMMANDS"), stack);
  EXPECT_EQ(bvrxSysRegistry()->at(L"BvEditor"), bvedEditor());
  ASSERT_NE(stack->lookupGlobalCmd(L"tstEnd"), nullptr);
  // Both names lead to the same command object, not to two equal ones.
  EXPECT_EQ(stack->lookupLocalCmd(L"tstlocal"), stack->lookupGlobalCmd(L"TSTEND"));
  EXPECT_EQ(stack->lookupCmd(L"TSTLOCAL"), stack->lookupGlobalCmd(L"TSTEND"));
  EXPECT_EQ(stack->lookupGlobalCmd(L"TSTLOCAL"), nullptr);
  EXPECT_EQ(stack->lookupCmd(L"NOSUCH"), nullptr);
}

TEST_F(CommandTest, AddingChecksItsArguments) {
  BvEdCommandStack* stack = bvedCommandStack();
  BvEdCommand* command = nullptr;
  // Global names are unique across groups and regardless of case: "tstend" in OTHER collides with
  // TSTEND in the test group. The output pointer stays null on failure.
  EXPECT_EQ(stack->addCommand(L"OTHER", L"tstend", L"x", 0, endingCommand, nullptr, -1,
                              BvRxResourceInstance(), &command),
            Bvad::eDuplicateKey);
  EXPECT_EQ(command, nullptr);
  // An empty global name and a missing function are refused alike.
  EXPECT_EQ(stack->addCommand(kGroup, L"", L"X", 0, endingCommand), Bvad::eInvalidInput);
  EXPECT_EQ(stack->addCommand(kGroup, L"X", L"X", 0, nullptr), Bvad::eInvalidInput);
  ASSERT_EQ(stack->addCommand(kGroup, L"TSTNEW", L"TSTNEW", 0, endingCommand, nullptr, -1,
                              BvRxResourceInstance(), &command),
            Bvad::eOk);
  EXPECT_EQ(command, stack->lookupGlobalCmd(L"TSTNEW"));
  EXPECT_EQ(command->groupName(), kGroup);
}

TEST_F(CommandTest, RemovingAGroupRemovesAllItsCommandsButTheHostKeepsItsOwn) {
  BvEdCommandStack* stack = bvedCommandStack();
  ASSERT_EQ(stack->addCommand(L"SECOND", L"TSTA", L"TSTA", 0, endingCommand), Bvad::eOk);
  ASSERT_EQ(stack->addCommand(L"SECOND", L"TSTB", L"TSTB", 0, endingCommand), Bvad::eOk);
  EXPECT_EQ(stack->removeGroup(L"second"), Bvad::eOk);
  EXPECT_EQ(stack->lookupCmd(L"TSTA"), nullptr);
  EXPECT_EQ(stack->lookupCmd(L"TSTB"), nullptr);
  // A group exists only as long as it has commands, so a second removal finds nothing.
  EXPECT_EQ(stack->removeGroup(L"SECOND"), Bvad::eKeyNotFound);
  // The group of the host cannot be removed, and its LINE command is still found afterwards.
  EXPECT_EQ(stack->removeGroup(BvEdCommandStack::kHostGroupName), Bvad::eNotApplicable);
  EXPECT_NE(stack->lookupCmd(L"LINE"), nullptr);
}

TEST_F(CommandTest, NotificationsComeInOrderForEveryOutcome) {
  struct Case {
    const wchar_t* typed;
    std::vector<std::string> expected;
  };
  // Notifications carry the global name whatever was typed, so "tstlocal" reports TSTEND. A nested
  // command starts and ends between the start and the end of the outer one.
  const Case cases[] = {
      {L"TSTEND", {"[editor] commandWillStart TSTEND", "[editor] commandEnded TSTEND"}},
      {L"tstlocal", {"[editor] commandWillStart TSTEND", "[editor] commandEnded TSTEND"}},
      {L"TSTFAIL", {"[editor] commandWillStart TSTFAIL", "[editor] commandFailed TSTFAIL"}},
      {L"TSTNEST",
       {"[editor] commandWillStart TSTNEST", "[editor] commandWillStart TSTEND",
        "[editor] commandEnded TSTEND", "[editor] commandEnded TSTNEST"}},
  };
  std::string printed;
  for (const Case& c : cases) {
    // A new capture for each row keeps the lines of one command out of the comparison for the
    // next.
    BvTranscriptCapture capture;
    input.typed(c.typed);
    runCommandLoop();
    std::vector<std::string> lines;
    std::istringstream text(capture.text());
    // The transcript also holds prompts and messages, so only lines that begin with the editor tag
    // are kept.
    for (std::string line; std::getline(text, line);)
      if (line.rfind("[editor]", 0) == 0)
        lines.push_back(line);
    EXPECT_EQ(lines, c.expected) << bvToUtf8(c.typed);
    // The capture ends with the pass, so its text is saved for the check of the failure message
    // below.
    printed += capture.text();
  }
  EXPECT_NE(printed.find("Command \"TSTFAIL\" failed: broken"), std::string::npos);
}

TEST_F(CommandTest, EscapeAtAPromptCancelsTheCommandButEnterDoesNot) {
  // The first run is answered with Escape and the second with Enter. Enter gives no point either,
  // yet the command ends normally.
  input.typed(L"TSTCANCEL").escape().typed(L"TSTCANCEL").enter();
  runCommandLoop();
  EXPECT_EQ(recorded({"[editor]"}), (std::vector<std::string>{"[editor] commandWillStart TSTCANCEL",
                                                              "[editor] commandCancelled TSTCANCEL",
                                                              "[editor] commandWillStart TSTCANCEL",
                                                              "[editor] commandEnded TSTCANCEL"}));
}

TEST_F(CommandTest, TheEndOfTheInputCancelsTheWaitingCommand) {
  // Nothing is queued to answer the prompt, so the input runs out while the command waits.
  input.typed(L"TSTCANCEL");
  runCommandLoop();
  EXPECT_EQ(recorded({"[editor]"}).back(), "[editor] commandCancelled TSTCANCEL");
}

TEST_F(CommandTest, ModalCommandsLockTheDocumentAndApplicationCommandsDoNot) {
  const BvApDocument* document = bvDocManagerPtr()->curDocument();
  EXPECT_EQ(bvedRunCommand(L"TSTEND"), BvEdCommandResult::Ended);
  // The count of 1 was taken while the command ran. The lock is released on return, as the last
  // check of the test shows.
  EXPECT_EQ(observed.lockCount, 1);
  EXPECT_EQ(observed.lockMode, BvAp::kWrite);
  EXPECT_EQ(bvedRunCommand(L"TSTAPP"), BvEdCommandResult::Ended);
  EXPECT_EQ(observed.lockCount, 0);
  EXPECT_EQ(document->lockCount(), 0);
}

TEST_F(CommandTest, TheViewNamesTheCommandsInProgress) {
  EXPECT_EQ(bvedRunCommand(L"tstlocal"), BvEdCommandResult::Ended);
  EXPECT_EQ(observed.commandNames, L"TSTEND");
  EXPECT_EQ(bvedRunCommand(L"TSTNEST"), BvEdCommandResult::Ended);
  // The names were recorded by the inner command, when both were in progress, with the outer one
  // first.
  EXPECT_EQ(observed.commandNames, L"TSTNEST TSTEND");
  EXPECT_EQ(BvEdView::current().commandNames(), L"");
}

TEST_F(CommandTest, UnknownCommandsPrintOneLineAndTheLoopGoesOn) {
  input.typed(L"NOSUCH").typed(L"TSTEND");
  runCommandLoop();
  EXPECT_NE(transcript().find("\nUnknown command \"NOSUCH\"."), std::string::npos);
  // TSTEND was queued after the unknown name, so its ending proves that the loop went on.
  EXPECT_EQ(recorded({"[editor]"}).back(), "[editor] commandEnded TSTEND");
}

TEST_F(CommandTest, AModalCommandWithoutADrawingDoesNotRun) {
  (void)bvDocManagerPtr()->closeDocument(bvDocManagerPtr()->curDocument());
  // The refusal comes before any notification: the list below has no line for TSTEND. TSTAPP needs
  // no document, and observe() copes with having none.
  EXPECT_EQ(bvedRunCommand(L"TSTEND"), BvEdCommandResult::NoDocument);
  EXPECT_EQ(bvedRunCommand(L"TSTAPP"), BvEdCommandResult::Ended);
  EXPECT_EQ(recorded({"[editor]"}), (std::vector<std::string>{"[editor] beginDocClose (working)",
                                                              "[editor] commandWillStart TSTAPP",
                                                              "[editor] commandEnded TSTAPP"}));
}

TEST_F(CommandTest, ObjectsLeftOpenByACommandAreReported) {
  // Static because a lambda used as a command function cannot capture, yet it can reach a static
  // variable.
  static BvDbObjectId leakedId;
  leakedId = append(new BvDbLine());
  ASSERT_EQ(bvedCommandStack()->addCommand(kGroup, L"TSTLEAK", L"TSTLEAK", 0,
                                           [] {
                                             // This pointer is lost when the command returns, so
                                             // the object stays open with nobody left to close it.
                                             BvDbObject* object = nullptr;
                                             (void)bvdbOpenObject(object, leakedId, BvDb::kForRead);
                                           }),
            Bvad::eOk);
  // The object left open does not change the outcome. The command still counts as ended, and the
  // leak shows up as a programming error that names it.
  EXPECT_EQ(bvedRunCommand(L"TSTLEAK"), BvEdCommandResult::Ended);
  const std::vector<std::string> errors = takeProgrammingErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("TSTLEAK left objects open"), std::string::npos);
  BvDbObject* object = nullptr;
  // Opening for read again is allowed beside the reader left over, and it gives the test a pointer
  // through which both opens can be closed.
  ASSERT_EQ(bvdbOpenObject(object, leakedId, BvDb::kForRead), Bvad::eOk);
  EXPECT_EQ(object->close(), Bvad::eOk);  // the reader of the test
  EXPECT_EQ(object->close(), Bvad::eOk);  // the one the command left open
}

}  // namespace
