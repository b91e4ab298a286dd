// Hangul folder and file names in the real viewer, the normal case for a Korean user: a media
// note's files are made local and its viewer opens, and a drawing in such a folder loads, saves
// and is saved as another such name with its notes and media files.
#include "TestMedia.h"
#include "ViewerStoreTest.h"

#include <store/record/TextEncoding.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvHostSettings.h>

#include <QImage>
#include <QString>

#include <filesystem>
#include <ostream>

namespace {

// An empty drawing at path, in a folder made for it.
void makeDrawing(const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  BvDbDatabase drawing;
  ASSERT_EQ(drawing.saveAs(FromUtf8(path).c_str()), Bvad::eOk);
}

// The handle of the only note of a "@dump" in output; empty when there is none.
std::string noteHandle(const std::string& output) {
  for (const Json::Value& object : DumpedObjects(output))
    if (object["class"].asString().starts_with("QXNote"))
      return object["handle"].asString();
  return {};
}

// A drawing's folder and one media note of it, as the data file holds it.
struct MediaCase {
  const char* folder;
  const char* element;
  // The file the double-click makes local, in the note folder.
  const char* fetched;
  // The start of the state line of the viewer that opens.
  const char* viewerState;
  // A clip in the note folder, which the viewer loads as its first; none when null.
  const char* clip = nullptr;
};

void PrintTo(const MediaCase& media, std::ostream* out) {
  *out << media.folder << ": " << media.element;
}

class ViewerKoreanMediaTest : public ViewerStoreTest,
                              public ::testing::WithParamInterface<MediaCase> {};

TEST_P(ViewerKoreanMediaTest, DoubleClickingAMediaNoteFetchesItsFileAndOpensItsViewer) {
  const MediaCase& media = GetParam();
  const std::string drawing = folder_.path() + media.folder + "/plan.dwg";
  makeDrawing(drawing);
  writeDataFileFor(drawing, std::string("[") + media.element + "]");
  const std::string server = folder_.path() + "server/";
  std::filesystem::create_directories(server);
  QImage picture(30, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(QString::fromStdString(server + "kp"), "PNG"));
  BvHostSettings::instance().setValue("NoteService/MediaUrl", "file://" + server);

  if (media.clip != nullptr)
    test_media::MakeWebm(noteFolderOf(drawing) + media.clip);

  const std::string handle = noteHandle(runViewer("@open " + drawing + "\n@dump\n"));
  ASSERT_FALSE(handle.empty());
  const std::string output = runViewer("@open " + drawing + "\n@dblclick " + handle +
                                       "\n@dialog state\n@dialog key esc\n");
  EXPECT_NE(output.find(media.viewerState), std::string::npos) << output;
  EXPECT_TRUE(FileExists(noteFolderOf(drawing) + media.fetched)) << output;
  if (media.clip != nullptr) {
    EXPECT_NE(output.find("media=\"" + noteFolderOf(drawing) + media.clip + "\" playing=no"),
              std::string::npos)
        << output;
  }
}

INSTANTIATE_TEST_SUITE_P(
    HangulNames, ViewerKoreanMediaTest,
    ::testing::Values(
        MediaCase{"도면",
                  R"({"noteType":"QXNotePicture","localId":"1","content":{"layoutname":"Model",)"
                  R"("position":"1,1,0","content":[{"path":"a.png","fileKey":"kp"}]}})",
                  "a.png", "[dialog 110] state caption=\"이미지 주석 보기\" items=1"},
        MediaCase{"site",
                  R"({"noteType":"QXNotePicture","localId":"1","content":{"layoutname":"Model",)"
                  R"("position":"1,1,0","content":[{"path":"현장 사진.png","fileKey":"kp"}]}})",
                  "현장 사진.png", "[dialog 110] state caption=\"이미지 주석 보기\" items=1"},
        MediaCase{"site",
                  R"({"noteType":"QXNoteVideo","localId":"1","content":{"layoutname":"Model",)"
                  R"("position":"1,1,0","content":[{"path":"보행.webm","fileKey":"kv",)"
                  R"("coverPath":"보행.png","coverKey":"kp"}]}})",
                  "보행.png", "[dialog 123] state caption=\"비디오 주석 뷰어", "보행.webm"}));

// A drawing and the name it is saved as, each in a folder of the test's folder.
struct SaveCase {
  const char* drawing;
  const char* copy;
  const char* picture;
};

void PrintTo(const SaveCase& names, std::ostream* out) {
  *out << names.drawing << " as " << names.copy << " with " << names.picture;
}

class ViewerKoreanSaveTest : public ViewerStoreTest,
                             public ::testing::WithParamInterface<SaveCase> {};

TEST_P(ViewerKoreanSaveTest, ADrawingLoadsSavesAndIsSavedAsWithItsNotesAndMedia) {
  const SaveCase& names = GetParam();
  const std::string drawing = folder_.path() + names.drawing;
  const std::string copy = folder_.path() + names.copy;
  makeDrawing(drawing);
  writeDataFileFor(
      drawing,
      std::string(R"([{"noteType":"QXNotePicture","localId":"1","content":{"layoutname":"Model",)"
                  R"("position":"1,1,0","content":[{"path":")") +
          names.picture +
          R"(","fileKey":"kp"}]}},{"noteType":"QXNoteLine","localId":"2","content":{)"
          R"("layoutname":"Model","linetype":"Continuous","ptend":"5,5,0"}}])");
  WriteBytes(noteFolderOf(drawing) + names.picture, "picture bytes");
  std::filesystem::create_directories(std::filesystem::path(copy).parent_path());

  const std::string output =
      runViewer("@open " + drawing + "\n@select last\nMOVE\n0,0\n3,0\n@save\n@saveas " + copy +
                "\n@close\n@open " + copy + "\n@notes\n");
  EXPECT_EQ(CountOf(output, kLoadingLine + kLoadedLine), 2u) << output;
  EXPECT_NE(output.find("Saved " + drawing + "."), std::string::npos) << output;
  EXPECT_NE(output.find("Saved " + copy + "."), std::string::npos) << output;
  EXPECT_NE(output.find("notes: 2 (0 hidden)"), std::string::npos) << output;
  const Json::Value saved = dataDocumentOf(drawing);
  ASSERT_EQ(saved.size(), 2u) << output;
  EXPECT_EQ(saved[1u]["state"].asInt(), 2) << "the moved line is saved";
  EXPECT_EQ(dataDocumentOf(copy).size(), 2u) << output;
  EXPECT_EQ(ReadBytes(noteFolderOf(copy) + names.picture), "picture bytes");
}

INSTANTIATE_TEST_SUITE_P(
    HangulNames, ViewerKoreanSaveTest,
    ::testing::Values(SaveCase{"도면/plan.dwg", "copy/plan.dwg", "a.png"},
                      SaveCase{"site/현장 도면.dwg", "site/copy.dwg", "현장 사진.png"},
                      SaveCase{"site/plan.dwg", "도면 사본/복사.dwg", "보행.png"}));

}  // namespace
