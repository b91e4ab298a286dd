// Runs the editor tests in a QApplication on the offscreen platform, with the test module loaded.
#include <bvad/BvRxDynamicLinker.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

// Prepares the environment, creates the application, loads the test module and then runs the
// tests, in that order, because Qt chooses its platform when QApplication is constructed. A module
// that does not load ends the program with 1 before a test runs.
void prepareHeadlessQt() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::filesystem::path runtime =
      std::filesystem::temp_directory_path() / ("qxn-editor-tests-" + std::to_string(getuid()));
  std::filesystem::create_directories(runtime);
  // Replacing the permissions also narrows a folder kept from an earlier run.
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  prepareHeadlessQt();
  QApplication application(argc, argv);
  std::string error;
  if (!bvrxDynamicLinker()->loadModule(EDITOR_TEST_MODULE, error)) {
    std::cerr << error << '\n';
    return 1;
  }
  return RUN_ALL_TESTS();
}
