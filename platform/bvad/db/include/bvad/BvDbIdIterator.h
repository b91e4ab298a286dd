// BvDbIdIterator: walks a list of object ids forward or backward, optionally past erased ones.
#pragma once

#include <bvad/BvDbObjectId.h>

#include <cstddef>
#include <vector>

// It works on the ids given when it was made, so objects added meanwhile are not seen.
class BvDbIdIterator {
public:
  BvDbIdIterator(std::vector<BvDbObjectId> ids, bool atBeginning, bool skipErased);

  void start(bool atBeginning = true);
  bool done() const;
  void step(bool forward = true);

protected:
  // The id at the current position; the null id when done.
  BvDbObjectId currentId() const;

private:
  void skip(bool forward);

  std::vector<BvDbObjectId> ids_;
  bool skipErased_;
  std::ptrdiff_t index_ = 0;
};
