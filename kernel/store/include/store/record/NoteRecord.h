// NoteRecord: one note in memory, a flat structure that carries every kind of note.
#pragma once

#include <store/record/NoteState.h>
#include <store/record/NoteType.h>

#include <bvad/BvArray.h>
#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

#include <cstdint>

struct NoteRecord {
  NoteType noteType = NoteTypeNone;
  std::int64_t userId = 0;
  NoteState state = NoteStateUnchanged;
  BvString spacename;   // handle of the owning block record, hexadecimal text
  BvString layoutname;  // layout of that block record, empty for a plain block
  std::int32_t noteVersion = 1;
  BvString localId;  // the note's ID text
  std::uint16_t textcolor = 0;
  std::uint16_t linecolor = 0;
  double textsize = 3.5;
  std::uint16_t hatchcolor = 0;  // media notes: the marker colour, "linecolor" in the file
  double lineweight = 4.0;
  std::int32_t drawbackground = 0;
  BvString linetype;
  BvGePoint3d ptstart;  // also the leader point and the position of media notes
  BvGePoint3d ptend;
  double rotation = 0.0;
  BvArray<BvGePoint3d> ptlist;
  std::int32_t closed = 0;
  BvString text;
  BvGePoint3d textposition;
  // The media lists run index for index, one entry per file.
  BvArray<BvString> localPaths;  // empty for a stored path that would leave the note folder
  BvArray<BvString> comments;
  BvArray<BvString> paths;  // the "path" values as stored
  BvArray<BvString> fileKeys;
  BvArray<BvString> coverLocalPaths;
  BvArray<BvString> coverPaths;
  BvArray<BvString> coverKeys;
  BvArray<double> seconds;
  double arrowsize = 22.5;  // never stored in the file
};
