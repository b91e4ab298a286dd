// BvResbuf: a result buffer, the typed value of a system variable or a selection set name.
#pragma once

#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

#include <cstdint>

enum class BvResbufType { kNone, kInt16, kInt32, kReal, kPoint, kString, kPickSet };

struct BvResbuf {
  BvResbufType type = BvResbufType::kNone;
  std::int16_t int16 = 0;
  std::int32_t int32 = 0;
  double real = 0.0;
  BvGePoint3d point;
  BvString string;
  std::int64_t name[2] = {0, 0};  // kPickSet: the selection set name
  BvResbuf* next = nullptr;       // the next buffer of a chain the host made
};
