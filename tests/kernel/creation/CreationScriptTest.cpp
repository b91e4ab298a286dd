// Creating notes in the real viewer: scripts click, drag, answer the text dialog and set the
// note property panel; the dump shows what was created.
#include "FrameTestSupport.h"
#include "ProcessOutput.h"
#include "ViewerScriptRun.h"

#include <drawing/NoteResourceNames.h>

#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvUtf8.h>

#include <json/value.h>
#include <json/writer.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace {

// Each test sends one script to the viewer and judges the run mainly by the text it printed. run
// joins script lines and passes them to runText, which stores the text in output_; notes,
// linesStartingWith and count then read that member, so they need a run before them and see only
// the latest one. Geometry and properties are taken from the objects of @dump, while panel states,
// prompts and notices are matched as printed text.
const std::string kViewportNotice =
    "[message 버전 알림] \\n시구 가 활성화 되 었 을 때, 주석 명령 을 "
    "사용 할 수 없습니다.";
const std::string k3dNotice = "[message 버전 알림] 3D모드에서는 주석 생성 미지원";

class CreationScriptTest : public ::testing::Test {
protected:
  // Runs the viewer on the lines of the script text (and drawing, when given); what it printed.
  std::string runText(const std::string& script, const std::filesystem::path& drawing = {}) {
    output_ = viewer_.run(script, drawing);
    // Every run is checked for objects left open, whatever else its test looks at. The check is
    // not fatal, so the output is still returned for the test's own comparisons.
    EXPECT_EQ(output_.find("left objects open"), std::string::npos) << output_;
    return output_;
  }

  // Runs the viewer on the script lines (and drawing, when given); what it printed.
  std::string run(const std::vector<std::string>& lines,
                  const std::filesystem::path& drawing = {}) {
    std::string script;
    for (const std::string& line : lines)
      script += line + "\n";
    return runText(script, drawing);
  }

  // The notes of every dump, in the order printed.
  std::vector<Json::Value> notes() const {
    // The output is parsed again at each call, so the objects can be moved out of the result.
    // Those whose class does not begin with QXNote are dropped.
    std::vector<Json::Value> found;
    for (Json::Value& object : DumpedObjects(output_))
      if (object["class"].asString().starts_with("QXNote"))
        found.push_back(std::move(object));
    return found;
  }

  // Only the start of a line is compared, so text that follows a prompt on the same line is not
  // found.
  std::vector<std::string> linesStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    std::istringstream lines(output_);
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with(prefix))
        found.push_back(line);
    return found;
  }

  // Counts occurrences that do not overlap. The search moves on by the length of text, so text
  // must not be empty.
  std::size_t count(const std::string& text) const {
    std::size_t found = 0;
    for (std::size_t at = output_.find(text); at != std::string::npos;
         at = output_.find(text, at + text.size()))
      ++found;
    return found;
  }

  // Declared before viewer_, which takes this folder's path when it is constructed; the folder is
  // also removed after viewer_ is destroyed.
  TemporaryFolder folder_;
  ViewerScriptRun viewer_{QXN_VIEWER_PROGRAM, QXN_MODULE_DIR, folder_.path()};
  std::string output_;
};

// All three coordinates are stored as reals, because Json::Value compares the type as well as the
// value and an integer 0 would not equal 0.0.
Json::Value point(double x, double y) {
  Json::Value value(Json::arrayValue);
  value.append(x);
  value.append(y);
  value.append(0.0);
  return value;
}

// For values that went through roots or trigonometry, where an exact comparison would fail on
// rounding. Only x and y are compared. The fatal check leaves this helper alone, and the calling
// test goes on.
void expectNear(const Json::Value& actual, double x, double y, double tolerance = 1e-6) {
  ASSERT_TRUE(actual.isArray()) << actual.toStyledString();
  EXPECT_NEAR(actual[0].asDouble(), x, tolerance) << actual.toStyledString();
  EXPECT_NEAR(actual[1].asDouble(), y, tolerance) << actual.toStyledString();
}

TEST_F(CreationScriptTest, OneNoteOfEachKindWithItsGeometryAndProperties) {
  // The commands stand in the order of the expected rows below. Each makes one note and then gets
  // Escape, since a command would otherwise ask for the next note.
  run({"QXNZX",
       "@panel color 3",
       "0,0",
       "@move 50,10",
       "@click 100,20",
       "@esc",
       "QXNJT",
       "0,50",
       "@click 100,50",
       "@esc",
       "QXNJX",
       "@panel background on",
       "@panel backgroundcolor 5",
       "10,100",
       "@move 40,120",
       "@click 80,160",
       "@esc",
       "QXNTY",
       "@panel linetype DASHED",
       "@panel lineweight 0.5",
       "100,100",
       "@click 160,140",
       "@esc",
       "QXNSHX",
       "@press 200,0",
       "@move 210,5",
       "@move 220,0",
       "@release 220,0",
       "@esc",
       "QXNYUNX",
       "@press 300,0",
       "@move 400,0",
       "@move 330,100",
       "@release 330,30",
       "@esc",
       "QXNWZ",
       "@panel textcolor 1",
       "0,200",
       "@dialog ok hello",
       "@esc",
       "QXNYINX",
       "100,200",
       "@move 150,250",
       "@click 150,250",
       "@dialog ok leader",
       "@esc",
       "@dump"});
  const std::vector<Json::Value> made = notes();
  // Fatal, because the loop below uses the index of a made note to read the eight expected rows.
  ASSERT_EQ(made.size(), 8u) << output_;

  struct Expected {
    const char* noteClass;
    std::vector<std::pair<const char*, Json::Value>> members;
  };
  const std::string noteStyle = bvToUtf8(kNoteTextStyleName);
  // A row lists only the members worth checking for that kind; others are not compared. The
  // cloud's row is empty because its points carry rounding and are compared with a tolerance after
  // the loop.
  const Expected expected[] = {
      {"QXNoteLine", {{"startPoint", point(0, 0)}, {"endPoint", point(100, 20)}, {"color", 3}}},
      {"QXNoteArrow",
       {{"startPoint", point(0, 50)}, {"endPoint", point(100, 50)}, {"arrowSize", 22.5}}},
      {"QXNoteRect",
       {{"point1", point(10, 100)},
        {"point2", point(80, 160)},
        {"rotation", 0.0},
        {"drawBackground", true},
        {"hatchColorIndex", 5}}},
      {"QXNoteEllipse",
       {{"point1", point(100, 100)},
        {"point2", point(160, 140)},
        {"linetype", "DASHED"},
        {"lineWeight", 0.5},
        {"drawBackground", false}}},
      {"QXNoteHandDrawLine",
       {{"points",
         [] {
           // The press at 200,0 and the moves to 210,5 and 220,0 give three points; the release
           // repeats the last position and adds none.
           Json::Value points(Json::arrayValue);
           for (const double x : {200.0, 210.0, 220.0})
             points.append(point(x, x == 210.0 ? 5 : 0));
           return points;
         }()},
        {"closed", false}}},
      {"QXNoteCloudLine", {}},
      {"QXNoteText",
       {{"text", "hello"},
        {"textPosition", point(0, 200)},
        {"textSize", 15.0},
        {"textColorIndex", 1},
        {"textStyle", noteStyle}}},
      {"QXNoteLeader",
       {{"text", "leader"},
        {"leaderPoint", point(100, 200)},
        {"textPosition", point(150, 250)},
        {"textSize", 15.0},
        {"textStyle", noteStyle}}},
  };
  for (std::size_t index = 0; index < made.size(); ++index) {
    const Json::Value& note = made[index];
    SCOPED_TRACE(note.toStyledString());
    EXPECT_EQ(note["class"].asString(), expected[index].noteClass);
    // The drawing starts without notes, so the IDs count from 1 in the order of creation.
    EXPECT_EQ(note["id"].asString(), std::to_string(index + 1));
    EXPECT_EQ(note["layer"].asString(), bvToUtf8(kNoteLayerName));
    EXPECT_TRUE(note["visible"].asBool());
    for (const auto& [member, value] : expected[index].members)
      EXPECT_EQ(note[member], value) << member;
  }
  // The cloud: one point 30 units (30 pixels at zoom 1) along each sample's direction, and one
  // more towards the start, which lies within two segment lengths: closed.
  const Json::Value& cloud = made[5]["points"];
  // The stroke ends at (330,30), about 42.4 from its start at (300,0) and so under the limit of
  // 60. The fourth point goes 30 back towards the start, to about (308.8, 8.8).
  ASSERT_EQ(cloud.size(), 4u) << cloud.toStyledString();
  expectNear(cloud[1], 330, 0);
  expectNear(cloud[2], 330, 30);
  expectNear(cloud[3], 330 - 30 / std::sqrt(2.0), 30 - 30 / std::sqrt(2.0));
  EXPECT_TRUE(made[5]["closed"].asBool());
}

TEST_F(CreationScriptTest, ThePanelShowsTheTypesRememberedValuesAndTheNoteTakesOnlyItsCategories) {
  run({"@panel color 3",  // no panel shown at the command prompt
       "QXNJX", "@panel color 3", "@panel lineweight 0.5", "@panel color 300",
       "@panel background on", "@panel backgroundcolor 3", "0,0", "@click 10,10",
       "@esc",  // the second rectangle's panel showed what the first one received
       "QXNZX", "@esc",
       // A text note takes its text colour and background from the panel, nothing else.
       "QXNWZ", "@panel color 5", "@panel lineweight 7", "@panel textcolor 1",
       "@panel linetype DASHED", "20,20", "@dialog ok abc", "@esc", "@dump",
       // The remembered records outlive the drawing.
       "@new", "QXNJX", "@esc"});
  const std::vector<std::string> expectedPanel = {
      "[panel] show 15 linetype=Continuous lineweight=2 color=240 background=off "
      "backgroundcolor=7",
      "[panel] hide",
      "[panel] show 15 linetype=Continuous lineweight=0.5 color=3 background=on "
      "backgroundcolor=3",
      "[panel] hide",
      "[panel] show 7 linetype=Continuous lineweight=2 color=240",
      "[panel] hide",
      "[panel] show 24 background=off backgroundcolor=7 textcolor=255",
      "[panel] hide",
      "[panel] show 24 background=off backgroundcolor=7 textcolor=1",
      "[panel] hide",
      "[panel] show 15 linetype=Continuous lineweight=0.5 color=3 background=on "
      "backgroundcolor=3",
      "[panel] hide",
  };
  EXPECT_EQ(linesStartingWith("[panel]"), expectedPanel) << output_;
  EXPECT_EQ(count("the note property panel is not shown"), 1u) << output_;
  EXPECT_EQ(count("@panel: the panel cannot take color \"300\""), 1u) << output_;

  const std::vector<Json::Value> made = notes();
  ASSERT_EQ(made.size(), 2u) << output_;
  EXPECT_EQ(made[0]["color"], 3);
  EXPECT_EQ(made[0]["lineWeight"], 0.5);
  EXPECT_EQ(made[0]["hatchColorIndex"], 3);
  const Json::Value& text = made[1];
  EXPECT_EQ(text["class"], "QXNoteText");
  EXPECT_EQ(text["color"], 240);
  EXPECT_EQ(text["lineWeight"], 2.0);
  EXPECT_EQ(text["linetype"], "Continuous");
  EXPECT_EQ(text["textColorIndex"], 1);
  // The rectangle's background colour stays with rectangles.
  EXPECT_EQ(text["drawBackground"], false);
  EXPECT_EQ(text["hatchColorIndex"], 7);
}

TEST_F(CreationScriptTest, WithoutTheViewerServiceThereIsNoPanelAndNotesGetTheDefaults) {
  run({"@set viewerservice off", "QXNJX", "@panel color 3", "0,0", "@click 10,10", "@esc",
       "@dump"});
  // The command runs to its end without a panel, so the colour 3 has nowhere to go and the
  // rectangle gets 240.
  EXPECT_TRUE(linesStartingWith("[panel]").empty()) << output_;
  EXPECT_EQ(count("the note property panel is not shown"), 1u) << output_;
  const std::vector<Json::Value> made = notes();
  ASSERT_EQ(made.size(), 1u) << output_;
  EXPECT_EQ(made[0]["color"], 240);
  EXPECT_EQ(made[0]["linetype"], "Continuous");
  EXPECT_EQ(made[0]["lineWeight"], 2.0);
  EXPECT_EQ(made[0]["drawBackground"], false);
}

TEST_F(CreationScriptTest, A3dViewAndAFloatingViewportRefuseWithTheirNotices) {
  // Each refusal has one cause: first the 3d view with CVPORT 1, then CVPORT 2 with the view back
  // at 2d. The two later line commands succeed, and each shows the panel for its note and again
  // for the one that is escaped, which gives four shows.
  run({"@set view 3d",
       "@set TILEMODE 0",
       "@set CVPORT 1",
       "QXNZX",
       "0,0",
       "@set view 2d",
       "@set CVPORT 2",
       "QXNJX",
       "0,0",
       "@set CVPORT 1",
       "QXNZX",
       "0,0",
       "@click 5,5",
       "@esc",
       "@set TILEMODE 1",
       "QXNZX",
       "0,0",
       "@click 5,5",
       "@esc",
       "@dump"});
  EXPECT_EQ(count(k3dNotice + "\n"), 1u) << output_;
  // The notice is matched as a single line: the break inside it is printed as a backslash and an
  // n.
  EXPECT_EQ(count(kViewportNotice + "\n"), 1u) << output_;
  // A refused command shows no panel and asks for nothing.
  EXPECT_EQ(count("[panel] show"), 4u) << output_;
  const std::vector<Json::Value> made = notes();
  ASSERT_EQ(made.size(), 2u) << output_;
  // One note was made with TILEMODE 0 and one with TILEMODE 1. Together with the loop below, this
  // requires exactly one on Layout1 and one on Model.
  EXPECT_NE(made[0]["layout"], made[1]["layout"]);
  for (const Json::Value& note : made)
    EXPECT_TRUE(note["layout"] == "Model" || note["layout"] == "Layout1") << note["layout"];
}

TEST_F(CreationScriptTest, EscapeAtAnyPromptOrDragLeavesNoNote) {
  run({// at the first prompt
       "QXNZX", "@esc", "QXNJT", "@esc", "QXNSHX", "@esc", "QXNYUNX", "@esc", "QXNJX", "@esc",
       "QXNTY", "@esc", "QXNWZ", "@esc", "QXNYINX", "@esc",
       // while dragging
       "QXNZX", "0,0", "@move 5,5", "@esc", "QXNJT", "0,0", "@move 5,5", "@esc", "QXNJX", "0,0",
       "@move 5,5", "@esc", "QXNTY", "0,0", "@move 5,5", "@esc", "QXNYINX", "0,0", "@move 5,5",
       "@esc", "QXNSHX", "@press 0,0", "@move 5,5", "@move 10,0", "@esc", "QXNYUNX", "@press 0,0",
       "@move 50,0", "@move 50,50", "@esc", "@release 50,50",
       // text: a cancelled dialog asks for the next point; Escape there ends the command
       "QXNWZ", "0,0", "@dialog cancel", "@esc", "@dump"});
  EXPECT_TRUE(notes().empty()) << output_;
  // Every prompt, exactly, with the line echoed after it.
  for (const char* prompt :
       {"\n시작점 지정: @esc", "\n첫 번째 모서리 점을 지정합니다: @esc",
        "\n마우스 좌측 버튼을 누른 상태로 그리기를 시작합니다:@esc", "\n문자 삽입점 지정: @esc",
        "\n끝점 선택: @move 5,5", "\n다른 모서리 점을 지정합니다:  @move 5,5",
        "\n문자 삽입점 지정: @move 5,5",
        "\n마우스 좌측 버튼을 놓으면 그리기를 완료됩니다:@move 5,5"})
    EXPECT_NE(output_.find(prompt), std::string::npos) << prompt << "\n" << output_;
  // Eight commands are escaped at their first prompt and seven while dragging, and the text
  // command asks twice, before and after the cancelled dialog: 8 + 7 + 2 = 17.
  EXPECT_EQ(count("[panel] show"), 17u) << output_;
  // Escape must take the panel down as well, or one would stay up after its command.
  EXPECT_EQ(count("[panel] show"), count("[panel] hide")) << output_;
}

TEST_F(CreationScriptTest, TextDialogRetriesAndALeaderKeepsAnEmptyText) {
  run({"QXNWZ", "0,0", "@dialog cancel", "0,10", "@dialog ok", "0,20", "@dialog ok  ", "0,30",
       "@dialog ok \\n", "@esc", "QXNYINX", "50,0", "@click 60,10", "@dialog cancel", "50,20",
       "@click 60,30", "@dialog ok", "@esc", "@dump"});
  const std::vector<Json::Value> made = notes();
  // Of the four text answers, the cancelled and the empty one make no note. Of the two leaders,
  // the cancelled one makes none and the empty one is kept, so 2 + 1 notes remain.
  ASSERT_EQ(made.size(), 3u) << output_;
  // Blanks alone and a line break alone count as a text.
  EXPECT_EQ(made[0]["text"].asString().find_first_not_of(' '), std::string::npos);
  // An empty string would also pass the search for a character other than a blank, so this line is
  // what proves the blanks were kept.
  EXPECT_FALSE(made[0]["text"].asString().empty());
  expectNear(made[0]["textPosition"], 0, 20);
  // The script writes the break as a backslash and an n, and the note holds it as a carriage
  // return and a line feed.
  EXPECT_EQ(made[1]["text"], "\r\n");
  EXPECT_EQ(made[2]["class"], "QXNoteLeader");
  EXPECT_EQ(made[2]["text"], "");
  expectNear(made[2]["leaderPoint"], 50, 20);
  expectNear(made[2]["textPosition"], 60, 30);
  // The text command asks for four points and a fifth time for the one that is escaped; the leader
  // command prints the same prompt while each of its two leaders is dragged.
  EXPECT_EQ(count("\n문자 삽입점 지정: "), 5u + 2u) << output_;
}

TEST_F(CreationScriptTest, ABoxEndingAtTheOriginHasItsSizeAndABoxOfNoSizeIsNotMade) {
  // The other corner at the world origin, typed or clicked with no move first; then a second
  // corner on the first makes no note, and the next first corner is asked.
  run({"QXNJX", "10,20", "0,0", "30,30", "30,30", "40,40", "@click 0,0", "@esc", "QXNTY", "-5,8",
       "@click 0,0", "7,7", "@move 9,9", "@click 7,7", "@esc", "@dump"});
  const std::vector<Json::Value> made = notes();
  ASSERT_EQ(made.size(), 3u) << output_;
  const struct {
    const char* noteClass;
    double x, y;
  } expected[] = {{"QXNoteRect", 10, 20}, {"QXNoteRect", 40, 40}, {"QXNoteEllipse", -5, 8}};
  for (std::size_t index = 0; index < made.size(); ++index) {
    SCOPED_TRACE(made[index].toStyledString());
    EXPECT_EQ(made[index]["class"], expected[index].noteClass);
    expectNear(made[index]["point1"], expected[index].x, expected[index].y);
    expectNear(made[index]["point2"], 0, 0);
  }
  EXPECT_EQ(count("\n첫 번째 모서리 점을 지정합니다: "), 4u + 3u) << output_;
}

TEST_F(CreationScriptTest, TheTextDialogTakesAtMostItsLimitAndConfirmsWithCtrlEnter) {
  // Past the limit the text is refused and the dialog, given nothing more, closes; a line
  // break counts two.
  const std::string atLimit(65536, 'x');
  run({"QXNWZ", "0,0", "@dialog ok " + atLimit + "y", "0,10", "@dialog ok " + atLimit, "0,20",
       "@dialog ok \\n" + atLimit.substr(1), "0,30", "@dialog type 1005 abc",
       "@dialog key ctrl+return", "@esc", "@dump"});
  const std::vector<Json::Value> made = notes();
  ASSERT_EQ(made.size(), 2u) << output_.substr(0, 3000);
  EXPECT_TRUE(made[0]["text"].asString() == atLimit);
  expectNear(made[0]["textPosition"], 0, 10);
  EXPECT_EQ(made[1]["text"], "abc");
  EXPECT_EQ(count("\nThe text is too long: this box takes at most 65536 characters.\n"), 2u)
      << output_.substr(0, 3000);
}

TEST_F(CreationScriptTest, TextHeightAndRotationFollowTheViewAndTheUcs) {
  run({"@set zoom 3", "QXNWZ", "0,0", "@dialog ok a", "@esc", "@set zoom 1", "@set ucs 30", "QXNWZ",
       "0,0", "@dialog ok b", "@esc", "QXNJX", "10,0", "@click 40,40", "@esc", "@dump"});
  const std::vector<Json::Value> made = notes();
  ASSERT_EQ(made.size(), 3u) << output_;
  // The text height is 15 divided by the zoom: 15 / 3 = 5 here, and 15 for the second note at zoom
  // 1.
  EXPECT_NEAR(made[0]["textSize"].asDouble(), 5.0, 1e-9);
  EXPECT_NEAR(made[0]["rotation"].asDouble(), 0.0, 1e-9);
  EXPECT_NEAR(made[1]["textSize"].asDouble(), 15.0, 1e-9);
  // The UCS is turned by 30 degrees, and the notes hold their rotation in radians.
  const double thirty = M_PI / 6;
  EXPECT_NEAR(made[1]["rotation"].asDouble(), thirty, 1e-9);
  EXPECT_NEAR(made[2]["rotation"].asDouble(), thirty, 1e-9);
  // The first corner is picked in user coordinates and kept in world coordinates; the dragged
  // one comes from the host's jig in world coordinates already.
  expectNear(made[2]["point1"], 10 * std::cos(thirty), 10 * std::sin(thirty));
}

TEST_F(CreationScriptTest, FreeHandSpacingIsOneDrawingUnitAtAnyZoom) {
  // From 0, the move to 0.5 is too near, 1 is taken, 1.9 is only 0.9 further and is dropped, and
  // 2.5 and the return to 0 are taken. Were the spacing divided by the zoom of 10, 0.5 and 1.9
  // would count too.
  run({"@set zoom 10", "QXNSHX", "@press 0,0", "@move 0.5,0", "@move 1,0", "@move 1.9,0",
       "@move 2.5,0", "@move 0,0", "@release 0,0",
       // two points only: no note, and the command ends
       "@press 10,10", "@move 12,10", "@release 12,10", "QXNZX", "@esc", "@dump"});
  const std::vector<Json::Value> made = notes();
  ASSERT_EQ(made.size(), 1u) << output_;
  Json::Value points(Json::arrayValue);
  for (const double x : {0.0, 1.0, 2.5, 0.0})
    points.append(point(x, 0));
  EXPECT_EQ(made[0]["points"], points);
  // Ending on its start point leaves a free-hand note open.
  EXPECT_FALSE(made[0]["closed"].asBool());
  // The name is echoed after the command prompt only if the short stroke really ended the
  // free-hand command.
  EXPECT_EQ(count("Command: QXNZX"), 1u) << output_;
}

TEST_F(CreationScriptTest, ACloudClosesWithinTwoSegmentLengthsOfItsStart) {
  // Segment length 30 at zoom 1. Each stroke starts at x0 and ends (the release sample adds
  // nothing) 1.5, 0.5 and 3 segment lengths from its start.
  run({"QXNYUNX",
       // (30,0), then 30 along (0.125, 0.9922): the end lies 45 from the start
       "@press 0,0", "@move 40,0", "@move 42.5,99.2157", "@release 33.75,29.7647",
       // (30,0), then 30 along (-0.875, 0.4841): the end lies 15 from the start
       "@press 200,0", "@move 240,0", "@move 142.5,48.4123", "@release 203.75,14.5237",
       // a straight stroke three segments long
       "@press 400,0", "@move 440,0", "@move 440,0", "@move 1000,0", "@release 490,0", "@esc",
       // at zoom 2 the segments are 15 units, and a fast move adds only one point
       "@set zoom 2", "QXNYUNX", "@press 0,300", "@move 100,300", "@move 100,300",
       "@release 30,300", "@esc", "@dump"});
  const std::vector<Json::Value> made = notes();
  ASSERT_EQ(made.size(), 4u) << output_;
  // The end lies 45 from the start, between one and two segment lengths, so one point is added:
  // two thirds of the way back, at about (11.25, 9.92).
  const Json::Value& near = made[0]["points"];
  ASSERT_EQ(near.size(), 4u) << near.toStyledString();
  // The added point lies one segment from the last one towards the start.
  const double lastX = 33.75, lastY = 29.7647;
  const double gap = std::hypot(lastX, lastY);
  // The wider tolerance allows for the script's coordinates, which are rounded to four decimals.
  expectNear(near[3], lastX - 30 * lastX / gap, lastY - 30 * lastY / gap, 1e-4);
  EXPECT_TRUE(made[0]["closed"].asBool());
  // At 15 from the start, less than one segment, the cloud closes without an added point.
  EXPECT_EQ(made[1]["points"].size(), 3u);
  EXPECT_TRUE(made[1]["closed"].asBool());
  // The end is 90 from the start, beyond the limit of 60, so the cloud stays open and its last
  // point is the stroke's own end.
  const Json::Value& far = made[2]["points"];
  ASSERT_EQ(far.size(), 4u) << far.toStyledString();
  expectNear(far[3], 490, 0);
  EXPECT_FALSE(made[2]["closed"].asBool());
  Json::Value zoomed(Json::arrayValue);
  for (const double x : {0.0, 15.0, 30.0})
    zoomed.append(point(x, 300));
  EXPECT_EQ(made[3]["points"], zoomed);
  // The end lies exactly two lengths of 15 from the start, and the cloud stays open: the limit
  // itself is not within it.
  EXPECT_FALSE(made[3]["closed"].asBool());
}

TEST_F(CreationScriptTest, ANoteAppendedWhileNotesAreHiddenIsInvisibleOnALockedNoteLayer) {
  const std::filesystem::path drawing = folder_.path() / "locked.dwg";
  {
    BvDbDatabase database;
    bvdbHostApplicationServices()->setWorkingDatabase(&database);
    PrepareNoteEnvironmentQuietly();
    SetLayerLocked(FindNoteLayer(database), true);
    // Reset before the fatal check below, so that a failed save does not leave the services
    // pointing at a database that has gone out of scope.
    bvdbHostApplicationServices()->setWorkingDatabase(nullptr);
    ASSERT_EQ(database.saveAs(drawing.wstring().c_str()), Bvad::eOk);
  }
  // Notes are hidden between the first line's two points and shown again before the second line
  // begins, so only the first is appended while they are hidden.
  run({"QXNZX", "0,0", "@set noteshidden on", "@click 10,0", "@set noteshidden off", "0,10",
       "@click 10,10", "@esc", "@dump"},
      drawing);
  const std::vector<Json::Value> made = notes();
  ASSERT_EQ(made.size(), 2u) << output_;
  EXPECT_FALSE(made[0]["visible"].asBool());
  EXPECT_TRUE(made[1]["visible"].asBool());
  // The layer is still locked in the dump, although two notes were added to it.
  EXPECT_NE(output_.find("\"locked\":true,\"name\":\"" + bvToUtf8(kNoteLayerName) + "\""),
            std::string::npos)
      << output_;
}

// How many pixels of a picture are near black.
int blackPixelsOf(const std::filesystem::path& png) {
  const QImage image = QImage(QString::fromStdString(png.string()));
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      count += std::max({pixel.red(), pixel.green(), pixel.blue()}) < 80 ? 1 : 0;
    }
  return count;
}

TEST_F(CreationScriptTest, DefaultTextAndLeaderNotesShowTheirTextInBlackOnPictures) {
  // A new text or leader note's text colour is 255, white: on a picture's white paper its text
  // draws black (the leader's line keeps its colour 240).
  const std::filesystem::path text = folder_.path() / "text.png";
  const std::filesystem::path leader = folder_.path() / "leader.png";
  run({"QXNWZ", "0,0", "@dialog ok Memo", "@esc", "@render " + text.string() + " 400 300", "@new",
       "QXNYINX", "0,0", "@move 50,20", "@click 50,20", "@dialog ok Memo", "@esc",
       "@render " + leader.string() + " 400 300"});
  for (const std::filesystem::path& png : {text, leader}) {
    ASSERT_TRUE(std::filesystem::exists(png)) << output_;
    EXPECT_GT(blackPixelsOf(png), 200) << png;
  }
}

TEST_F(CreationScriptTest, TheExampleCreatesEveryKindSavesAndRenders) {
  std::ifstream file(std::string(QXN_EXAMPLES_DIR) + "/create-every-note.bvs");
  std::ostringstream text;
  text << file.rdbuf();
  // The example writes into a fixed folder; this run writes into its own.
  std::string script = text.str();
  const std::string fixed = "/tmp/qxn-notes-demo/";
  const std::string own = folder_.path().string() + "/";
  // Also catches an example that could not be read, since its text would then be empty.
  ASSERT_NE(script.find(fixed), std::string::npos);
  // The search resumes behind the inserted path, so replaced text is never searched again.
  for (std::size_t at = script.find(fixed); at != std::string::npos;
       at = script.find(fixed, at + own.size()))
    script.replace(at, fixed.size(), own);
  runText(script);
  EXPECT_TRUE(linesStartingWith("line ").empty()) << output_;
  std::set<std::string> kinds;
  for (const Json::Value& note : notes())
    kinds.insert(note["class"].asString());
  EXPECT_EQ(kinds, (std::set<std::string>{"QXNoteLine", "QXNoteArrow", "QXNoteRect",
                                          "QXNoteEllipse", "QXNoteHandDrawLine", "QXNoteCloudLine",
                                          "QXNoteText", "QXNoteLeader"}))
      << output_;
  // Eight kinds and eight notes together mean exactly one note of each kind.
  EXPECT_EQ(notes().size(), 8u) << output_;
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "created.dwg"));
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "created.png")) << output_;
}

}  // namespace
