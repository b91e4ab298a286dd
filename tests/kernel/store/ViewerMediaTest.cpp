// Media notes in the real viewer as a user meets them: large photos in the picture viewer, and
// downloads from a server that misbehaves.
#include "ViewerStoreTest.h"

#include <QImage>
#include <QPainter>

#include <sys/resource.h>

#include <string>

namespace {

class ViewerMediaTest : public ViewerStoreTest {
protected:
  // A picture note with one image per stored name; the handle its dump gives.
  std::string pictureNote(const std::vector<std::string>& names) {
    std::string files;
    for (const std::string& name : names)
      files += std::string(files.empty() ? "" : ",") + R"({"path":")" + name +
               R"(","fileKey":"key-)" + name + R"(","comment":")" + name + R"("})";
    writeDataFile(R"([{"noteType":"QXNotePicture","localId":"5","content":{"layoutname":"Model",)"
                  R"("position":"1,1,0","content":[)" +
                  files + "]}}]");
    for (const Json::Value& object :
         DumpedObjects(runViewer("@open " + drawingPath() + "\n@dump\n")))
      if (object["id"].asString() == "5")
        return object["handle"].asString();
    ADD_FAILURE() << "the picture note is not in the dump";
    return {};
  }

  std::string runOnDrawing(const std::string& script) const {
    return runViewer("@open " + drawingPath() + "\n" + script);
  }
};

// A photo saved by Qt: a sky, a house and a sun, so that a view that shows it is not blank.
void savePhoto(const std::string& path, int width, int height, const char* format) {
  QImage photo(width, height, QImage::Format_RGB32);
  photo.fill(QColor(120, 170, 230));
  QPainter painter(&photo);
  painter.fillRect(0, height * 2 / 3, width, height / 3, QColor(90, 140, 60));
  painter.fillRect(width / 3, height / 3, width / 3, height / 3, QColor(200, 80, 60));
  painter.setBrush(QColor(250, 220, 90));
  painter.drawEllipse(QPoint(width * 4 / 5, height / 5), height / 10, height / 10);
  painter.end();
  ASSERT_TRUE(photo.save(QString::fromStdString(path), format)) << path;
}

// The largest of the test's ended child processes: the viewer runs dwarf the tool runs.
long peakChildResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_maxrss;
}

// Photos of current phones pass Qt's default decoding limit: they are read at the size shown,
// and a format that is decoded whole (BMP) within a raised, bounded limit.
TEST_F(ViewerMediaTest, LargePhotosShowInThePictureViewer) {
  const std::string folder = noteFolderOf(drawingPath());
  std::filesystem::create_directories(folder);
  savePhoto(folder + "house.jpg", 12000, 9000, "JPG");  // 108 megapixels
  savePhoto(folder + "house.png", 8660, 5773, "PNG");   // 50 megapixels
  savePhoto(folder + "house.bmp", 8660, 5773, "BMP");
  const std::string handle = pictureNote({"house.jpg", "house.png", "house.bmp"});
  const std::string output = runOnDrawing("@dblclick " + handle +
                                          "\n@dialog state\n@dialog select 1002 1\n"
                                          "@dialog state\n@dialog select 1002 2\n"
                                          "@dialog state\n@dialog cancel\n");
  EXPECT_EQ(output.find("식별 못한 이미지"), std::string::npos) << output;
  for (const char* shown : {"selected=0 comment=\"house.jpg\"", "selected=1 comment=\"house.png\"",
                            "selected=2 comment=\"house.bmp\""})
    EXPECT_NE(output.find(std::string("items=3 ") + shown), std::string::npos) << output;
  const long peak = peakChildResidentKilobytes();
  RecordProperty("peakResidentKilobytes", std::to_string(peak));
  EXPECT_LT(peak, 1536L * 1024) << "the viewer's peak resident memory";
}

}  // namespace
