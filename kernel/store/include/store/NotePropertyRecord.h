// NotePropertyRecord: the display properties a new note receives, with their built-in defaults.
#pragma once

#include <bvad/BvString.h>

#include <cstdint>

struct NotePropertyRecord {
  BvString linetypeName = L"Continuous";
  double lineWeight = 2.0;
  std::int32_t colorIndex = 240;          // used as a 16-bit colour index
  std::int32_t backgroundColorIndex = 7;  // used as 16 bits
  std::int32_t textColorIndex = 255;      // used as 16 bits
  bool drawBackground = false;

  bool operator==(const NotePropertyRecord&) const = default;
};
