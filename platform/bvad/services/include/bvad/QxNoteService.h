// CQxNoteService: the host's service for notes: the load and save callbacks, the
// encoding of the note data file, the note property panel, the downloads of media files, which
// notes may be selected, and the notes-hidden state.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvString.h>
#include <bvad/QxNotePropertyPanel.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

class BvDbDatabase;

class CQxNoteService {
public:
  using NotesCallback = bool (*)();
  using DrawingNotesQuery = bool (*)(BvDbDatabase* database);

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

  // The module says whether a drawing's notes changed since they were last loaded or saved
  // (also when their last save failed), so that the host's question before closing can name
  // them and a drawing whose notes are not saved still counts as changed. NotesChanged answers
  // the query's answer for database, false when no query is registered. Objects the query
  // leaves open are a programming error.
  void SetNotesChangedQuery(DrawingNotesQuery query);
  [[nodiscard]] bool NotesChanged(BvDbDatabase* database) const;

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

  // The largest note data file that is read, in bytes: the setting
  // "NoteService/MaxDataFileBytes", or the default when it is not a positive whole number.
  [[nodiscard]] std::uint64_t MaxDataFileBytes() const;
  static constexpr std::uint64_t kDefaultMaxDataFileBytes = std::uint64_t{1} << 30;

  // Whether the user may select the note; every note may until the host says otherwise
  // ("@set selectable H off").
  [[nodiscard]] bool IsNoteSelectable(BvDbObjectId id) const;
  void SetNoteSelectable(BvDbObjectId id, bool selectable);

  // The panel where the user chooses a new note's properties; it keeps its values for the life
  // of the process.
  CQxNotePropertyPanel& notePropertyPanel() { return notePropertyPanel_; }

  // Media downloads. Each fetches BASE + key, where BASE is the setting "NoteService/MediaUrl"
  // (an http://, https:// or file:// URL ending in "/") and the key is escaped as one path
  // element; an empty key, "." and ".." are refused, and a file:// source refuses a key with a
  // "/". The transfer lands in a temporary file beside localPath, which is renamed into place
  // only when complete, with the mode of a new file: a failure never leaves a file under
  // localPath. Limits: "NoteService/ConnectTimeoutMs" (10000), "NoteService/StallTimeoutMs"
  // (30000, no data for that long), "NoteService/TotalTimeoutMs" (120000) and
  // "NoteService/MaxDownloadBytes" (536870912); an empty body, an HTML page and a redirect from
  // https to http are failures too. True when the file now exists at localPath. Blocks until
  // the transfer has ended; callable from any thread. On the user-interface thread a transfer
  // that runs past a second prints "Downloading NAME... (Esc cancels)" and fails at Escape.
  [[nodiscard]] bool DownloadFile(const BvString& fileKey, const BvString& localPath) const;
  // The same for a recording, stored as WAV: a recording in another format is decoded and
  // written as WAV, and one that cannot be converted is a failure.
  [[nodiscard]] bool DownloadVoiceFile(const BvString& fileKey, const BvString& localPath) const;

private:
  NotesCallback loadNotes_ = nullptr;
  NotesCallback saveNotes_ = nullptr;
  DrawingNotesQuery notesChanged_ = nullptr;
  std::unordered_set<BvDbObjectId> unselectable_;
  CQxNotePropertyPanel notePropertyPanel_;
};
