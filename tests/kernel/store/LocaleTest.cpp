// Point texts, numbers and JSON text stay the same under a decimal-comma locale.
#include "StoreTestSupport.h"

#include <drawing/WorkingDatabase.h>
#include <store/NoteStore.h>
#include <store/datafile/DataFile.h>
#include <store/datafile/NoteFileOwner.h>
#include <store/record/PointText.h>
#include <store/record/RecordJson.h>

#include <json/reader.h>
#include <json/writer.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>

namespace {

// Checks that numbers are written and read with a decimal point while the process runs under a
// locale that uses a comma. The suite builds that locale once with localedef and points LOCPATH at
// it; SetUp switches the C library to it and TearDown goes back to the C locale. The last test
// also changes the global C++ locale and takes a record through a real data file.
constexpr char kGermanLocale[] = "de_DE.UTF-8";

// Builds a German locale in a private folder and switches the process to it for each test.
class LocaleTest : public StoreTest {
protected:
  static void SetUpTestSuite() {
    localeFolder_ = new ScratchFolder;
    const std::string command =
        "localedef -i de_DE -f UTF-8 " + localeFolder_->path() + kGermanLocale + " >/dev/null 2>&1";
    // On failure LOCPATH stays unset; SetUp then uses an installed de_DE locale if there is one
    // and otherwise skips the test.
    if (std::system(command.c_str()) != 0)
      return;
    setenv("LOCPATH", localeFolder_->path().c_str(), 1);
  }
  static void TearDownTestSuite() {
    unsetenv("LOCPATH");
    delete localeFolder_;
  }

  void SetUp() override {
    StoreTest::SetUp();
    if (std::setlocale(LC_ALL, kGermanLocale) == nullptr)
      GTEST_SKIP() << "the de_DE locale could not be built";
    char check[16];
    std::snprintf(check, sizeof check, "%.1f", 1.5);
    // Without a real decimal comma the tests would pass and prove nothing.
    ASSERT_STREQ(check, "1,5") << "the locale must have a decimal comma";
  }
  void TearDown() override {
    // Both locales are put back before the base class cleans up, since they belong to the whole
    // process and would reach later tests.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    StoreTest::TearDown();
  }

  static ScratchFolder* localeFolder_;
};

ScratchFolder* LocaleTest::localeFolder_ = nullptr;

TEST_F(LocaleTest, PointTextsUseAPoint) {
  EXPECT_EQ(FormatPoint({12.5, -3, 0.25}), "12.5000,-3.0000,0.2500");
  EXPECT_EQ(ParsePoint("12.5,-3.75,0.5"), BvGePoint3d(12.5, -3.75, 0.5));
}

TEST_F(LocaleTest, CompactWriterKeepsThePoint) {
  NoteRecord record;
  record.noteType = NoteTypeText;
  record.textsize = 2.5;
  record.rotation = 0.1;
  Json::Value object;
  RecordToJson(object, record);
  const std::string text = Json::FastWriter().write(object);
  EXPECT_NE(text.find("\"lineweight\":4.0,"), std::string::npos) << text;
  // The number is written with 17 significant digits, enough to read the same double back, so 0.1
  // appears as 0.10000000000000001.
  EXPECT_NE(text.find("\"rotation\":0.10000000000000001,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"textsize\":2.5}"), std::string::npos) << text;
}

TEST_F(LocaleTest, DataFileRoundTripUnderBothLocales) {
  // SetUp changed only the C locale; this also changes the one that newly made C++ streams take.
  std::locale::global(std::locale(kGermanLocale));
  Json::Value root(Json::arrayValue);
  NoteRecord record;
  record.noteType = NoteTypeRect;
  record.style.lineWeight = 0.35;
  record.ptend = {1.25, 2.5, 0};
  Json::Value element;
  RecordToJson(element, record);
  // The id is set on the element directly, after RecordToJson has filled it from the record.
  element["localId"] = "7";
  root.append(element);
  const BvString path = folder_.widePath() + L"f/note.b";
  std::filesystem::create_directories(folder_.path() + "f");
  ASSERT_TRUE(WriteDataDocument(path, root));

  NoteStore store;
  const ReadOutcome read =
      store.ReadNoteFile(path, NoteFileOwner{WorkingDatabase(), folder_.widePath()});
  ASSERT_TRUE(read);
  const std::vector<NoteRecord>& records = read.notes.records;
  ASSERT_EQ(records.size(), 1u);
  // A comma in the file, or a reader that stops at the point, would lose the .35.
  EXPECT_EQ(records[0].style.lineWeight, 0.35);
  EXPECT_EQ(records[0].ptend, BvGePoint3d(1.25, 2.5, 0));
  EXPECT_EQ(std::locale().name(), kGermanLocale) << "the global locale is restored";
}

}  // namespace
