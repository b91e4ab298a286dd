/*
 * Builds a drawing in memory, fills it with generated notes and saves both of its files, aborting
 * at the first refused step. Kind, position, review, ID and target block all follow from a note's
 * index, so equal counts give equal notes. The order of steps matters: the database becomes the
 * working one first, the drawing file is saved while it has no notes, then the notes are appended,
 * and the data file is saved last from the working database.
 */
#include "BenchDrawing.h"

#include <drawing/WorkingDatabase.h>
#include <store/NoteStore.h>
#include <store/datafile/DataFile.h>
#include <store/record/TextEncoding.h>
#include <store/save/NoteSave.h>

#include <noteobject/NoteReview.h>
#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteRect.h>
#include <noteobject/QXNoteText.h>

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbSymbolUtilities.h>

#include <cstdlib>
#include <filesystem>

namespace {

// One drawn note of each kind in turn.
std::unique_ptr<QXNoteBase> makeNote(int index) {
  // Neighbouring notes overlap, since the step is 1.25 and start and end lie 4 apart in x: index 2
  // runs from (2.5, 1) to (6.5, 3).
  const double x = index * 1.25;
  const BvGePoint3d start(x, 1, 0), end(x + 4, 3, 0);
  switch (index % 8) {
    case 0:
    case 1: {
      // Kinds that share setters are made in pairs through a pointer to the base class; the
      // remainder picks the class.
      std::unique_ptr<QXNoteLine> note;
      if (index % 8 == 0)
        note = std::make_unique<QXNoteLine>();
      else
        note = std::make_unique<QXNoteArrow>();
      note->SetStartPoint(start);
      note->SetEndPoint(end);
      return note;
    }
    case 2:
    case 3: {
      std::unique_ptr<QXNoteRect> note;
      if (index % 8 == 2)
        note = std::make_unique<QXNoteRect>();
      else
        note = std::make_unique<QXNoteEllipse>();
      note->SetPoint(start, end);
      note->SetRotation(0.1);
      return note;
    }
    case 4:
    case 5: {
      std::unique_ptr<QXNoteHandDrawLine> note;
      if (index % 8 == 4)
        note = std::make_unique<QXNoteHandDrawLine>();
      else
        note = std::make_unique<QXNoteCloudLine>();
      // Six points zigzagging between y = 0 and y = 1: for index 4 they go (5, 0), (6, 1) and so
      // on to (10, 1).
      BvArray<BvGePoint3d> points;
      for (int i = 0; i < 6; ++i)
        points.append(BvGePoint3d(x + i, i % 2, 0));
      note->SetPointList(points);
      return note;
    }
    case 6: {
      auto note = std::make_unique<QXNoteText>();
      note->SetText(L"검토 메모 " + std::to_wstring(index));
      note->SetTextPosition(start);
      return note;
    }
    // Remainder 7, as long as the index is not negative.
    default: {
      auto note = std::make_unique<QXNoteLeader>();
      note->SetText(L"지시선 " + std::to_wstring(index));
      note->SetTextPosition(end);
      note->SetLeaderPoint(start);
      return note;
    }
  }
}

// A review as notes carry one: the author's description, and a reply on every third note.
NoteReview makeReview(int index) {
  NoteReview review{.author = L"검토자 " + std::to_wstring(index % 7),
                    .created = "2027-01-04T09:00:00Z",
                    .modified = "2027-01-04T09:30:00Z",
                    .status = index % 3 == 0 ? NoteReviewStatus::Answered : NoteReviewStatus::Open,
                    .comments = {}};
  review.comments.push_back({std::string("c").append(std::to_string(index)), review.author,
                             review.created, L"치수 확인 필요 " + std::to_wstring(index)});
  // The same test as for the status, so an answered review has two comments and an open one has
  // one: index 3 gives c3 and r3, index 4 only c4.
  if (index % 3 == 0)
    review.comments.push_back({std::string("r").append(std::to_string(index)), L"설계자",
                               review.modified, L"수정했습니다"});
  return review;
}

// Unlike assert, this stays in force under NDEBUG, so the calls wrapped in it are still made.
void require(bool done) {
  if (!done)
    std::abort();
}

}  // namespace

BenchDrawing MakeBenchDrawing(const std::string& folder, int count) {
  std::filesystem::create_directories(folder);
  BenchDrawing drawing;
  drawing.drawingFile = folder + "/plan.dwg";
  drawing.database = std::make_unique<BvDbDatabase>();
  BvDbDatabase* database = drawing.database.get();
  // createLayout is given no database and the save below asks for the working one, so this comes
  // before both. It is still the working database on return.
  bvdbHostApplicationServices()->setWorkingDatabase(database);
  BvDbObjectId layoutId, secondLayout;
  require(bvdbHostApplicationServices()->layoutManager()->createLayout(kBenchSecondLayout, layoutId,
                                                                       secondLayout) == Bvad::eOk);
  // The drawing file is written before the notes exist, so it holds the layouts only.
  require(database->saveAs(FromUtf8(drawing.drawingFile).c_str()) == Bvad::eOk);
  const BvDbObjectId blocks[] = {BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(database),
                                 BvDbSymbolUtilities::servicesPtr106()->blockPaperSpaceId(database),
                                 secondLayout};
  drawing.notes.reserve(static_cast<size_t>(count));
  for (int index = 0; index < count; ++index) {
    std::unique_ptr<QXNoteBase> note = makeNote(index);
    note->SetID(std::to_wstring(index + 1));
    setNoteReview(*note, makeReview(index));
    // Every fifth note goes to paper, alternating between the layouts: index 0 and 10 take
    // blocks[1], 5 and 15 take blocks[2], the others blocks[0].
    BvDbObjectPointer<BvDbBlockTableRecord> block(blocks[index % 5 == 0 ? 1 + index % 2 : 0],
                                                  BvDb::kForWrite);
    BvDbObjectId noteId;
    // The pointer gives the note up only after the append succeeded; from then on the database
    // holds it, and deleting it here too would free it twice.
    require(block->appendBvDbEntity(noteId, note.get()) == Bvad::eOk);
    (void)note.release()->close();
    drawing.notes.push_back(noteId);
  }
  drawing.store = std::make_unique<NoteStore>();
  require(SaveNotes(*drawing.store, WorkingDatabase(), {}).written());
  drawing.dataFile = ToUtf8(GetDataFilePath(false));
  return drawing;
}
