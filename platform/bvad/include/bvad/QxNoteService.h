// CQxNoteService: the host's service for notes: the load and save callbacks, the
// encoding of the note data file, and the notes-hidden state.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

class CQxNoteService {
public:
  using NotesCallback = bool (*)();

  CQxNoteService();
  CQxNoteService(const CQxNoteService&) = delete;
  CQxNoteService& operator=(const CQxNoteService&) = delete;

  // The module gives these; the host calls them through LoadNotes and SaveNotes.
  void SetLoadNotesCallback(NotesCallback callback);
  void SetSaveNotesCallback(NotesCallback callback);
  NotesCallback loadNotesCallback() const { return loadNotes_; }
  NotesCallback saveNotesCallback() const { return saveNotes_; }

  // The host asks for the current drawing's notes to be loaded or saved ("@notes load",
  // "@notes save"): the callback runs under the current document's write lock, and objects it
  // leaves open are a programming error. The callback's answer; nullopt when none is registered.
  std::optional<bool> LoadNotes() const;
  std::optional<bool> SaveNotes() const;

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

private:
  NotesCallback loadNotes_ = nullptr;
  NotesCallback saveNotes_ = nullptr;
};
