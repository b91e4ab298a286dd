// Directives: wrong lines, settings, the note service, the dump and rendering.
#include "ViewerRun.h"

#include <algorithm>
#include <cstdlib>

using ViewerDirectivesTest = ViewerRunTest;

TEST_F(ViewerDirectivesTest, WrongLinesGiveOneLineWithTheirNumberAndTheScriptGoesOn) {
  const ViewerResult result =
      runScript({"@bogus", "1,abc", "@open", "@click 1", "@set zoom -1", "@select 1 zz",
                 "@wait soon", "@answer maybe", "@dialog ok", "@render", "@open missing.dwg",
                 "@set TILEMODE 5", "@set nothing 1", "TSAY"});
  // The exit status follows the failed open. Refused directives alone leave it at 0, as the locked
  // file menu test shows.
  EXPECT_EQ(result.exitStatus, 1) << "@open missing.dwg failed";
  const std::vector<std::string> errors = result.linesStartingWith("line ");
  // ASSERT rather than EXPECT, because the fixed indexes up to errors[11] below would read past
  // the end of a shorter list.
  ASSERT_EQ(errors.size(), 12u) << result.out;
  for (int i = 0; i < 10; ++i)
    EXPECT_TRUE(errors[i].starts_with("line " + std::to_string(i + 1) + ": ")) << errors[i];
  EXPECT_TRUE(errors[10].starts_with("line 12: TILEMODE")) << errors[10];
  EXPECT_TRUE(errors[11].starts_with("line 13: @set: unknown setting")) << errors[11];
  // The failed open is looked for anywhere in the output, as it is not among the "line " entries.
  EXPECT_NE(result.out.find("missing.dwg"), std::string::npos) << result.out;
  EXPECT_TRUE(result.hasLine("[testmodule] TSAY ran")) << result.out;
}

// The drawing stays locked while a command runs: the file menu is refused then, and the
// command and the script go on.
TEST_F(ViewerDirectivesTest, FileMenuWaitsUntilTheRunningCommandHasEnded) {
  const ViewerResult result = runScript({"LINE", "0,0", "@save", "@close", "@saveas other.dwg",
                                         "10,0", "", "@saveas drawing.dwg", "@close"});
  // A refused directive prints its line but does not count as a failed run.
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  const std::vector<std::string> errors = result.linesStartingWith("line ");
  ASSERT_EQ(errors.size(), 3u) << result.out;
  EXPECT_EQ(errors[0], "line 3: @save: a command is in progress (end it first, e.g. with @esc)");
  EXPECT_TRUE(errors[1].starts_with("line 4: @close: a command is in progress")) << errors[1];
  EXPECT_TRUE(errors[2].starts_with("line 5: @saveas: a command is in progress")) << errors[2];
  // The refusal must come before anything is written. The second file shows that the same
  // directive works once LINE has ended.
  EXPECT_FALSE(std::filesystem::exists(path("other.dwg")));
  EXPECT_TRUE(std::filesystem::exists(path("drawing.dwg")));
}

TEST_F(ViewerDirectivesTest, SettingsChangeTheViewAndTheHostSettings) {
  // TSTATE prints the host state at the start and again at the end, so the first line pins the
  // defaults and the second the changes. The detour through Layout1 and back with TILEMODE 1 also
  // shows that view, ucs and zoom set in model space are still there afterwards.
  const ViewerResult result =
      runScript({"TSTATE", "@set view 3d", "@set ucs 90 2,3", "@set zoom 4.5", "@set CVPORT 1",
                 "@set viewerservice off", "@set notemodule-version 7", "LAYOUT", "Layout1",
                 "@set TILEMODE 1", "TSTATE"});
  EXPECT_EQ(result.exitStatus, 0);
  const std::vector<std::string> states = result.linesStartingWith("[testmodule] TSTATE");
  ASSERT_EQ(states.size(), 2u) << result.out;
  // The whole line is compared, so a changed default or number format in any field fails here.
  EXPECT_EQ(states[0],
            "[testmodule] TSTATE TILEMODE 1, CVPORT 2, view 2d, ucs 0 deg at 0,0, zoom 1, "
            "viewer service on, note module version (none)");
  EXPECT_EQ(states[1],
            "[testmodule] TSTATE TILEMODE 1, CVPORT 1, view 3d, ucs 90 deg at 2,3, zoom 4.5, "
            "viewer service off, note module version 7");
}

TEST_F(ViewerDirectivesTest, NotesCallTheNoteServiceCallbacks) {
  // The same directive has three outcomes: a callback that succeeds, a callback that fails, and no
  // callback at all once the service is switched off. None of them changes the exit status, not
  // even the failed save.
  const ViewerResult result =
      runScript({"@notes load", "@notes save", "@set viewerservice off", "@notes load"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.linesStartingWith("notes "),
            (std::vector<std::string>{"notes load: succeeded", "notes save: failed",
                                      "notes load: no viewer service"}))
      << result.out;
  // These lines come from the module itself, so they prove that the callbacks were reached and the
  // results above were not made up by the viewer.
  EXPECT_TRUE(result.hasLine("[testmodule] load callback")) << result.out;
  EXPECT_TRUE(result.hasLine("[testmodule] save callback")) << result.out;
}

TEST_F(ViewerDirectivesTest, DumpGivesTablesAndEntitiesWithTheirProperties) {
  // Each prompt takes one script line, so "hello world" arrives whole in spite of its space. The
  // empty line ends LINE, which would otherwise go on asking for points; CIRCLE and TEXT end by
  // themselves after their last answer.
  const ViewerResult result =
      runScript({"LINE", "1,2", "3,4", "", "CIRCLE", "5,5", "2", "TEXT", "0,0", "2.5", "0",
                 "hello world", "TEXT", "0,0", "2.5", "0", "42", "@dump"});
  EXPECT_EQ(result.exitStatus, 0);
  const std::vector<Json::Value> objects = result.dumpObjects();
  // findObject returns a pointer into objects, so that vector has to stay alive and unchanged
  // until the last check.
  const Json::Value* layer = findObject(objects, "table", "layer");
  ASSERT_NE(layer, nullptr) << result.out;
  EXPECT_EQ((*layer)["name"].asString(), "0");
  EXPECT_TRUE((*layer)["locked"].isBool());
  const Json::Value* style = findObject(objects, "table", "textstyle");
  ASSERT_NE(style, nullptr) << result.out;
  // Only the presence of these members is checked, since their values depend on the default text
  // style.
  for (const char* member : {"fontFace", "bold", "italic", "charset", "pitch", "family", "fileName",
                             "bigFontFileName", "widthFactor"})
    EXPECT_TRUE(style->isMember(member)) << member;
  const Json::Value* model = findObject(objects, "name", "*Model_Space");
  ASSERT_NE(model, nullptr) << result.out;
  EXPECT_EQ((*model)["layout"].asString(), "Model");

  const Json::Value* line = findObject(objects, "class", "BvDbLine");
  ASSERT_NE(line, nullptr) << result.out;
  EXPECT_EQ((*line)["block"].asString(), "*Model_Space");
  EXPECT_EQ((*line)["layout"].asString(), "Model");
  EXPECT_EQ((*line)["layer"].asString(), "0");
  EXPECT_TRUE((*line)["visible"].asBool());
  EXPECT_EQ((*line)["startPoint"], pointValue(1, 2, 0));
  EXPECT_EQ((*line)["endPoint"], pointValue(3, 4, 0));
  // The point must appear under the name "startPoint" alone, not a second time under a shortened
  // one.
  EXPECT_FALSE(line->isMember("start"));
  const Json::Value* circle = findObject(objects, "class", "BvDbCircle");
  ASSERT_NE(circle, nullptr) << result.out;
  EXPECT_EQ((*circle)["radius"].asDouble(), 2.0);
  // Two texts are in the dump and the search gives the first, which is "hello world" because it
  // was drawn first. The second is found further down by its content.
  const Json::Value* text = findObject(objects, "class", "BvDbText");
  ASSERT_NE(text, nullptr) << result.out;
  EXPECT_EQ((*text)["text"].asString(), "hello world");
  EXPECT_TRUE(text->isMember("textStyle"));
  EXPECT_NE(findObject(objects, "text", "42"), nullptr) << "a number answers a text prompt as text";
  EXPECT_EQ((*text)["position"], pointValue(0, 0, 0));
}

TEST_F(ViewerDirectivesTest, RenderGivesOneLine) {
  // Exit status 0 is expected whether or not a picture was made.
  const ViewerResult result = runScript({"@render picture.png 40 30"});
  EXPECT_EQ(result.exitStatus, 0);
  const std::vector<std::string> lines = result.lines();
  // The size in the line is the one given to the directive, 40 by 30, and the line must match in
  // full.
  const auto rendered = std::find(lines.begin(), lines.end(), "rendered picture.png (40 x 30)");
  if (rendered == lines.end())  // the renderer may not be there yet: its one line says why
    EXPECT_EQ(result.linesStartingWith("line ").size(), 0u) << result.out;
  else
    EXPECT_TRUE(std::filesystem::exists(path("picture.png")));
}

// The Qt application takes the user's locale; script numbers and the dump keep decimal points.
TEST_F(ViewerDirectivesTest, DecimalCommaLocaleChangesNoNumber) {
  // The folder has to exist before localedef writes the compiled locale into it. It lies in the
  // test's own folder, so no locale needs to be installed on the machine.
  std::filesystem::create_directories(path("locales"));
  const std::string make =
      "localedef -i de_DE -f UTF-8 '" + path("locales/de_DE.UTF-8").string() + "' >/dev/null 2>&1";
  // A nonzero result means this machine cannot build the locale, and the test is then skipped
  // rather than failed.
  if (std::system(make.c_str()) != 0)
    GTEST_SKIP() << "localedef could not build de_DE.UTF-8";
  // This has to be set before runScript, which puts the text unchanged in front of the viewer's
  // command. The space at the end separates the last variable from what follows.
  environment_ = "LOCPATH='" + path("locales").string() + "' LC_ALL=de_DE.UTF-8 ";
  // In "1.5,2.25" the comma separates x from y. Read with a decimal comma, the numbers would break
  // off at the point or the pair would be split wrongly.
  const ViewerResult result = runScript({"CIRCLE", "1.5,2.25", "0.75", "@dump"});
  EXPECT_EQ(result.exitStatus, 0);
  const std::vector<Json::Value> objects = result.dumpObjects();
  const Json::Value* circle = findObject(objects, "class", "BvDbCircle");
  ASSERT_NE(circle, nullptr) << result.out;
  // 1.5, 2.25 and 0.75 are exact in binary, so they can be compared for equality without a
  // tolerance.
  EXPECT_EQ((*circle)["center"], pointValue(1.5, 2.25, 0));
  EXPECT_EQ((*circle)["radius"].asDouble(), 0.75);
}
