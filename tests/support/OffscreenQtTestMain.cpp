// The main of test programs that need Qt: a QApplication on the offscreen platform, with a private
// runtime folder, so that the tests run without a display.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void prepareHeadlessQt(const char* program) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt wants XDG_RUNTIME_DIR to be a folder only its user can enter.
  const std::string name =
      "qxn-" + std::filesystem::path(program).filename().string() + "-" + std::to_string(getuid());
  const std::filesystem::path runtime = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  prepareHeadlessQt(argv[0]);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
