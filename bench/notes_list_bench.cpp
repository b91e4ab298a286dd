// The window's Notes dock over a drawing of 10 000 notes with review data: a change of its
// filter (the status, then the searched text) against one pass that opens every note for read
// and closes it again; and, against the same pass, reading all the dock's rows (another drawing
// shown) and following a change of one note (a reply).
#include "BenchFiles.h"
#include "LockedDocument.h"
#include "RecordingReporter.h"

#include "window/NotesDock.h"

#include <noteobject/NoteReview.h>
#include <noteobject/QXNoteRect.h>
#include <noteobject/QXNoteText.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvRxDynamicLinker.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The number of notes fillDrawing appends and the number of rows main expects the dock to show
// before it measures.
constexpr int kNotes = 10000;
// Indexed by note number modulo 4, so the 10 000 notes fall evenly on the statuses, 2500 to each.
constexpr std::array<NoteReviewStatus, 4> kStatuses = {
    NoteReviewStatus::Open, NoteReviewStatus::Answered, NoteReviewStatus::Resolved,
    NoteReviewStatus::Closed};

// Points at the dock that is local to main's inner block, so the benchmarks that use it must run
// inside that block.
NotesDock* g_dock = nullptr;
BvDbDatabase* g_database = nullptr;
// The IDs in the order of appending. They let BM_OpenReadPass open the notes without walking the
// block first.
std::vector<BvDbObjectId> g_notes;

// Reviews of a few authors and statuses, with one to three comments of ordinary length.
NoteReview reviewOf(int index) {
  // The author, the status and the number of comments cycle with periods 7, 4 and 3. Index 5 gives
  // Reviewer 5, Answered and three comments.
  NoteReview review{L"Reviewer " + std::to_wstring(index % 7),
                    "2027-01-02T09:00:00Z",
                    "2027-01-02T09:00:00Z",
                    kStatuses[static_cast<std::size_t>(index % 4)],
                    {}};
  for (int comment = 0; comment <= index % 3; ++comment)
    review.comments.push_back(
        {std::string("c").append(std::to_string(comment)), review.author, review.created,
         L"Please check the dimension at grid line " + std::to_wstring(index + comment)});
  return review;
}

std::unique_ptr<QXNoteBase> makeNote(int index) {
  const double x = (index % 100) * 10.0;
  // Integer division gives the row of a grid 100 notes wide: index 250 lands at x 500, y 20.
  const double y = (index / 100) * 10.0;
  if (index % 2 == 0) {
    auto note = std::make_unique<QXNoteRect>();
    note->SetPoint({x, y, 0}, {x + 5, y + 3, 0});
    return note;
  }
  auto note = std::make_unique<QXNoteText>();
  note->SetText(L"memo " + std::to_wstring(index));
  note->SetTextPosition({x, y, 0});
  return note;
}

void fillDrawing() {
  // Declared before the block pointer, so the block is closed before the lock is let go.
  const LockedDocument lock(bvDocManagerPtr()->curDocument());
  BvDbObjectPointer<BvDbBlockTableRecord> space(g_database->currentSpaceId(), BvDb::kForWrite);
  for (int i = 0; i < kNotes; ++i) {
    std::unique_ptr<QXNoteBase> note = makeNote(i);
    note->SetID(std::to_wstring(i + 1));
    setNoteReview(*note, reviewOf(i));
    BvDbObjectId id;
    // Once appended, the note belongs to the database, so it is released from the unique_ptr and
    // closed. If the append fails, the unique_ptr deletes the note and its ID is not recorded.
    if (space->appendBvDbEntity(id, note.get()) == Bvad::eOk) {
      static_cast<void>(note.release()->close());
      g_notes.push_back(id);
    }
  }
}

// Each change of the status filter, then of the search, alternates between narrowing the rows
// and showing them all again.
void BM_FilterChange(benchmark::State& state) {
  int step = 0;
  for (auto _ : state) {
    // Phases 0 and 1 set the status filter and put it back, phases 2 and 3 do the same with the
    // search. Each step changes a value, since setting a Qt control to the value it already has
    // sends no change signal. The 40 iterations make ten full rounds.
    const int phase = step++ % 4;
    if (phase < 2)
      g_dock->statusFilter()->setCurrentIndex(phase == 0 ? 2 : 0);
    else
      g_dock->search()->setText(phase == 2 ? QStringLiteral("grid line 12") : QString());
    benchmark::DoNotOptimize(g_dock->model().rowCount());
  }
}

void BM_ReadRows(benchmark::State& state) {
  for (auto _ : state) {
    // Leaving the drawing first makes the next call a change of drawing, not a repeated follow of
    // the same one as in BM_FollowOneChange. Both calls are timed.
    g_dock->follow(nullptr);
    g_dock->follow(g_database);
  }
}

// The change itself is made outside the timing; following it is timed.
void BM_FollowOneChange(benchmark::State& state) {
  int reply = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      // The inner block closes the note and then releases the lock before the timing resumes, so
      // follow meets a finished change.
      const LockedDocument lock(bvDocManagerPtr()->curDocument());
      // The same middle note is changed each time, so its review grows by one comment per
      // iteration.
      BvDbObjectPointer<BvDbEntity> note(g_notes[g_notes.size() / 2], BvDb::kForWrite);
      NoteReview review = noteReview(*note).value_or(NoteReview{});
      // A braced list is evaluated from left to right, so the number raised for the ID is also the
      // one in the text: r1 goes with Reply 1.
      review.comments.push_back({std::string("r").append(std::to_string(++reply)), L"Reviewer",
                                 review.created, L"Reply " + std::to_wstring(reply)});
      setNoteReview(*note, review);
    }
    state.ResumeTiming();
    g_dock->follow(g_database);
  }
}

void BM_OpenReadPass(benchmark::State& state) {
  for (auto _ : state) {
    for (const BvDbObjectId id : g_notes) {
      // The pointer closes the note at the end of each round, so the pass holds one note open at a
      // time.
      BvDbObjectPointer<BvDbEntity> note(id, BvDb::kForRead);
      benchmark::DoNotOptimize(note.openStatus());
    }
  }
}

// The iteration counts become part of the benchmark names that main looks up, so a count changed
// here must be changed there too.
BENCHMARK(BM_FilterChange)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_ReadRows)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FollowOneChange)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenReadPass)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  // Qt reads the platform name when QApplication is constructed, so this must come first.
  // Offscreen needs no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string folder = MakeBenchFolder("notes-list-bench");
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  std::string error;
  if (!bvrxDynamicLinker()->loadModule(QXN_NOTE_MODULE, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (bvDocManagerPtr()->newDocument() != Bvad::eOk)
    return 1;
  g_database = bvDocManagerPtr()->curDocument()->database();
  fillDrawing();
  {
    // The inner block destroys the dock before the documents are closed and the module is
    // unloaded.
    NotesDock dock({});
    g_dock = &dock;
    dock.resize(1200, 400);
    dock.show();
    dock.follow(g_database);
    if (dock.model().rowCount() != kNotes) {
      std::fprintf(stderr, "the dock shows %d of %d notes\n", dock.model().rowCount(), kNotes);
      return 1;
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double filter = reporter.realTimes["BM_FilterChange/iterations:40"];
    const double read = reporter.realTimes["BM_ReadRows/iterations:5"];
    const double change = reporter.realTimes["BM_FollowOneChange/iterations:20"];
    const double pass = reporter.realTimes["BM_OpenReadPass/iterations:20"];
    // A benchmark that did not run reads as zero, and without a pass time there is nothing to
    // divide by.
    if (pass > 0) {
      std::printf("ratio notes_list_filter_vs_pass %.3f\n", filter / pass);
      std::printf("ratio notes_list_read_vs_pass %.3f\n", read / pass);
      std::printf("ratio notes_list_change_vs_pass %.3f\n", change / pass);
    }
    g_dock = nullptr;
  }
  // Closes whichever document is current until none is left.
  while (bvDocManagerPtr()->curDocument() != nullptr)
    static_cast<void>(bvDocManagerPtr()->closeDocument(bvDocManagerPtr()->curDocument()));
  bvrxDynamicLinker()->unloadAll();
  std::filesystem::remove_all(folder);
  benchmark::Shutdown();
  return 0;
}
