// NoteStyle: how a note is drawn, as the record, the remembered properties of a new note and the
// note entity hold it.
#pragma once

#include <bvad/BvString.h>

#include <cstdint>

// An index of the host's colour table, kept in 16 bits wherever a note's colour travels.
using ColorIndex = std::uint16_t;

struct NoteStyle {
  BvString linetype{};
  double lineWeight = 0.0;
  ColorIndex color = 0;  // the stroke
  // On when not 0; a record keeps the number the data file gave.
  std::int32_t drawBackground = 0;
  ColorIndex backgroundColor = 0;  // media notes: the marker colour
  ColorIndex textColor = 0;

  friend bool operator==(const NoteStyle&, const NoteStyle&) = default;
};
