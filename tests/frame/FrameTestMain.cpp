// Runs the frame tests in a QApplication on the offscreen platform, as the headless host does.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::filesystem::path runtime =
      std::filesystem::temp_directory_path() / ("qxn-frame-tests-" + std::to_string(getuid()));
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
