// Checks that every entity class with grips passes when its grips are moved.
#pragma once

#include <bvad/BvDbEntity.h>
#include <bvad/BvUtf8.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

inline BvArray<BvGePoint3d> gripsOf(const BvDbEntity& entity) {
  BvArray<BvGePoint3d> grips;
  EXPECT_EQ(entity.getGripPoints(grips), Bvad::eOk);
  return grips;
}

inline void expectGrips(const BvArray<BvGePoint3d>& expected, const BvDbEntity& entity) {
  const BvArray<BvGePoint3d> actual = gripsOf(entity);
  ASSERT_EQ(actual.length(), expected.length());
  for (int i = 0; i < expected.length(); ++i)
    EXPECT_TRUE(actual[i] == expected[i])
        << "grip " << i << ": expected (" << expected[i].x << ", " << expected[i].y << ", "
        << expected[i].z << "), got (" << actual[i].x << ", " << actual[i].y << ", " << actual[i].z
        << ")";
}

// Compares all that a test knows of two entities of one class.
using SameEntityCheck = std::function<void(const BvDbEntity& expected, const BvDbEntity& actual)>;

// Moves the grips of copies of sample (which may have none): each grip alone, then all
// together, after which the grips are the old ones with those moved. Then the moves that leave
// the entity as it was (by expectSame, or else by its grips): an index that is no grip, none,
// an offset that is not finite.
inline void expectGripMoves(const BvDbEntity& sample, const SameEntityCheck& expectSame = {}) {
  SCOPED_TRACE(bvToUtf8(sample.isA()->name()));
  const BvArray<BvGePoint3d> grips = gripsOf(sample);
  const auto copy = [&] { return std::unique_ptr<BvDbEntity>(BvDbEntity::cast(sample.clone())); };
  const auto indices = [](const std::vector<int>& list) {
    BvArray<int> array;
    for (const int index : list)
      array.append(index);
    return array;
  };
  const BvGeVector3d offset{3, -2, 0.5};
  std::vector<int> all(static_cast<std::size_t>(grips.length()));
  std::iota(all.begin(), all.end(), 0);

  std::vector<std::vector<int>> moves;
  for (const int index : all)
    moves.push_back({index});
  if (all.size() > 1)
    moves.push_back(all);
  for (const std::vector<int>& move : moves) {
    SCOPED_TRACE("moving " + std::to_string(move.size()) + " grip(s) from " +
                 std::to_string(move.front()));
    const std::unique_ptr<BvDbEntity> entity = copy();
    ASSERT_EQ(entity->moveGripPointsAt(indices(move), offset), Bvad::eOk);
    BvArray<BvGePoint3d> expected = grips;
    for (const int index : move)
      expected[index] = expected[index] + offset;
    expectGrips(expected, *entity);
  }

  struct Unchanged {
    const char* what;
    std::vector<int> indices;
    BvGeVector3d offset;
    Bvad::ErrorStatus status;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Unchanged cases[] = {
      {"a negative index", {-1}, offset, Bvad::eInvalidIndex},
      {"an index past the last grip", {grips.length()}, offset, Bvad::eInvalidIndex},
      {"a grip and an index that is none", {0, grips.length()}, offset, Bvad::eInvalidIndex},
      {"no index", {}, offset, Bvad::eOk},
      {"an offset that is not finite", all, {nan, 0, 0}, Bvad::eOk},
  };
  for (const Unchanged& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<BvDbEntity> entity = copy();
    EXPECT_EQ(entity->moveGripPointsAt(indices(c.indices), c.offset), c.status);
    if (expectSame)
      expectSame(sample, *entity);
    else
      expectGrips(grips, *entity);
  }
}
