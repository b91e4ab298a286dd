// The per-drawing log of changed notes.
#include <store/NoteChangeLog.h>

// Records whether notes changed since the last Restart; while at least one Pause lives, counted so
// that they can nest, NoteChanged and Forget do nothing.
void NoteChangeLog::Restart() {
  known_ = true;
  changed_ = false;
}

void NoteChangeLog::NoteChanged() {
  if (pauses_ == 0)
    changed_ = true;
}

void NoteChangeLog::Forget() {
  if (pauses_ == 0)
    known_ = false;
}

NoteChangeLog::Pause::Pause(NoteChangeLog* log) : log_(log) {
  if (log_ != nullptr)
    ++log_->pauses_;
}

NoteChangeLog::Pause::~Pause() {
  if (log_ != nullptr)
    --log_->pauses_;
}
