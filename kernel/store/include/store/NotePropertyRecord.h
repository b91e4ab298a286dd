// NotePropertyRecord: the display properties a new note receives, with their built-in defaults.
#pragma once

#include <notekind/NoteStyle.h>

struct NotePropertyRecord {
  NoteStyle style{.linetype = L"Continuous",
                  .lineWeight = 2.0,
                  .color = 240,
                  .drawBackground = 0,
                  .backgroundColor = 7,
                  .textColor = 255};

  bool operator==(const NotePropertyRecord&) const = default;
};
