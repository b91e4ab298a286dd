// Loading modules: the test module's bookkeeping, modules that do not load, and the order of
// messages from start to exit.
#include "ViewerRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using ViewerModuleTest = ViewerRunTest;

TEST_F(ViewerModuleTest, ModulesThatDoNotLoadGiveOneLineEachAndTheRunGoesOn) {
  // The file exists but is no library, so it passes the file check and fails when it is loaded.
  writeFile("text.qrx", "not a library");
  // runScript already loads the test module ahead of these arguments, so naming it again at the
  // end is a duplicate.
  const ViewerResult result =
      runScript({"TSAY"}, {"--load", "missing.qrx", "--load", QXN_NO_ENTRY_MODULE, "--load",
                           "text.qrx", "--load", QXN_TEST_MODULE});
  EXPECT_EQ(result.exitStatus, 0);
  const std::vector<std::string> failures = result.linesStartingWith("cannot load module ");
  // Six lines from four arguments: the two note modules the viewer looks for by default come
  // first, as the module folder is empty, then the failures in the order of the arguments.
  ASSERT_EQ(failures.size(), 6u) << result.out;
  EXPECT_NE(failures[0].find("modules/QXNoteObject.qrx\": no such file"), std::string::npos)
      << failures[0];
  EXPECT_NE(failures[1].find("modules/QXNoteKernel.qrx\": no such file"), std::string::npos)
      << failures[1];
  EXPECT_EQ(failures[2], "cannot load module \"missing.qrx\": no such file");
  EXPECT_NE(failures[3].find("no entry point bvrxEntryPoint"), std::string::npos) << failures[3];
  EXPECT_TRUE(failures[4].starts_with("cannot load module \"text.qrx\": ")) << failures[4];
  // The duplicate is refused without harm to the copy already loaded, whose command still runs
  // below.
  EXPECT_NE(failures[5].find("already loaded"), std::string::npos) << failures[5];
  EXPECT_TRUE(result.hasLine("[testmodule] TSAY ran")) << result.out;
}

TEST_F(ViewerModuleTest, ModuleIsInitialisedBeforeTheDrawingAndUnloadedAfterItIsClosed) {
  // An empty script leaves just the start and the exit.
  const ViewerResult result = runScript({});
  EXPECT_EQ(result.exitStatus, 0);
  const std::vector<std::string> expected = {
      "message 1: locked yes, unlocked yes, MDI aware yes, API version 1",
      "documentCreateStarted (untitled)",
      "documentCreated (untitled)",
      "message 3 (untitled)",
      "beginDocClose (untitled)",
      "message 4 (untitled)",
      "documentToBeDestroyed (untitled)",
      "documentDestroyed (untitled)",
      "message 2",
  };
  // The full list is compared, so an additional, missing or reordered message fails the test.
  // Message 1 comes before any document exists and message 2 after the last one is destroyed.
  EXPECT_EQ(result.moduleLines(), expected) << result.out;
}

// The note module is loaded from the module folder; an entity of its classes made by another
// module through the class tree dumps its filed properties under their getter names.
TEST_F(ViewerModuleTest, NoteClassesExistOnceAndNotesDumpTheirProperties) {
  // The copy must be in place before the viewer starts, under the file name the viewer looks for.
  // The fresh folder holds no file of that name, which copy_file would refuse to overwrite.
  std::filesystem::copy_file(QXN_NOTE_MODULE, path("modules/QXNoteObject.qrx"));
  // TMAKE asks for a class name and the next script line answers it. The test module makes the
  // entity, so the class has to be found through the shared class tree.
  const ViewerResult result = runScript({"TMAKE", "QXNoteLine", "TMAKE", "QXNoteText", "@dump"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.linesStartingWith("cannot load module ").size(), 1u)
      << result.out;  // only the kernel
  const std::vector<Json::Value> objects = result.dumpObjects();
  const Json::Value* line = findObject(objects, "class", "QXNoteLine");
  const Json::Value* text = findObject(objects, "class", "QXNoteText");
  ASSERT_NE(line, nullptr) << result.out;
  ASSERT_NE(text, nullptr) << result.out;
  for (const char* member :
       {"id", "userId", "textColorIndex", "hatchColorIndex", "textSize", "lineWeight",
        "drawBackground", "objectVersion", "versionStatus", "textStyle", "startPoint", "endPoint"})
    EXPECT_TRUE(line->isMember(member)) << member << " in " << result.out;
  // The text entity is checked only for the members that the line entity is not asked for.
  for (const char* member : {"text", "textPosition", "rotation"})
    EXPECT_TRUE(text->isMember(member)) << member << " in " << result.out;
  EXPECT_EQ((*line)["block"].asString(), "*Model_Space");
}

// Messages go to the modules in load order; at exit message 2 goes in reverse order.
TEST_F(ViewerModuleTest, ModulesGetMessagesInLoadOrderAndUnloadInReverse) {
  // "@new" adds a second document, so messages 3 and 4 each go round twice. The test module counts
  // as loaded first, because runViewer puts it before the given arguments.
  const ViewerResult result = runScript({"@new"}, {"--load", QXN_ECHO_MODULE});
  EXPECT_EQ(result.exitStatus, 0);
  std::vector<std::string> messages;
  for (const std::string& line : result.lines()) {
    // The prefix is 15 characters long, so the rest is the message number.
    if (line.starts_with("[echo] message "))
      messages.push_back("echo " + line.substr(15));
    else if (line.starts_with("[testmodule] message "))
      messages.push_back("test " + line.substr(21, 1));
  }
  const std::vector<std::string> expected = {"test 1", "echo 1", "test 3", "echo 3",
                                             "test 3", "echo 3", "test 4", "echo 4",
                                             "test 4", "echo 4", "echo 2", "test 2"};
  EXPECT_EQ(messages, expected) << result.out;
}

TEST_F(ViewerModuleTest, RenderWithoutScriptOpensRendersAndExits) {
  // The first run only makes the drawing. Both runs share the test's folder, so the second one
  // finds it.
  ASSERT_EQ(runScript({"@saveas drawing.dwg"}).exitStatus, 0);
  // No size is given, so the picture has the default size named in the expected line.
  const ViewerResult result = runViewer({"--render", "picture.png", "drawing.dwg"});
  const std::vector<std::string> lines = result.lines();
  const bool rendered =
      std::find(lines.begin(), lines.end(), "rendered picture.png (1600 x 1200)") != lines.end();
  // Rendering may or may not be available, but exit status, output line and file must agree: 0
  // with a picture, 1 without one.
  EXPECT_EQ(result.exitStatus, rendered ? 0 : 1) << result.out;
  EXPECT_EQ(std::filesystem::exists(path("picture.png")), rendered);
  // The module must be unloaded properly even when rendering failed.
  EXPECT_EQ(result.moduleLines().back(), "message 2") << result.out;
}

// A module that refuses message 1 is unloaded again; an exception from an entry point gives one
// line and the viewer goes on.
TEST_F(ViewerModuleTest, RefusedInitialisationAndExceptionsFromEntryPoints) {
  // The variable makes the echo module refuse its start, and the test module beside it is not
  // affected.
  environment_ = "VIEWER_ECHO_REFUSE=1 ";
  ViewerResult result = runScript({"TSAY"}, {"--load", QXN_ECHO_MODULE});
  EXPECT_EQ(result.exitStatus, 0);
  // Message 1 is all it gets: a refused module receives neither document messages nor message 2.
  EXPECT_EQ(result.linesStartingWith("[echo] "), std::vector<std::string>{"[echo] message 1"})
      << result.out;
  const std::vector<std::string> refused =
      result.linesStartingWith("cannot load module \"" + std::string(QXN_ECHO_MODULE));
  ASSERT_EQ(refused.size(), 1u) << result.out;
  EXPECT_NE(refused[0].find("initialisation refused (entry point answered 1)"), std::string::npos)
      << refused[0];

  // The assignment replaces the earlier variable, so the module now starts normally and throws at
  // message 3 instead.
  environment_ = "VIEWER_ECHO_THROW=3 ";
  result = runScript({"TSAY"}, {"--load", QXN_ECHO_MODULE});
  EXPECT_EQ(result.exitStatus, 0);
  // The single line shows that the exception was caught and reported once. The two checks at the
  // end show that later commands run and that the module which threw still gets message 2 at exit.
  EXPECT_EQ(result.linesStartingWith("module \"").size(), 1u) << result.out;
  EXPECT_NE(result.out.find("message 3 ended in an exception: echo module fails on purpose"),
            std::string::npos)
      << result.out;
  EXPECT_TRUE(result.hasLine("[testmodule] TSAY ran")) << result.out;
  EXPECT_TRUE(result.hasLine("[echo] message 2")) << result.out;
}
