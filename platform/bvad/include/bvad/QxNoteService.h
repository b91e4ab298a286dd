// CQxNoteService: the host's service for notes: the load and save callbacks, the
// encoding of the note data file, the note property panel, and the notes-hidden state.
#pragma once

#include <bvad/QxNotePropertyPanel.h>

#include <cstddef>
#include <string>

class CQxNoteService {
public:
  using NotesCallback = bool (*)();

  CQxNoteService();
  CQxNoteService(const CQxNoteService&) = delete;
  CQxNoteService& operator=(const CQxNoteService&) = delete;

  // The module gives these; the host calls them for "@notes load" and "@notes save".
  void SetLoadNotesCallback(NotesCallback callback);
  void SetSaveNotesCallback(NotesCallback callback);
  NotesCallback loadNotesCallback() const { return loadNotes_; }
  NotesCallback saveNotesCallback() const { return saveNotes_; }

  // Data file encoding. Header, key and body are opaque byte strings; a body decodes
  // only with the key of its own header and only when no byte of either changed.
  // The key of a header also depends on the host secret, setting "NoteService/Secret".
  [[nodiscard]] bool NewHeaderAndKey(std::string& header, std::string& key) const;
  [[nodiscard]] bool KeyFromHeader(const std::string& header, std::string& key) const;
  [[nodiscard]] bool EncodeBody(const std::string& text, const std::string& key,
                                std::string& body) const;
  [[nodiscard]] bool DecodeBody(const std::string& body, const std::string& key,
                                std::string& text) const;

  static constexpr std::size_t kHeaderSize = 8;

  // The panel where the user chooses a new note's properties; it keeps its values for the life
  // of the process.
  CQxNotePropertyPanel& notePropertyPanel() { return notePropertyPanel_; }

private:
  NotesCallback loadNotes_ = nullptr;
  NotesCallback saveNotes_ = nullptr;
  CQxNotePropertyPanel notePropertyPanel_;
};
