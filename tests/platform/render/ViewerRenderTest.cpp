// The viewer's --render: a drawing file with notes, opened and rendered without a script.
#ifdef QXN_VIEWER

#include "RenderTestSupport.h"

#include <store/datafile/DataFile.h>

#include <bvad/BvHostSettings.h>
#include <bvad/BvUtf8.h>

#include <json/reader.h>

#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteVoice.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

// Runs the viewer program in a process of its own on a drawing saved here and checks the picture
// file it leaves. The drawing is saved first, since the path of its data file follows from the
// drawing's path; the same two notes are then written there as JSON. This process and the viewer
// are given the same settings file. Everything lives under the fixture's folder, and the child's
// output is kept to explain a failure.
class ViewerRenderTest : public RenderTest {};

TEST_F(ViewerRenderTest, RenderOptionDrawsTheDrawingFileWithItsNotes) {
  auto* line = new QXNoteLine;
  ASSERT_EQ(line->setColorIndex(1), Bvad::eOk);
  line->SetStartPoint({10, 30, 0});
  line->SetEndPoint({90, 30, 0});
  append(line);
  auto* voice = new QXNoteVoice;
  voice->SetPosition({50, 70, 0});
  voice->SetHatchColorIndex(92);
  append(voice);
  const std::filesystem::path drawing = folder_.path() / "plan.dwg";
  BvString error;
  ASSERT_EQ(database_.saveAs(drawing.wstring().c_str(), &error), Bvad::eOk) << bvToUtf8(error);
  // Opening the drawing loads its notes from its data file: the same two notes.
  BvHostSettings::instance().useFile((folder_.path() / "settings.ini").string());
  // The path is asked for only after useFile has set the settings, and its folder is created
  // because it may not exist yet.
  const BvString dataFile = DataFilePathFor(drawing.wstring());
  std::filesystem::create_directories(std::filesystem::path(dataFile).parent_path());
  Json::Value notes;
  ASSERT_TRUE(Json::Reader().parse(
      R"([{"noteType":"QXNoteLine","localId":"1","content":{"layoutname":"Model","linecolor":1,)"
      R"("linetype":"Continuous","ptstart":"10,30,0","ptend":"90,30,0"}},)"
      R"({"noteType":"QXNoteVoice","localId":"2","content":{"layoutname":"Model","linecolor":92,"position":"50,70,0",)"
      R"("content":[{"path":"v.wav","fileKey":"k","second":1}]}}])",
      notes));
  ASSERT_TRUE(WriteDataDocument(dataFile, notes));

  const std::filesystem::path picturePath = folder_.path() / "plan.png";
  // Qt expects the runtime directory to be open to its owner alone, so the permissions are set
  // before the child starts.
  std::filesystem::create_directories(folder_.path() / "xdg");
  std::filesystem::permissions(folder_.path() / "xdg", std::filesystem::perms::owner_all);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets a Qt program start on a machine without a display.
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((folder_.path() / "xdg").string()));
  QProcess viewer;
  viewer.setProcessEnvironment(environment);
  viewer.setWorkingDirectory(QString::fromStdString(folder_.path().string()));
  viewer.start(QXN_VIEWER,
               {"--settings", QString::fromStdString((folder_.path() / "settings.ini").string()),
                "--render", QString::fromStdString(picturePath.string()),
                QString::fromStdString(drawing.string())});
  // False after 60 seconds, or if the program could not be started; the exit code is read only
  // once the process has ended.
  ASSERT_TRUE(viewer.waitForFinished(60000));
  const QString output = viewer.readAllStandardOutput() + viewer.readAllStandardError();
  ASSERT_EQ(viewer.exitCode(), 0) << output.toStdString();

  // A missing or unreadable file gives a null image, so hasFrame is asserted before any pixel is
  // looked up.
  const RenderedPicture picture(
      QImage(QString::fromStdString(picturePath.string())).convertToFormat(QImage::Format_RGB32));
  ASSERT_TRUE(picture.hasFrame()) << output.toStdString();
  // No size is passed on the command line, so this is the size the viewer picks by itself.
  EXPECT_EQ(picture.image().size(), QSize(1600, 1200));
  // (50, 30) is the middle of the line from x 10 to 90.
  EXPECT_TRUE(picture.showsNear(50, 30, 1));
  const QRect marker = picture.boxOf(92);
  ASSERT_FALSE(marker.isEmpty());
  // The centre of the box round all pixels of colour 92 must lie within 4 pixels of the note's
  // position.
  EXPECT_NEAR(marker.center().x(), picture.pixelOf(50, 70).x(), 4);
  EXPECT_NEAR(marker.center().y(), picture.pixelOf(50, 70).y(), 4);
}

}  // namespace

#endif
