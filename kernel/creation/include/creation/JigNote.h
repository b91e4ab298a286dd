// JigNote: the note a jig creates, owned by the jig until the drawing takes it.
#pragma once

#include <bvad/BvDbObjectId.h>

#include <memory>

// Holds a new note. While it has no object id the holder owns it and deletes it at the end; once
// the jig's append has made it resident (and left it open for write), the end closes it instead.
template <typename Note>
class JigNote {
public:
  JigNote() = default;
  ~JigNote() {
    if (note_ && !note_->objectId().isNull())
      (void)note_.release()->close();
  }
  JigNote(const JigNote&) = delete;
  JigNote& operator=(const JigNote&) = delete;

  // Creates the note; the holder must be empty.
  Note* create() {
    note_ = std::make_unique<Note>();
    return note_.get();
  }
  [[nodiscard]] Note* get() const { return note_.get(); }
  Note* operator->() const { return note_.get(); }

private:
  std::unique_ptr<Note> note_;
};
