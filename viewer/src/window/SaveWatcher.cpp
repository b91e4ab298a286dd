// Watching the editor for completed saves.
#include "SaveWatcher.h"

#include <bvad/BvDbDatabase.h>
#include <bvad/BvUtf8.h>

// Registers with the editor for as long as the object lives and passes each completed save on to
// the callback.
SaveWatcher::SaveWatcher(std::function<void(const std::string& path, bool notesOnly)> saved)
    : saved_(std::move(saved)) {
  bvedEditor()->addReactor(this);
}

SaveWatcher::~SaveWatcher() { bvedEditor()->removeReactor(this); }

void SaveWatcher::saveComplete(BvDbDatabase* database, const wchar_t* fileName) {
  // A null file name becomes an empty path, and a null database counts as not notes only.
  saved_(bvToUtf8(fileName != nullptr ? fileName : L""),
         database != nullptr && database->isDxfDrawing());
}
