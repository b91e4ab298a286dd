// Every test of this program reads and writes host settings in a file of its own.
#include <bvad/BvHostSettings.h>

#include <gtest/gtest.h>

#include "BvadTestSupport.h"

namespace {

class HostSettingsEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    BvHostSettings::instance().useFile((folder_.path() / "bvviewer.ini").string());
  }

private:
  TemporaryFolder folder_;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new HostSettingsEnvironment);

}  // namespace
