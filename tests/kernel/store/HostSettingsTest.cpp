// The host settings file: where it lives by default, and values that are missing or wrong.
#include "StoreTestSupport.h"

#include <bvad/BvHostSettings.h>

#include <cstdlib>

namespace {

using HostSettingsTest = StoreTest;

TEST_F(HostSettingsTest, DefaultFileFollowsTheConfigurationFolder) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  const std::string previous = saved != nullptr ? saved : "";
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(BvHostSettings::defaultFilePath(), "/cfg/bvviewer/bvviewer.ini");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(BvHostSettings::defaultFilePath(),
            std::string(std::getenv("HOME")) + "/.config/bvviewer/bvviewer.ini");
  if (saved != nullptr)
    setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
}

TEST_F(HostSettingsTest, ValuesFallBackWhenMissingOrWrong) {
  BvHostSettings& settings = BvHostSettings::instance();
  EXPECT_EQ(settings.filePath(), folder_.path() + "settings.ini");
  EXPECT_FALSE(settings.contains("Group/Name"));
  EXPECT_EQ(settings.value("Group/Name", "fallback"), "fallback");
  settings.setValue("Group/Name", "도면 42");
  EXPECT_TRUE(settings.contains("Group/Name"));
  EXPECT_EQ(settings.value("Group/Name"), "도면 42");
  EXPECT_EQ(settings.intValue("Group/Name", -1), -1);
  settings.setValue("Group/Number", " 17 ");
  EXPECT_EQ(settings.intValue("Group/Number", -1), 17);
  // A file spoilt by another program is read when it is taken into use again.
  WriteBytes(settings.filePath(), "\xff\xfe garbage [[[\n=\n");
  settings.useFile(settings.filePath());
  EXPECT_EQ(settings.value("Group/Name", "fallback"), "fallback");
}

}  // namespace
