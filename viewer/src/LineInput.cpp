// Reading lines from a file, and from standard input without blocking the event loop.
#include "LineInput.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <istream>

namespace {

class FileLines : public LineInput {
public:
  explicit FileLines(std::unique_ptr<std::istream> file) : file_(std::move(file)) {}
  bool readLine(std::string& line) override {
    return static_cast<bool>(std::getline(*file_, line));
  }

private:
  std::unique_ptr<std::istream> file_;
};

// Reads the descriptor itself: a buffered stream could hold lines that the descriptor no
// longer reports as readable.
class StandardInputLines : public LineInput {
public:
  // A closed standard input is an empty one.
  StandardInputLines() : endOfInput_(fcntl(STDIN_FILENO, F_GETFD) == -1) {}

  bool readLine(std::string& line) override {
    std::size_t end;
    while ((end = buffer_.find('\n')) == std::string::npos) {
      if (endOfInput_) {
        if (buffer_.empty())
          return false;
        line = std::exchange(buffer_, std::string());
        return true;
      }
      waitUntilReadable();
      readAvailable();
    }
    line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return true;
  }

private:
  static void waitUntilReadable() {
    if (QCoreApplication::instance() == nullptr)
      return;  // read() then waits by itself
    QEventLoop loop;
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    loop.exec();
  }

  void readAvailable() {
    char chunk[4096];
    ssize_t count;
    do
      count = read(STDIN_FILENO, chunk, sizeof chunk);
    while (count < 0 && errno == EINTR);
    if (count <= 0)
      endOfInput_ = true;
    else
      buffer_.append(chunk, static_cast<std::size_t>(count));
  }

  std::string buffer_;
  bool endOfInput_;
};

}  // namespace

std::unique_ptr<LineInput> fileLineInput(std::unique_ptr<std::istream> file) {
  return std::make_unique<FileLines>(std::move(file));
}

std::unique_ptr<LineInput> standardInputLines() { return std::make_unique<StandardInputLines>(); }
