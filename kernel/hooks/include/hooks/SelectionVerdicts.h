// SelectionVerdicts: what the selection filter found out about the picks it kept, read back by
// the editor reactor when the pick-first set changes right after, so that the kept objects are
// not opened a second time. The verdicts serve one check, and only while the drawing is
// unchanged since the filter opened the objects.
#pragma once

#include <bvad/BvDbObjectId.h>

#include <cstddef>
#include <vector>

class BvDbDatabase;

class SelectionVerdicts {
public:
  struct Verdict {
    BvDbObjectId id;
    bool note = false;
    // A note that no selection holds (newer version, invisible).
    bool leavesSelection = false;
  };

  // The verdicts of one check, in the order the filter kept the picks.
  class Cursor {
  public:
    // The verdict on id when id is the next pick kept, which then counts as read; null when id
    // is not (an object selected before, or one another filter dropped), to be opened instead.
    const Verdict* Next(BvDbObjectId id);

  private:
    friend class SelectionVerdicts;
    std::vector<Verdict> verdicts_;
    std::size_t next_ = 0;
  };

  // The filter: the verdicts on the picks it kept from one array, in array order.
  void Record(const BvDbDatabase& database, std::vector<Verdict> kept);
  void Clear();
  // The reactor: the verdicts, which are forgotten here; none when they were recorded for
  // another drawing or the drawing has changed since.
  [[nodiscard]] Cursor Take(const BvDbDatabase* database);

private:
  const BvDbDatabase* database_ = nullptr;
  int changeCount_ = 0;
  std::vector<Verdict> verdicts_;
};
