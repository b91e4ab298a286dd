// JigBase: what every note creation jig shares: the note store, the note type, the run and the
// step after the append.
#pragma once

#include <notekind/NoteType.h>

#include <bvad/BvDbObjectId.h>
#include <bvad/BvEdJig.h>

class NoteStore;

// The sampler, update and entity operations keep the host jig's defaults (no input, no change,
// no entity) until a concrete jig overrides them.
class JigBase : public BvEdJig {
public:
  // Creates one note: the new note's id, or the null id when nothing was created.
  virtual BvDbObjectId Run() = 0;
  // After the append: the note gets its review (host/Reviewer.h signs it), and a note appended
  // while its drawing's notes are hidden is made invisible, on the note layer unlocked for the
  // moment. Works on the jig's own note, which the host keeps
  // open for the jig (and so refuses to open a second time for write).
  virtual void OnAppended(BvDbObjectId id);

  [[nodiscard]] NoteType noteType() const { return noteType_; }

protected:
  // store gives new notes their IDs and keeps the properties remembered per note type.
  JigBase(NoteStore& store, NoteType noteType) : store_(store), noteType_(noteType) {}

  [[nodiscard]] NoteStore& store() const { return store_; }

private:
  NoteStore& store_;
  NoteType noteType_;
};
