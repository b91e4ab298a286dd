// The transcript: open lines, captures, and UTF-8 bytes on standard output in the C locale.
#include <bvad/BvTranscript.h>
#include <bvad/BvUiMessageBox.h>

#include "UiTestSupport.h"

#include <clocale>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Checks what the transcript writes and where it goes. Most tests read it through a
// BvTranscriptCapture, which takes the output for as long as it lives. The last one redirects the
// process's standard output into a file instead, to see the real bytes. It restores the output
// before comparing.
TEST(Transcript, LineEndsALineLeftOpenFirst) {
  struct Case {
    std::vector<std::pair<bool, std::string>> writes;  // true: whole line
    std::string expected;
  };
  // After "Command: " the line is open, so a line break comes before the next whole line. After
  // "done\n" or an empty write there is nothing to end.
  const Case cases[] = {
      {{{false, "Command: "}, {true, "[message T] x"}}, "Command: \n[message T] x\n"},
      {{{false, "done\n"}, {true, "next"}}, "done\nnext\n"},
      {{{true, "a"}, {true, ""}, {false, "b"}}, "a\n\nb"},
      {{{false, ""}, {true, "only"}}, "only\n"},
  };
  for (const Case& c : cases) {
    BvTranscriptCapture capture;
    for (const auto& [whole, text] : c.writes)
      whole ? bvTranscriptLine(text) : bvTranscriptWrite(text);
    EXPECT_EQ(capture.text(), c.expected);
  }
}

TEST(Transcript, InnermostCaptureTakesTheOutput) {
  BvTranscriptCapture outer;
  bvTranscriptLine("outer");
  {
    BvTranscriptCapture inner;
    bvTranscriptLine("inner");
    EXPECT_EQ(inner.text(), "inner\n");
  }
  // The inner capture ended with its block, so output goes to the outer one again.
  bvTranscriptLine("outer again");
  EXPECT_EQ(outer.text(), "outer\nouter again\n");
}

// Redirects standard output into a file for the life of the object.
class StandardOutputToFile {
public:
  explicit StandardOutputToFile(std::string path) : path_(std::move(path)) {
    // Text already buffered still goes to the old output.
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    dup2(fileno(file), STDOUT_FILENO);
    // The duplicate made by dup2 stays open, so only the spare descriptor is closed.
    std::fclose(file);
  }
  ~StandardOutputToFile() { restore(); }
  std::string restoreAndRead() {
    // Restoring flushes first; without that, buffered text could be missing from the file.
    restore();
    std::ifstream in(path_, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

private:
  void restore() {
    // Makes a second call do nothing, as when the destructor follows restoreAndRead.
    if (saved_ < 0)
      return;
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    saved_ = -1;
  }
  std::string path_;
  int saved_ = -1;
};

TEST(Transcript, KoreanReachesStandardOutputAsUtf8InTheCLocale) {
  // Kept as a copy, since a later setlocale call may overwrite the string it returned.
  const std::string previousLocale = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "C");
  ScriptedAutomation automation;
  StandardOutputToFile output(QXN_UI_TEST_OUTPUT_DIR "/transcript-c-locale.txt");
  bvTranscriptWrite("\xEB\xAA\x85\xEB\xA0\xB9: ");  // "명령: " as UTF-8 bytes
  (void)bvuiMessageBox(nullptr, L"현재 CAD뷰어 버전이 낮아\n업데이트 하십시오!", L"버전 알림",
                       BvUiMessageButtons::Ok);
  // Done before the comparison, so a failure message reaches the real output.
  const std::string bytes = output.restoreAndRead();
  std::setlocale(LC_ALL, previousLocale.c_str());
  EXPECT_EQ(bytes, "명령: \n"
                   "[message 버전 알림] 현재 CAD뷰어 버전이 낮아\\n업데이트 하십시오!\n"
                   "[message 버전 알림] no answer waiting: OK\n"
                   "[message 버전 알림] -> OK\n");
}

}  // namespace
