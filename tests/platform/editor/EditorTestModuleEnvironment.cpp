// Loads the editor test module once, before the first editor test runs.
#include <bvad/BvRxDynamicLinker.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class EditorTestModuleEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(bvrxDynamicLinker()->loadModule(EDITOR_TEST_MODULE, error)) << error;
  }
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new EditorTestModuleEnvironment);

}  // namespace
