// Tells the window when a drawing has been saved, however the save was asked for (the File
// menu, a typed command, the question before quitting).
#pragma once

#include <bvad/BvEditor.h>

#include <functional>
#include <string>

class SaveWatcher : public BvEditorReactor {
public:
  // saved gets the path the drawing was saved to, as UTF-8, and whether only its notes were
  // written (a DXF).
  explicit SaveWatcher(std::function<void(const std::string& path, bool notesOnly)> saved);
  ~SaveWatcher() override;
  SaveWatcher(const SaveWatcher&) = delete;
  SaveWatcher& operator=(const SaveWatcher&) = delete;

  void saveComplete(BvDbDatabase* database, const wchar_t* fileName) override;

private:
  std::function<void(const std::string& path, bool notesOnly)> saved_;
};
