// NoteSSGetFilterEx: the selection filter that keeps every selection to notes only or to
// entities only. The first pick of a selection decides, or the user in a small dialog when it
// holds both; picks of the other kind are dropped from then on, with a tip the first time.
#pragma once

#include <hooks/SelectionVerdicts.h>

#include <bvad/BvEdSSGetFilter.h>
#include <bvad/BvString.h>

#include <cstdint>
#include <memory>
#include <vector>

class BvDbDatabase;
class NoteStore;

namespace selection_filter_detail {
class PickKinds;
struct SelectionContext;
}  // namespace selection_filter_detail

class NoteSSGetFilterEx : public BvEdSSGetFilter {
public:
  // currentCommandName: the module's name of the command in progress, which the filter
  // overwrites with the commands the host runs. verdicts: where the filter leaves what it found
  // out about the picks it kept, for the editor reactor. store: where each drawing's selection
  // state is kept.
  NoteSSGetFilterEx(BvString& currentCommandName, SelectionVerdicts& verdicts, NoteStore& store)
      : currentCommandName_(currentCommandName), verdicts_(verdicts), store_(store) {}
  NoteSSGetFilterEx(const NoteSSGetFilterEx&) = delete;
  NoteSSGetFilterEx& operator=(const NoteSSGetFilterEx&) = delete;

  // Drops, by index, the objects of selectionSet that the current selection does not take.
  void ssgetAddFilter(int ssgetFlags, BvEdSelectionSetService& service,
                      const BvArray<BvDbObjectId>& selectionSet,
                      const BvArray<BvDbObjectId>& subSelectionSet) override;

private:
  void filter(BvEdSelectionSetService& service, const BvArray<BvDbObjectId>& added);
  void recordVerdicts(const BvDbDatabase& database, const selection_filter_detail::PickKinds& picks,
                      const std::vector<bool>& dropped, int keptCount);
  void chooseMode(const selection_filter_detail::SelectionContext& context,
                  const selection_filter_detail::PickKinds& picks);
  void DecideSelectMode(const selection_filter_detail::SelectionContext& context,
                        const selection_filter_detail::PickKinds& picks);
  // Mixed first pick: the remembered choice or the user's answer; false when the user
  // cancelled (the mode is then 0 and the decision ends).
  bool decideMixedPick();
  void showTip(std::int16_t earlierMode);

  BvString& currentCommandName_;
  SelectionVerdicts& verdicts_;
  NoteStore& store_;
  std::int16_t mode_ = 0;
  bool notified_ = false;
  bool fresh_ = true;
};
