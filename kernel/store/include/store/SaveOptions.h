// SaveOptions: how a save of a drawing's notes runs, besides the drawing it saves.
#pragma once

#include <functional>

struct SaveOptions {
  // The drawing's document is closing (it need not be the current drawing): its media records
  // and note folder are its own, and when it is unchanged since its last load or save and
  // nobody replaced its data file since, the file is neither read nor written.
  bool closing = false;
  // Asked once the merge found changes that raise notes of a lower version to the running
  // one, before anything is written; false cancels the save, as does having no question.
  std::function<bool()> confirmUpgrade;
  // Asked before a data file whose body this note service's secret cannot decode (another
  // secret's file, or a damaged one) is kept aside and replaced; false, or having no question,
  // fails the save with SaveError::kUndecodableDataFile and leaves the file as it is.
  std::function<bool()> confirmSetAside;
};
