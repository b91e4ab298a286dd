// A saved drawing with many drawn notes, for the benchmarks: the notes are spread over model
// space and two paper layouts, the drawing file holds the layouts but no notes, and the notes
// are in the drawing's data file.
#pragma once

#include <store/NoteStore.h>

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbObjectId.h>

#include <memory>
#include <string>
#include <vector>

struct BenchDrawing {
  std::unique_ptr<BvDbDatabase> database;  // the working database while it is being used
  std::vector<BvDbObjectId> notes;         // in the order they were made
  std::string drawingFile;
  std::string dataFile;
  // The store that wrote the data file: it knows what the drawing holds of it, as the viewer's
  // one store does after a load or save.
  std::unique_ptr<NoteStore> store;
};

// Makes FOLDER/plan.dwg with COUNT notes of the eight drawn kinds in turn, each with a review,
// and saves its data file. Aborts when the host refuses a step: a benchmark on a half-made drawing
// means nothing.
BenchDrawing MakeBenchDrawing(const std::string& folder, int count);

// The name of the second paper layout, which a tenth of the notes are placed in.
inline constexpr wchar_t kBenchSecondLayout[] = L"Layout2";
