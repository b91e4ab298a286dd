// The floor of a save: reads a JSON file, parses it with JsonCpp, writes it compact to a
// temporary file beside OUT, syncs it and renames it over OUT. Without OUT it only reads and
// parses. Exit status 0 when all of it succeeded.
#include <json/reader.h>
#include <json/writer.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || std::string(argv[1]) == "--help") {
    std::fprintf(argc == 2 ? stdout : stderr,
                 "usage: json_roundtrip IN [OUT]\n"
                 "Parses IN with JsonCpp and writes it compact to OUT through a synced temporary "
                 "file; without OUT, only parses IN.\n");
    return argc == 2 ? 0 : 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  Json::Value root;
  if (!in || !Json::Reader().parse(text.data(), text.data() + text.size(), root, false)) {
    std::fprintf(stderr, "json_roundtrip: %s is not JSON\n", argv[1]);
    return 1;
  }
  if (argc == 2)
    return 0;
  const std::string written = Json::FastWriter().write(root);
  const std::string temporary = std::string(argv[2]) + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    return 1;
  const bool done =
      ::write(fd, written.data(), written.size()) == static_cast<ssize_t>(written.size()) &&
      ::fsync(fd) == 0;
  if (::close(fd) != 0 || !done || std::rename(temporary.c_str(), argv[2]) != 0) {
    std::fprintf(stderr, "json_roundtrip: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
