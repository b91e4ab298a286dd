// NoteStore: the one object through which the module reaches the notes' data files, with the
// state that outlives a single command.
#pragma once

#include <store/DataReadStatus.h>
#include <store/NoteRecord.h>
#include <store/NoteSelectState.h>

#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

#include <json/value.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BvDbDatabase;

class NoteStore {
public:
  NoteStore() = default;
  NoteStore(const NoteStore&) = delete;
  NoteStore& operator=(const NoteStore&) = delete;

  // --- Note record and JSON form ---

  // Exact, case-sensitive; NoteTypeNone for any other text.
  [[nodiscard]] static NoteType NoteTypeFromName(std::string_view name);
  // Empty for a value outside the known types.
  [[nodiscard]] static std::string_view NoteTypeName(NoteType type);
  // "x,y,z" with four decimals and "." as the decimal mark, whatever the process locale.
  [[nodiscard]] static std::string FormatPoint(const BvGePoint3d& point);
  // "x,y,z" or "x,y"; a text without a comma after its first character gives the origin.
  [[nodiscard]] static BvGePoint3d ParsePoint(std::string_view text);
  [[nodiscard]] static std::string ToUtf8(const BvString& text);
  // Invalid bytes become U+FFFD.
  [[nodiscard]] static BvString FromUtf8(std::string_view bytes);

  // The "id" of a note object when present, read with the JSON library's int accessor (which
  // throws Json::LogicError for another type).
  [[nodiscard]] static std::optional<int> ReadNumericId(const Json::Value& element);
  // A numeric "id" identifies the note only when it is 1 or more; otherwise "localId" does.
  [[nodiscard]] static bool IsIdentifyingId(int id) { return id >= 1; }

  // Reads one note object into record, or leaves record empty when the element is skipped.
  // Media paths are made local against noteFolder. False when a member has a JSON type the
  // accessors cannot convert. Raises the highest note ID.
  [[nodiscard]] bool RecordFromJson(const Json::Value& element, const BvString& noteFolder,
                                    std::optional<NoteRecord>& record);
  // Writes the record's members into object (an object or null), keeping every other member.
  static void RecordToJson(Json::Value& object, const NoteRecord& record);

  // --- Data file ---

  // The note folder of the current drawing, ending with the separator.
  [[nodiscard]] static BvString GetNoteFolder();
  // The MD5 of the UTF-8 bytes of fileName, in 32 lower-case hexadecimal digits.
  [[nodiscard]] static BvString NoteFolderName(const BvString& fileName);
  // The current drawing's "note.b"; its "note.a" instead when allowLegacy and no "note.b" exists.
  [[nodiscard]] static BvString GetDataFilePath(bool allowLegacy);
  // The "note.b" of a drawing file, without looking at the disk.
  [[nodiscard]] static BvString DataFilePathFor(const BvString& drawingPath);

  // The JSON text of a data file: decoded when its name is "note.b" (any letter case).
  [[nodiscard]] static DataReadStatus ReadDataText(const BvString& path, std::string& text);
  // Parses a data file's text; the root must be an array of objects. root is changed only on kOk.
  [[nodiscard]] static DataReadStatus ParseDataDocument(const std::string& text, Json::Value& root);
  [[nodiscard]] static bool ReadDataDocument(const BvString& path, Json::Value& root);
  // Encodes root and replaces the file at path; the old file stays whole until the new one is
  // complete. Then deletes the "note.a" beside a "note.b".
  [[nodiscard]] static bool WriteDataDocument(const BvString& path, const Json::Value& root);

  // Fills records from a data file (empty path: the current drawing's), making media paths
  // local against the current drawing's note folder, and caches its media records for the
  // current database. A failed read changes nothing.
  [[nodiscard]] bool ReadNoteFile(std::vector<NoteRecord>& records, const BvString& path);
  // The same with the media paths made local against noteFolder.
  [[nodiscard]] bool ReadNoteFile(std::vector<NoteRecord>& records, const BvString& path,
                                  const BvString& noteFolder);

  // --- Store state ---

  // The database whose notes a save collects (null: the working database); answers the previous.
  BvDbDatabase* SetSaveSource(BvDbDatabase* database);
  [[nodiscard]] BvDbDatabase* SaveSource() const { return saveSource; }
  void ForgetMediaRecords(BvDbDatabase* database);
  [[nodiscard]] std::vector<NoteRecord> GetMediaRecords(BvDbDatabase* database) const;
  [[nodiscard]] std::int32_t HighestNoteId() const { return highestNoteId; }

  NoteSelectState& EnsureSelectState(BvDbDatabase* database);
  void DropSelectState(BvDbDatabase* database);

  // The current drawing's database; null when there is none.
  [[nodiscard]] static BvDbDatabase* curDatabase();

private:
  void RaiseHighestNoteId(std::int32_t id);

  std::map<BvDbDatabase*, std::vector<NoteRecord>> mediaRecords;
  std::int32_t highestNoteId = 0;
  bool modelSpaceCurrent = false;
  bool newerVersionFound = false;
  BvDbDatabase* saveSource = nullptr;
  std::map<BvDbDatabase*, std::unique_ptr<NoteSelectState>> selectStates;
};

// The process's one store, created on first use.
NoteStore& GetNoteStore();
