// The per-user registry: keys and their DWORD and string values, kept in the host settings file.
#include <bvad/BvHostSettings.h>
#include <bvad/BvUserRegistry.h>

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Creates a registry key, sets values in it, and reads them back by full path and through a
// reopened key. The host settings are one shared instance that useFile points at a file, so SetUp
// selects a file in a temporary folder and TearDown selects another. A created key can set but not
// query, and a key opened for Query is the reverse, which is why the key is closed and reopened
// midway.
constexpr wchar_t kKey[] = L"Software\\Test\\Profiles\\A/B\\General";

class UserRegistryTest : public ::testing::Test {
protected:
  void SetUp() override { BvHostSettings::instance().useFile((folder_.path() / "a.ini").string()); }
  void TearDown() override {
    BvHostSettings::instance().useFile((folder_.path() / "other.ini").string());
  }

  TemporaryFolder folder_;
};

TEST_F(UserRegistryTest, ValuesLastInTheSettingsFile) {
  BvRegKey key = nullptr;
  EXPECT_EQ(bvRegOpenKey(kKey, BvRegAccess::Query, &key), BV_REG_NOT_FOUND);
  EXPECT_EQ(key, nullptr);
  ASSERT_EQ(bvRegCreateKey(kKey, &key), BV_REG_OK);
  const std::uint32_t one = 1;
  const std::u16string text = u"프로필";
  EXPECT_EQ(bvRegSetValue(key, L"Flag", BvRegType::Dword, &one, sizeof one), BV_REG_OK);
  // The size is in bytes and includes the closing null: three characters and the null make 4 times
  // 2, or 8.
  EXPECT_EQ(bvRegSetValue(key, L"Name", BvRegType::String, text.c_str(),
                          static_cast<std::uint32_t>((text.size() + 1) * sizeof(char16_t))),
            BV_REG_OK);
  // A Dword has four bytes, so a size of 2 is refused.
  EXPECT_EQ(bvRegSetValue(key, L"Bad", BvRegType::Dword, &one, 2), BV_REG_BAD_ARGUMENT);
  std::uint32_t size = 4;
  std::uint32_t value = 0;
  EXPECT_EQ(bvRegQueryValue(key, L"Flag", nullptr, &value, &size), BV_REG_ACCESS_DENIED)
      << "a key opened to set values is not read";
  EXPECT_EQ(bvRegCloseKey(key), BV_REG_OK);

  // Another settings file knows nothing of it; the first one still has it.
  BvHostSettings::instance().useFile((folder_.path() / "b.ini").string());
  EXPECT_FALSE(bvRegValueText(std::wstring(kKey) + L"\\Flag"));
  BvHostSettings::instance().useFile((folder_.path() / "a.ini").string());
  // A Dword comes back as decimal text here.
  EXPECT_EQ(bvRegValueText(std::wstring(kKey) + L"\\Flag"), L"1");
  EXPECT_EQ(bvRegValueText(std::wstring(kKey) + L"\\Name"), L"프로필");
  EXPECT_FALSE(bvRegValueText(std::wstring(kKey) + L"\\Missing"));
  EXPECT_FALSE(bvRegValueText(L"Software\\Test\\Profiles\\A\\General\\Flag"))
      << "a slash is part of a key name, not a separator";

  ASSERT_EQ(bvRegOpenKey(kKey, BvRegAccess::Query, &key), BV_REG_OK);
  BvRegType type = BvRegType::String;
  EXPECT_EQ(bvRegQueryValue(key, L"Flag", &type, &value, &size), BV_REG_OK);
  EXPECT_EQ(type, BvRegType::Dword);
  EXPECT_EQ(value, 1u);
  // The size is both input and output: it states the room in the buffer and comes back as the size
  // of the value, so it is set again before the call.
  size = 4;
  // The string needs 8 bytes and the buffer has 4. The call still reports the type and the size
  // needed.
  EXPECT_EQ(bvRegQueryValue(key, L"Name", &type, &value, &size), BV_REG_MORE_DATA);
  EXPECT_EQ(type, BvRegType::String);
  EXPECT_EQ(size, 8u);
  EXPECT_EQ(bvRegSetValue(key, L"Flag", BvRegType::Dword, &one, sizeof one), BV_REG_ACCESS_DENIED);
  EXPECT_EQ(bvRegCloseKey(key), BV_REG_OK);
  EXPECT_EQ(bvRegOpenKey(L"", BvRegAccess::Query, &key), BV_REG_BAD_ARGUMENT);
}

}  // namespace
