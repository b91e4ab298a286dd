// The importer's child process: its limits, its two pipes and how it ended.
#include "DxfImportProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <istream>
#include <poll.h>
#include <streambuf>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bvdb_file {
namespace {

using Clock = std::chrono::steady_clock;

// The two ends of a pipe, closed when it goes.
class Pipe {
public:
  Pipe() {
    if (::pipe2(ends_, O_CLOEXEC) != 0)
      ends_[0] = ends_[1] = -1;
  }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  bool ok() const { return ends_[0] >= 0; }
  int readEnd() const { return ends_[0]; }
  int writeEnd() const { return ends_[1]; }
  void closeRead() { closeEnd(ends_[0]); }
  void closeWrite() { closeEnd(ends_[1]); }

private:
  static void closeEnd(int& end) {
    if (end >= 0)
      ::close(end);
    end = -1;
  }
  int ends_[2] = {-1, -1};
};

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void becomeImporter(const std::vector<char*>& argv, int out, int err,
                                 rlim_t cpuSeconds, rlim_t memoryBytes) {
  const int nothing = ::open("/dev/null", O_RDONLY);
  if (nothing < 0 || ::dup2(nothing, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
    ::_exit(127);
  // Nothing else of the viewer's (a held save lock, a drawing's file) goes with the importer.
  ::close_range(3, ~0U, 0);
  const rlimit cpu{cpuSeconds, cpuSeconds + 1};
  const rlimit memory{memoryBytes, memoryBytes};
  if (::setrlimit(RLIMIT_CPU, &cpu) != 0 || ::setrlimit(RLIMIT_AS, &memory) != 0)
    ::_exit(127);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

class ImporterRun {
public:
  explicit ImporterRun(const BvDxfImportSettings& settings) : settings_(settings) {}

  DxfImportResult run(const std::string& path, const DxfOutputReader& read) {
    Pipe out;
    Pipe err;
    if (!out.ok() || !err.ok())
      return failed(std::string("cannot make a pipe: ") + std::strerror(errno));
    std::string interpreter = settings_.interpreter;
    std::string isolated = "-I";
    std::string importer = settings_.importer;
    std::string file = path;
    const std::vector<char*> argv = {interpreter.data(), isolated.data(), importer.data(),
                                     file.data(), nullptr};
    const pid_t child = ::fork();
    if (child < 0)
      return failed(std::string("cannot start the importer: ") + std::strerror(errno));
    if (child == 0)
      becomeImporter(argv, out.writeEnd(), err.writeEnd(), settings_.cpuSeconds,
                     settings_.memoryBytes);
    out.closeWrite();
    err.closeWrite();
    start_ = Clock::now();
    ends_ = {{out.readEnd(), POLLIN, 0}, {err.readEnd(), POLLIN, 0}};
    {
      OutputBuffer output(*this);
      std::istream stream(&output);
      read(stream);
    }
    // What the reader left unread (after a refusal of its own) is not kept; the side channel is
    // read to its end.
    keepOutput_ = false;
    std::string_view ignored;
    while (ends_[0].fd >= 0 || ends_[1].fd >= 0)
      if (!step(ignored))
        break;
    const bool finished = stopReason_.empty();
    if (!finished)
      ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (!finished)
      return failed(stopReason_);
    return ended(status);
  }

private:
  // The importer's standard output as a stream buffer: each refill waits for its next bytes,
  // reading its standard error on the way.
  class OutputBuffer : public std::streambuf {
  public:
    explicit OutputBuffer(ImporterRun& run) : run_(run) {}

  protected:
    int_type underflow() override {
      const std::string_view bytes = run_.nextOutput();
      if (bytes.empty())
        return traits_type::eof();
      char* begin = const_cast<char*>(bytes.data());
      setg(begin, begin, begin + bytes.size());
      return traits_type::to_int_type(*begin);
    }

  private:
    ImporterRun& run_;
  };

  DxfImportResult failed(std::string why) const { return {false, {}, std::move(why)}; }

  // Room for a busy machine, where CPU seconds take longer than seconds.
  unsigned wallSeconds() const { return 2 * settings_.cpuSeconds + 5; }

  DxfImportResult ended(int status) {
    if (WIFSIGNALED(status)) {
      const int signal = WTERMSIG(status);
      if (signal == SIGXCPU || signal == SIGKILL)
        return failed("the importer took longer than its time limit of " +
                      std::to_string(settings_.cpuSeconds) + " s of CPU");
      return failed(std::string("the importer ended with the signal ") + ::strsignal(signal));
    }
    const int code = WEXITSTATUS(status);
    if (code == 0)
      return {true, std::move(drawing_), {}};
    if (!refusal_.empty())
      return failed(refusal_);
    if (code == 127)
      return failed("the importer could not be started (" + settings_.interpreter + ")");
    if (lastLine_.find("MemoryError") != std::string::npos)
      return failed("the drawing needs more memory than the importer may use");
    return failed("the importer failed" + (lastLine_.empty() ? "" : ": " + lastLine_));
  }

  bool stop(std::string why) {
    stopReason_ = std::move(why);
    ends_[0].fd = ends_[1].fd = -1;
    return false;
  }

  // The next bytes of the importer's standard output, empty once it has closed it or had to be
  // stopped.
  std::string_view nextOutput() {
    std::string_view bytes;
    while (ends_[0].fd >= 0)
      if (!step(bytes) || !bytes.empty())
        return bytes;
    return {};
  }

  // Waits for either pipe and reads what is there; bytes of the standard output (kept for the
  // cache) come back in output, empty when there were none. False when it had to be stopped.
  bool step(std::string_view& output) {
    output = {};
    const Clock::time_point deadline = start_ + std::chrono::seconds(wallSeconds());
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0)
      return stop("the importer took longer than its time limit of " +
                  std::to_string(wallSeconds()) + " s");
    const int ready = ::poll(ends_.data(), ends_.size(), static_cast<int>(left.count()));
    if (ready < 0 && errno != EINTR)
      return stop(std::string("cannot wait for the importer: ") + std::strerror(errno));
    if (ready <= 0)
      return true;  // the time is up, or a signal came: nothing is known to be ready
    for (std::size_t i = 0; i < ends_.size(); ++i) {
      if (ends_[i].fd < 0 || ends_[i].revents == 0)
        continue;
      const ssize_t count = ::read(ends_[i].fd, buffer_, sizeof buffer_);
      if (count < 0 && errno == EINTR)
        continue;
      if (count <= 0) {
        ends_[i].fd = -1;
        continue;
      }
      const std::string_view bytes(buffer_, static_cast<std::size_t>(count));
      if (i == 0) {
        if (!keepOutput_)
          continue;
        drawing_.append(bytes);
        if (drawing_.size() > settings_.memoryBytes)
          return stop("the importer wrote more than its memory limit");
        output = bytes;
        // The reader takes these before the buffer is filled again.
        return true;
      }
      readSideChannel(bytes, Clock::now() - start_ >= std::chrono::seconds(1));
    }
    return true;
  }

  // The importer's standard error, line by line: "progress N", "error CAUSE", anything else
  // (a Python traceback) kept as the last line.
  void readSideChannel(std::string_view bytes, bool showProgress) {
    pending_.append(bytes);
    std::size_t end;
    while ((end = pending_.find('\n')) != std::string::npos) {
      const std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      if (line.starts_with("progress ")) {
        if (showProgress && settings_.progress)
          settings_.progress(std::atoi(line.c_str() + 9));
      } else if (line.starts_with("error ")) {
        refusal_ = line.substr(6);
      } else if (!line.empty() && lastLine_.size() < 4096) {
        lastLine_ = line;
      }
    }
    if (pending_.size() > 4096)
      pending_.clear();
  }

  const BvDxfImportSettings& settings_;
  Clock::time_point start_;
  std::vector<pollfd> ends_;
  char buffer_[65536];
  bool keepOutput_ = true;
  std::string drawing_;
  std::string pending_;
  std::string refusal_;
  std::string lastLine_;
  std::string stopReason_;
};

}  // namespace

DxfImportResult runDxfImporter(const BvDxfImportSettings& settings, const std::string& path,
                               const DxfOutputReader& read) {
  return ImporterRun(settings).run(path, read);
}

}  // namespace bvdb_file
