// The host array: growth by at least the set step and geometric beyond it, appends of its own
// items.
#include <bvad/BvArray.h>
#include <bvad/BvString.h>

#include <gtest/gtest.h>

namespace {

TEST(BvArrayTest, FirstGrowthIsTheSetStep) {
  BvArray<int> items(0, 8);
  items.append(1);
  EXPECT_EQ(items.physicalLength(), 8);
  EXPECT_EQ(items.growLength(), 8);
}

// A fixed step would reallocate n / step times, making a long list quadratic to build.
TEST(BvArrayTest, LongListReallocatesOnlyLogarithmicallyOften) {
  BvArray<int> items(0, 8);
  int reallocations = 0;
  int physical = items.physicalLength();
  for (int i = 0; i < 1000000; ++i) {
    items.append(i);
    if (items.physicalLength() != physical) {
      ++reallocations;
      physical = items.physicalLength();
    }
  }
  EXPECT_EQ(items.length(), 1000000);
  EXPECT_EQ(items[999999], 999999);
  EXPECT_LE(reallocations, 20);
}

TEST(BvArrayTest, AppendingItsOwnItemWhileGrowing) {
  BvArray<BvString> items(0, 1);
  items.append(L"first item, long enough to live on the heap");
  for (int i = 0; i < 5; ++i)
    items.append(items[0]);
  ASSERT_EQ(items.length(), 6);
  for (const BvString& item : items)
    EXPECT_EQ(item, L"first item, long enough to live on the heap");
}

}  // namespace
