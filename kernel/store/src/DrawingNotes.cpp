// The per-drawing state's operations that do more than hand a member over.
#include <store/DrawingNotes.h>

// Holds what one drawing keeps between load and save: baseline, note ID index, change log and
// media records. A new baseline restarts the change log, which exists only between TrackNoteIds
// and StopTrackingNoteIds.
void DrawingNotes::SetBaseline(NoteBaseline baseline) {
  baseline_ = std::move(baseline);
  if (changes_)
    changes_->Restart();
}

void DrawingNotes::TrackNoteIds() {
  noteIds_.emplace();
  changes_.emplace();
}

void DrawingNotes::StopTrackingNoteIds() {
  noteIds_.reset();
  changes_.reset();
}

std::vector<NoteRecord> DrawingNotes::TakeBaselineRecords() {
  // The baseline stays set but loses its records, so it no longer serves for comparison until
  // SetBaseline replaces it.
  return baseline_ ? std::move(baseline_->records) : std::vector<NoteRecord>();
}

std::unique_ptr<KeptDocument> DrawingNotes::TakeKeptDocument(const BvString& path) {
  if (!baseline_ || !baseline_->document)
    return nullptr;
  // Taken out before the checks, so a document with another path or an outdated stamp is dropped
  // here for good.
  std::unique_ptr<KeptDocument> kept = std::move(baseline_->document);
  if (kept->version.path != path || StampOfFile(path) != kept->version)
    return nullptr;
  return kept;
}

void DrawingNotes::CacheMediaRecords(const std::vector<NoteRecord>& records) {
  std::vector<NoteRecord> media;
  for (const NoteRecord& record : records) {
    if (IsMediaNoteType(record.noteType))
      media.push_back(record);
  }
  mediaRecords_ = std::move(media);
}
