// BvResbuf: a result buffer, the typed value of a system variable.
#pragma once

#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

#include <cstdint>

enum class BvResbufType { kNone, kInt16, kInt32, kReal, kPoint, kString };

struct BvResbuf {
  BvResbufType type = BvResbufType::kNone;
  std::int16_t int16 = 0;
  std::int32_t int32 = 0;
  double real = 0.0;
  BvGePoint3d point;
  BvString string;
};
