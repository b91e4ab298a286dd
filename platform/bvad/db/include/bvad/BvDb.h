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
// The largest colour of its own an entity or layer may have, 0xRRGGBB.
inline constexpr unsigned int kLargestTrueColor = 0xFFFFFF;

// Line weights in hundredths of a millimetre, and those with a meaning of their own.
enum LineWeight : int {
  kLnWtByLwDefault = -3,
  kLnWtByBlock = -2,
  kLnWtByLayer = -1,
  kLnWtLargest = 211,
};

// Where a single-line text lies against its alignment point.
enum TextHorzMode { kTextLeft = 0, kTextCenter, kTextRight, kTextAlign, kTextMid, kTextFit };
enum TextVertMode { kTextBase = 0, kTextBottom, kTextVertMid, kTextTop };

}  // namespace BvDb
