// BvDb: the enumerations of the drawing database.
#pragma once

namespace BvDb {

// How an object is opened.
enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };

enum Visibility { kVisible = 0, kInvisible = 1 };

// The host's drawing file versions, on one integer scale. Older formats have smaller numbers;
// a new drawing has kDwgCurrentVersion.
enum BvDbDwgVersion {
  kDwgNull = 0,
  kDwgVersion18 = 18,
  kDwgVersion20 = 20,
  kDwgVersion22 = 22,
  kDwgVersion24 = 24,
  kDwgVersion26 = 26,
  kDwgCurrentVersion = kDwgVersion26,
};

// Colour indices with a meaning of their own.
inline constexpr unsigned short kColorByBlock = 0;
inline constexpr unsigned short kColorByLayer = 256;

}  // namespace BvDb
