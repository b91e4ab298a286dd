// The note version of the running module, from the host setting, and the version status.
#include <noteobject/QXNoteText.h>
#include <noteobject/QXNoteVideo.h>

#include <bvad/BvHostSettings.h>

#include <gtest/gtest.h>

namespace {

// Writes version settings to the host and checks the module version that notes report and the
// status derived from it. The setting lives in one shared BvHostSettings instance, so the fixture
// resets it after each test.
constexpr char kVersionSetting[] = "NoteModule/Version";

class NoteVersionTest : public ::testing::Test {
protected:
  void TearDown() override { BvHostSettings::instance().setValue(kVersionSetting, ""); }
};

TEST_F(NoteVersionTest, TheSettingRaisesTheModuleVersionButNeverLowersItBelowOne) {
  struct Case {
    const char* setting;
    int version;
  };
  // The null case leaves the setting unwritten, so it has to come first, before another case
  // stores a value. Spaces around a number are ignored (" 2 " gives 2), while zero, negative
  // numbers and text that is no number give 1.
  const Case cases[] = {{nullptr, 1}, {"3", 3},  {" 2 ", 2},   {"1", 1},
                        {"0", 1},     {"-4", 1}, {"newer", 1}, {"", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting != nullptr ? c.setting : "(none)");
    if (c.setting != nullptr)
      BvHostSettings::instance().setValue(kVersionSetting, c.setting);
    EXPECT_EQ(QXNoteText().GetObjectVersion(), c.version);
    EXPECT_EQ(QXNoteVideo().GetObjectVersion(), c.version);
  }
}

TEST_F(NoteVersionTest, StatusIsTwoExactlyWhenTheFileVersionIsAboveTheModuleVersion) {
  struct Case {
    const char* setting;
    int versionInJson;
    EVersionStatus status;
  };
  // The comparison is strict: with setting "2" a file version of 2 is current and 3 needs a newer
  // module.
  const Case cases[] = {
      {"", 1, kVersionStatusCurrent},           {"", 0, kVersionStatusCurrent},
      {"", 2, kVersionStatusNeedsNewerModule},  {"2", 2, kVersionStatusCurrent},
      {"2", 3, kVersionStatusNeedsNewerModule}, {"5", 3, kVersionStatusCurrent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "setting '" << c.setting << "', version in json " << c.versionInJson);
    BvHostSettings::instance().setValue(kVersionSetting, c.setting);
    QXNoteText note;
    note.SetVersionInJson(c.versionInJson);
    EXPECT_EQ(note.GetVersionStatus(), c.status);
  }
}

}  // namespace
