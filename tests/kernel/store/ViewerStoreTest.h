// The store's viewer tests: a drawing in a temporary folder, its data file, the viewer run on a
// script, and viewer sessions fed line by line while the test looks at the files between lines.
#pragma once

#include "StoreTestSupport.h"
#include "ViewerScriptRun.h"

#include <json/value.h>

#include <sys/types.h>

#include <string>
#include <vector>

// The lines the module prints around loading and saving.
inline const std::string kLoadingLine =
    "\n로컬 주석 데이터를 읽고 주석 객체를 생성하는 중입니다. 잠시만 기다려 주십시오…";
inline const std::string kLoadedLine = "\n도면 주석 객체가 성공적으로 새로고침 되었습니다.";
inline const std::string kNotLoadedLine = "\n도면 주석 객체는 새로고침 되지 않습니다.";
inline const std::string kSavingLine =
    "\n로컬 주석 데이터를 저장하는 중입니다. 잠시만 기다려 주십시오…";
inline const std::string kSavedLine = "\n주석 데이터 파일이 성공적으로 업데이트 되었습니다.";
inline const std::string kNotSavedLine = "\n주석 데이터 파일을 업데이트하지 못했습니다.";

// How often part occurs in text.
std::size_t CountOf(const std::string& text, const std::string& part);

// One bvviewer reading its lines from a pipe, as a user types them.
class ViewerSession {
public:
  // runAs: a program and its arguments that run the viewer (setpriv as another user); empty
  // runs it directly.
  ViewerSession(const std::string& settingsFile, const std::string& workingFolder,
                const std::vector<std::string>& runAs = {});
  ~ViewerSession();
  ViewerSession(const ViewerSession&) = delete;
  ViewerSession& operator=(const ViewerSession&) = delete;

  void send(const std::string& line);
  // Waits until text has been printed since the last wait (at most 60 s); false on a timeout.
  [[nodiscard]] bool waitFor(const std::string& text);
  // Ends the input, waits for the viewer to exit (at most 60 s, then it is killed and the test
  // fails) and answers everything it printed.
  std::string finish();

private:
  void readAvailable(int timeoutMs);

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string printed_;
  std::size_t seen_ = 0;
};

class ViewerStoreTest : public StoreTest {
protected:
  void SetUp() override;

  std::string drawingPath() const { return folder_.path() + "plan.dwg"; }
  std::string settingsFile() const { return folder_.path() + "settings.ini"; }
  // The note folder (ending with "/") and the data file of a drawing.
  static std::string noteFolderOf(const std::string& drawing);
  static std::string dataFileOf(const std::string& drawing);
  std::string dataFile() const { return dataFileOf(drawingPath()); }

  // Writes jsonText as the encoded data file of a drawing (by default the test's), with the
  // qxnote tool.
  void writeDataFileFor(const std::string& drawing, const std::string& jsonText) const;
  void writeDataFile(const std::string& jsonText) const {
    writeDataFileFor(drawingPath(), jsonText);
  }
  // The document of a data file; null when it cannot be read.
  static Json::Value dataDocumentOf(const std::string& drawing);
  Json::Value dataDocument() const { return dataDocumentOf(drawingPath()); }

  // Runs the viewer on script and answers what it printed.
  std::string runViewer(const std::string& script) const { return viewer_.run(script); }

  // Also sets up the Qt runtime folder the viewer processes of the test share.
  ViewerScriptRun viewer_{QXN_VIEWER_PROGRAM, QXN_MODULE_DIR, folder_.path(), settingsFile()};
};
