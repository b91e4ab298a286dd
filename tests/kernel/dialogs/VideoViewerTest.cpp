// The video viewer on real covers and clips: thumbnails with the play mark, selecting loads a
// clip still, double-clicking plays it, downloading a missing one through the progress dialog.
#include "LoopbackHttpServer.h"
#include "TemporaryFolder.h"
#include "TestMedia.h"

#include <dialogs/DlgVideoViewer.h>
#include <dialogs/MakeCoverThumbnail.h>
#include <host/ModuleResourceScope.h>

#include <bvad/BvHostSettings.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUiAutomation.h>
#include <bvad/QxGlSystem.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include <deque>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <variant>

namespace {

TEST(MakeCoverThumbnailTest, TheCoverShowsThroughThePlayMark) {
  const TemporaryFolder folder;
  QImage cover(208, 59, QImage::Format_RGB32);
  cover.fill(Qt::white);
  ASSERT_TRUE(cover.save(QString::fromStdWString(folder.file("cover.png"))));
  // A 50 megapixel cover passes Qt's default decoding limit unless read at the thumbnail's size.
  QImage large(8660, 5773, QImage::Format_RGB32);
  large.fill(Qt::white);
  ASSERT_TRUE(large.save(QString::fromStdWString(folder.file("large.png"))));
  large = QImage();
  const struct {
    std::wstring path;
    QRgb cover;
  } cases[] = {{folder.file("cover.png"), qRgb(255, 255, 255)},
               {folder.file("large.png"), qRgb(255, 255, 255)},
               {folder.file("unreadable.png"), qRgb(0, 0, 0)}};
  for (const auto& c : cases) {
    const std::optional<QImage> thumbnail = MakeCoverThumbnail(c.path, 104, 59);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->size(), QSize(104, 59));
    // Inside the disc but outside the triangle: the mark's colour.
    EXPECT_EQ(thumbnail->pixel(40, 29), qRgb(93, 200, 205));
    EXPECT_EQ(thumbnail->pixel(52, 16), qRgb(93, 200, 205));
    // Inside the triangle (47,22)-(47,36)-(59,29) and outside the disc: the cover.
    EXPECT_EQ(thumbnail->pixel(50, 29), c.cover);
    EXPECT_EQ(thumbnail->pixel(10, 29), c.cover);
  }
  // The 208 x 59 cover is halved to 104 x 29 and centred: black above and below.
  const std::optional<QImage> wide = MakeCoverThumbnail(folder.file("cover.png"), 104, 59);
  EXPECT_EQ(wide->pixel(10, 14), qRgb(0, 0, 0));
  EXPECT_EQ(wide->pixel(10, 15), qRgb(255, 255, 255));
}

// Steps per dialog: the progress dialog takes its own, so the viewer's do not depend on when
// the download ends. A probe runs when its dialog asks for its next action.
class StepsPerDialog : public BvUiAutomation {
public:
  using Step = std::variant<std::string, std::function<void()>>;
  StepsPerDialog(std::vector<Step> viewer, std::vector<Step> progress)
      : viewer_(viewer.begin(), viewer.end()), progress_(progress.begin(), progress.end()) {
    // Registers a plain pointer to this object, which the destructor clears, so the object must
    // outlive the dialogs it serves.
    bvuiSetAutomation(this);
  }
  ~StepsPerDialog() override { bvuiSetAutomation(nullptr); }

  // Message boxes are answered at once and use up no step; their text is still found in the
  // transcript.
  BvUiMessageAnswer nextMessageAnswer() override { return BvUiMessageAnswer::Ok; }
  std::optional<BvUiDialogAction> nextDialogAction() override {
    QWidget* dialog = QApplication::activeModalWidget();
    // The progress dialog is told apart by a window title starting with "Download". Another title,
    // or no modal dialog at all, draws from the viewer's queue.
    const bool progress =
        dialog != nullptr && dialog->windowTitle().startsWith(QStringLiteral("Download"));
    std::deque<Step>& steps = progress ? progress_ : viewer_;
    // Probes give no action of their own, so those at the front run one after another until a text
    // step or the end of the queue is reached.
    while (!steps.empty() && std::holds_alternative<std::function<void()>>(steps.front())) {
      // Copied out before the pop, which destroys the queued element; a reference would dangle
      // when the probe is called.
      const std::function<void()> probe = std::get<std::function<void()>>(steps.front());
      steps.pop_front();
      probe();
    }
    // With no step left no action is given, so a progress dialog with an empty queue is left for
    // its job to close.
    if (steps.empty())
      return std::nullopt;
    const std::string line = std::get<std::string>(steps.front());
    steps.pop_front();
    return bvuiParseDialogAction(line).action;
  }
  // Covers both queues, so a progress step left over shows that the expected download dialog did
  // not ask for it.
  [[nodiscard]] bool finished() const { return viewer_.empty() && progress_.empty(); }

private:
  std::deque<Step> viewer_;
  std::deque<Step> progress_;
};

class VideoViewerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The settings are redirected into the temporary folder before the next line writes one, so
    // the test's URL does not land in another settings file.
    BvHostSettings::instance().useFile((folder_.path() / "settings.ini").string());
    // Pointing the media URL at the loopback server keeps downloads local and lets the tests read
    // which paths were requested.
    BvHostSettings::instance().setValue("NoteService/MediaUrl", server_.baseUrl());
    CQxGlSystem::instance()->setViewerServiceEnabled(true);
    QImage cover(160, 90, QImage::Format_RGB32);
    cover.fill(Qt::darkGreen);
    for (const char* name : {"one.png", "two.png"})
      ASSERT_TRUE(cover.save(QString::fromStdWString(folder_.file(name))));
    // The second clip is left out on purpose: selecting it shows the missing case and
    // double-clicking it starts a download.
    test_media::MakeWebm(folder_.path() / "one.webm");
  }

  // Runs the viewer on two clips, the first on disk; what was printed.
  std::string run(const std::vector<std::wstring>& keys, std::vector<StepsPerDialog::Step> viewer,
                  std::vector<StepsPerDialog::Step> progress = {}) {
    BvArray<BvString> covers, comments, clips, keyArray;
    covers.append(folder_.file("one.png"));
    covers.append(folder_.file("two.png"));
    // There is one comment for two clips, which is why the second is expected to show an empty
    // comment.
    comments.append(L"first clip");
    clips.append(folder_.file("one.webm"));
    clips.append(folder_.file("two.webm"));
    for (const std::wstring& key : keys)
      keyArray.append(key);
    const BvTranscriptCapture transcript;
    {
      StepsPerDialog steps(std::move(viewer), std::move(progress));
      const ModuleResourceScope moduleResources;
      DlgVideoViewer dialog;
      dialog.SetData(covers, comments, clips, keyArray);
      static_cast<void>(dialog.DoModal());
      // Checked while the steps object is alive and after the modal run has ended, when both
      // queues should be used up.
      EXPECT_TRUE(steps.finished());
    }
    return transcript.text();
  }

  std::string path(const char* name) const { return (folder_.path() / name).string(); }

  TemporaryFolder folder_;
  LoopbackHttpServer server_;
};

TEST_F(VideoViewerTest, TheFirstClipWaitsLoadedSelectingLoadsDoubleClickingPlays) {
  // A cover that cannot be read still gives its clip a thumbnail.
  std::filesystem::remove(folder_.path() / "two.png");
  const std::string shot = std::string(QXN_FRAME_TEST_OUTPUT_DIR) + "/video-viewer.png";
  const std::string printed =
      run({L"k1", L"k2"}, {"state", "shot " + shot, "select 2001 1", "state", "dblclick 2001 0",
                           "state", "dblclick 2001 -1", "state", "key esc"});
  EXPECT_NE(printed.find("state caption=\"비디오 주석 뷰어 - 화면을 더블클릭하여 전체 화면 "
                         "표시\" items=2 selected=0 comment=\"first clip\" media=\"" +
                         path("one.webm") + "\" playing=no"),
            std::string::npos)
      << printed;
  // Selecting loads a clip that is on disk but does not fetch a missing one, so the media stays
  // empty until a double-click.
  EXPECT_NE(printed.find("selected=1 comment=\"\" media=\"\" playing=no"), std::string::npos)
      << "a clip not on disk is not fetched for selecting\n"
      << printed;
  EXPECT_NE(printed.find("selected=0 comment=\"first clip\" media=\"" + path("one.webm") +
                         "\" playing=yes"),
            std::string::npos)
      << printed;
  const std::string playing =
      "selected=0 comment=\"first clip\" media=\"" + path("one.webm") + "\" playing=yes";
  // The second search starts one character past the first hit, so two state lines must match: one
  // after the double-click on clip 0 and one after that on -1.
  EXPECT_NE(printed.find(playing, printed.find(playing) + 1), std::string::npos)
      << "a double-click on empty space changes nothing\n"
      << printed;
  // Neither selecting the missing clip nor playing the one on disk may open the progress dialog or
  // reach the server.
  EXPECT_EQ(printed.find("[dialog 2006]"), std::string::npos) << printed;
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(VideoViewerTest, AMissingClipIsDownloadedThroughTheProgressDialogThenPlayed) {
  std::string clip;
  {
    // Binary mode keeps the bytes unchanged. The first clip's content is served as the second, so
    // the downloaded file is one that can be played.
    std::ifstream in(folder_.path() / "one.webm", std::ios::binary);
    clip.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The path is the second clip's key, by which the viewer asks the server for it.
  server_.serve("/k2", LoopbackResponse::ofBody(clip, 300));
  QString status;
  // The progress queue holds just a probe, which reads the status label while the download dialog
  // is open. No step closes that dialog, so the "closed 2" line comes from the end of the job.
  const std::string printed =
      run({L"k1", L"k2"}, {"dblclick 2001 1", "state", "key esc"},
          {[&] { status = QApplication::activeModalWidget()->findChild<QLabel*>()->text(); }});
  // The status names the clip by its file name alone, although the viewer was given a full path.
  EXPECT_EQ(status, QStringLiteral("비디오 주석 two.webm 다운로드 중..."));
  // An exact comparison: one request for the clip, with no repeat and nothing asked for the first
  // one.
  EXPECT_EQ(server_.requests(), std::vector<std::string>{"/k2"});
  EXPECT_NE(printed.find("[dialog 2006] closed 2\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("selected=1 comment=\"\" media=\"" + path("two.webm") + "\" playing=yes"),
            std::string::npos)
      << printed;
}

TEST_F(VideoViewerTest, AFailedDownloadWithAnEmptyKeyIsReportedAndNothingPlays) {
  // The empty key belongs to the second clip, the one not on disk, so the double-click leads to a
  // download that has nothing to ask for.
  const std::string printed = run({L"k1", L""}, {"dblclick 2001 1", "state", "key esc"});
  EXPECT_NE(printed.find("[message BrevaCAD 알림] 데이터 파일 다운로드 실패：fileKey가 비어 "
                         "있습니다."),
            std::string::npos)
      << printed;
  // The progress dialog closes with the same result after a failure as after a success, so the
  // message and the empty media are what tell the two apart.
  EXPECT_NE(printed.find("[dialog 2006] closed 2\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("selected=1 comment=\"\" media=\"\" playing=no"), std::string::npos)
      << printed;
  // No file may be left under the clip's name, since a later selection could take it for a clip
  // already on disk.
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "two.webm"));
}

}  // namespace
