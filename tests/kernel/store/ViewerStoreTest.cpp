// The store's viewer tests: drawings and data files on disk, the viewer on scripts and pipes.
#include "ViewerStoreTest.h"

#include "ProcessOutput.h"

#include <store/datafile/DataFile.h>
#include <store/datafile/PathParts.h>
#include <store/record/TextEncoding.h>

#include <bvad/BvDbDatabase.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

// Counts occurrences that do not overlap, because each search resumes behind the previous match:
// "aa" occurs once in "aaa". part must not be empty, or the search would never advance.
std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + part.size()))
    ++found;
  return found;
}

// Starts the viewer as a child process with its input and output on two pipes. If the pipes cannot
// be made, the test fails and pid_ stays -1, which makes finish() and the destructor do nothing.
ViewerSession::ViewerSession(const std::string& settingsFile, const std::string& workingFolder,
                             const std::vector<std::string>& runAs) {
  // The runAs words come first, so argv[0] is that program when given and the viewer otherwise.
  std::vector<std::string> arguments = runAs;
  for (const char* argument : {QXN_VIEWER_PROGRAM, "--module-dir", QXN_MODULE_DIR, "--settings"})
    arguments.emplace_back(argument);
  arguments.push_back(settingsFile);
  // argv points into the strings of arguments, so arguments must not change from here until execv.
  // execv needs the closing null pointer.
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  int toViewer[2];
  int fromViewer[2];
  // O_CLOEXEC closes the original descriptors at execv, while the dup2 copies stay open. Otherwise
  // the viewer would hold the write end of its own input pipe and never see the end of its input.
  if (pipe2(toViewer, O_CLOEXEC) != 0 || pipe2(fromViewer, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipes for the viewer";
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    dup2(toViewer[0], STDIN_FILENO);
    dup2(fromViewer[1], STDOUT_FILENO);
    // Errors share the pipe with normal output, so printed_ holds both.
    dup2(fromViewer[1], STDERR_FILENO);
    if (chdir(workingFolder.c_str()) != 0)
      _exit(126);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // The parent must drop the child's ends: while it held the write end of the output pipe,
  // finish() would never read an end of file.
  close(toViewer[0]);
  close(fromViewer[1]);
  input_ = toViewer[1];
  output_ = fromViewer[0];
}

ViewerSession::~ViewerSession() {
  if (pid_ > 0)
    (void)finish();
}

void ViewerSession::send(const std::string& line) {
  const std::string text = line + "\n";
  ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

// Does at most one read of up to 4096 bytes, so callers repeat it. A timeout or an interrupted
// poll just returns without adding anything.
void ViewerSession::readAvailable(int timeoutMs) {
  pollfd ready{output_, POLLIN, 0};
  if (poll(&ready, 1, timeoutMs) <= 0)
    return;
  char buffer[4096];
  const ssize_t got = read(output_, buffer, sizeof buffer);
  if (got > 0)
    printed_.append(buffer, static_cast<std::size_t>(got));
}

bool ViewerSession::waitFor(const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    // Searches all collected output from seen_ on, so a text split over two reads is still found.
    // A match moves seen_ behind it, so waiting for the same line again needs a new occurrence.
    const std::size_t at = printed_.find(text, seen_);
    if (at != std::string::npos) {
      seen_ = at + text.size();
      return true;
    }
    readAvailable(100);
  }
  ADD_FAILURE() << "the viewer did not print \"" << text << "\":\n" << printed_;
  return false;
}

// Can be called again: after the first call pid_ is -1 and the collected output is returned at
// once.
std::string ViewerSession::finish() {
  if (pid_ <= 0)
    return printed_;
  // Closing the pipe gives the viewer the end of its input. The loop then keeps reading until end
  // of file, since a viewer blocked on a full output pipe could not exit.
  close(input_);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool ended = false;
  while (!ended && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{output_, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0)
      continue;
    char buffer[4096];
    const ssize_t got = read(output_, buffer, sizeof buffer);
    ended = got <= 0;
    if (got > 0)
      printed_.append(buffer, static_cast<std::size_t>(got));
  }
  if (!ended) {
    // Without the kill, waitpid below could block for good on a viewer that hangs.
    kill(pid_, SIGKILL);
    ADD_FAILURE() << "the viewer did not exit within 60 s:\n" << printed_;
  }
  close(output_);
  int status = 0;
  waitpid(pid_, &status, 0);
  // A killed or crashed viewer fails here too, as WIFEXITED is false for a process ended by a
  // signal.
  EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed_;
  pid_ = -1;
  return printed_;
}

void ViewerStoreTest::SetUp() {
  StoreTest::SetUp();
  // An empty drawing (model space and one layout, "Layout1").
  BvDbDatabase drawing;
  ASSERT_EQ(drawing.saveAs(FromUtf8(drawingPath()).c_str()), Bvad::eOk);
}

std::string ViewerStoreTest::noteFolderOf(const std::string& drawing) {
  return ToUtf8(FolderOfPath(DataFilePathFor(FromUtf8(drawing))));
}

std::string ViewerStoreTest::dataFileOf(const std::string& drawing) {
  return ToUtf8(DataFilePathFor(FromUtf8(drawing)));
}

// Encodes with the same settings file the viewer gets, as a file encoded with another secret is
// unreadable to it. The notes.json in the test folder is overwritten on each call.
void ViewerStoreTest::writeDataFileFor(const std::string& drawing,
                                       const std::string& jsonText) const {
  const std::string jsonFile = folder_.path() + "notes.json";
  WriteBytes(jsonFile, jsonText);
  std::filesystem::create_directories(noteFolderOf(drawing));
  RunForOutput(std::string(QXNOTE_PROGRAM) + " --settings '" + settingsFile() + "' encode '" +
               jsonFile + "' '" + dataFileOf(drawing) + "' 2>&1");
  // The tool's output is not looked at, so reading the file back is what reveals a failed encode.
  ASSERT_FALSE(dataDocumentOf(drawing).isNull()) << "qxnote did not write " << dataFileOf(drawing);
}

Json::Value ViewerStoreTest::dataDocumentOf(const std::string& drawing) {
  // A file that cannot be read gives a null document.
  return ReadDataDocument(DataFilePathFor(FromUtf8(drawing))).document;
}
