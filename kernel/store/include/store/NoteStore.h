// NoteStore: the one object through which the module reaches the notes' data files, with the
// state that outlives a single command.
#pragma once

#include <store/DrawingNotes.h>
#include <store/NotePropertyRecord.h>
#include <store/datafile/DataFile.h>
#include <store/datafile/DataFileStamp.h>
#include <store/datafile/DataReadStatus.h>
#include <store/datafile/ReadOutcome.h>
#include <store/record/NoteRecord.h>

#include <drawing/WorkingDatabase.h>

#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

#include <json/value.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

class BvDbDatabase;
class BvDbObjectId;
class QXNoteBase;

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

  // The "id" of a note object when present: any integer, kept whole (the JSON library's
  // accessor throws Json::LogicError for a member that is no number).
  struct NumericId {
    BvString text;                // its decimal form
    bool identifying = false;     // 1 or more: the "id" names the note; otherwise "localId" does
    std::int32_t noteNumber = 0;  // the value when it can be a note ID of its own, otherwise 0
  };
  [[nodiscard]] static std::optional<NumericId> ReadNumericId(const Json::Value& element);
  // The largest value a note ID may have, so that the next one still fits.
  static constexpr std::int32_t kHighestUsableNoteId = 2147483646;

  // One note object as the reader reads it.
  struct ElementRead {
    bool readable = true;  // false: a member has a JSON type the accessors cannot convert
    std::optional<NoteRecord> record;  // none when the element is skipped or unreadable
    std::int32_t highestId = 0;        // the highest usable note ID it names; 0 for none
  };
  // Media paths are made local against noteFolder.
  [[nodiscard]] static ElementRead RecordFromJson(const Json::Value& element,
                                                  const BvString& noteFolder);
  // Writes the record's members into object (an object or null), keeping every other member.
  static void RecordToJson(Json::Value& object, const NoteRecord& record);

  // --- Data file ---

  // The drawing a read of a data file is for: whose media cache it fills and the note folder
  // its media paths are made local against.
  struct NoteFileOwner {
    BvDbDatabase* database = nullptr;
    BvString noteFolder;
  };
  // The current drawing and its note folder.
  [[nodiscard]] static NoteFileOwner CurrentOwner();

  // Reads the data file at path (empty: the current drawing's, "note.a" allowed) for owner
  // (CurrentOwner() when none is given), and keeps what it found: the media records for the
  // owner's drawing, the highest note ID. A failed read changes nothing.
  [[nodiscard]] ReadOutcome ReadNoteFile(const BvString& path,
                                         const std::optional<NoteFileOwner>& owner = std::nullopt);
  // The media records of notes read for a drawing, and the note IDs they name.
  void KeepReadNotes(BvDbDatabase* database, const DocumentRecords& notes);

  // --- Notes and records ---

  // Gives a note that is not in a database the record's properties.
  static void NoteFromRecord(const NoteRecord& record, QXNoteBase* note);

  // The record of a note opened for read.
  [[nodiscard]] static NoteRecord RecordFromNote(const QXNoteBase* note);
  // One record per note of database; true when there is one. With noteIds, the id of each
  // record's note in the same order.
  static bool CollectRecords(BvDbDatabase* database, std::vector<NoteRecord>& records,
                             std::vector<BvDbObjectId>* noteIds = nullptr);
  // Whether a note counts as unchanged between file and drawing.
  [[nodiscard]] static bool RecordsEqual(const NoteRecord& a, const NoteRecord& b);
  // The file record takes the drawing's fields but its user number and state, unless the file's
  // note version is the higher one.
  static void MergeRecord(NoteRecord& fileRecord, const NoteRecord& drawingRecord);

  // --- Store state ---

  [[nodiscard]] std::int32_t HighestNoteId() const { return highestNoteId; }
  // The store has met a note ID: the highest grows, never shrinks.
  void RaiseHighestNoteId(std::int32_t id);

  // --- Open drawings ---

  // The state kept for a drawing, made when missing (a drawing whose document existed before
  // the module was loaded, or one without a document).
  [[nodiscard]] DrawingNotes& DrawingOf(BvDbDatabase* database);
  // Null when the drawing has none.
  [[nodiscard]] DrawingNotes* FindDrawing(const BvDbDatabase* database) const;
  // A drawing whose document was just created: its state made fresh, its note IDs followed.
  void OpenDrawing(BvDbDatabase* database);
  // The drawing's document is destroyed: its state goes with everything it holds, so that a
  // later database at the same address starts afresh.
  void DropDrawing(const BvDbDatabase* database);
  // The module stops following documents (its unload): no ID index may outlive its drawing.
  void StopTrackingNoteIds();

  // The properties last given to a new note of the type, for the life of the store.
  [[nodiscard]] std::optional<NotePropertyRecord> RememberedProperties(NoteType type) const;
  // Overwrites the type's entry, or adds one.
  void RememberProperties(NoteType type, const NotePropertyRecord& properties);

  // The current drawing's database; null when there is none.
  [[nodiscard]] static BvDbDatabase* curDatabase() { return WorkingDatabase(); }

private:
  std::map<const BvDbDatabase*, std::unique_ptr<DrawingNotes>> drawings;
  std::int32_t highestNoteId = 0;
  // At most one entry per note type, in the order the types were first remembered.
  std::vector<std::pair<NoteType, NotePropertyRecord>> rememberedProperties;
};

// The process's one store, created on first use.
NoteStore& GetNoteStore();
