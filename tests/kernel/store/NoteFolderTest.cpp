// Where a drawing's data file lives.
#include <store/datafile/DataFile.h>

#include <gtest/gtest.h>

namespace {

// Pins where a drawing's data file is looked for; another digest or text encoding would lose sight
// of files already saved.
TEST(NoteFolderTest, FolderNameIsTheMd5OfTheUtf8FileName) {
  EXPECT_EQ(NoteFolderName(L"plan.dwg"), L"f5ea48fcc5a13fa44d41bd8d4a716af5");
  EXPECT_EQ(NoteFolderName(L"도면.dwg"), L"e01a0fadd275afe2988a1f175ea7085b");
  EXPECT_EQ(NoteFolderName(L""), L"d41d8cd98f00b204e9800998ecf8427e");
}

TEST(NoteFolderTest, DataFilePathForADrawing) {
  EXPECT_EQ(DataFilePathFor(L"/work/plan.dwg"), L"/work/f5ea48fcc5a13fa44d41bd8d4a716af5/note.b");
  EXPECT_EQ(DataFilePathFor(L"plan.dwg"), L"f5ea48fcc5a13fa44d41bd8d4a716af5/note.b");
  // A "note.b" inside a folder name stays; only the last path component is replaced.
  EXPECT_EQ(DataFilePathFor(L"/a/note.b.d/plan.dwg"),
            L"/a/note.b.d/f5ea48fcc5a13fa44d41bd8d4a716af5/note.b");
}

}  // namespace
