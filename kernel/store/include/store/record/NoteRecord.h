// NoteRecord: one note in memory, a flat structure that carries every kind of note.
#pragma once

#include <notekind/NoteStyle.h>
#include <notekind/NoteType.h>
#include <noteobject/NoteReview.h>
#include <store/record/NoteState.h>

#include <bvad/BvArray.h>
#include <bvad/BvGePoint3d.h>
#include <bvad/BvString.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The stored files of a media note. The lists run index for index, one entry per file.
struct NoteMediaFiles {
  BvArray<BvString> localPaths;  // empty for a stored path that would leave the note folder
  BvArray<BvString> comments;
  BvArray<BvString> paths;  // the "path" values as stored
  BvArray<BvString> fileKeys;
  BvArray<BvString> coverLocalPaths;
  BvArray<BvString> coverPaths;
  BvArray<BvString> coverKeys;
  BvArray<double> seconds;

  friend bool operator==(const NoteMediaFiles&, const NoteMediaFiles&) = default;
};

// A record's media files, kept apart so that the records of the other notes, most of a
// drawing's, carry no lists for them: made on first change, copied with the record.
class NoteMediaSlot {
public:
  NoteMediaSlot() = default;
  NoteMediaSlot(const NoteMediaSlot& other) : files_(copyOf(other.files_)) {}
  NoteMediaSlot& operator=(const NoteMediaSlot& other) {
    if (this != &other)
      files_ = copyOf(other.files_);
    return *this;
  }
  NoteMediaSlot(NoteMediaSlot&&) noexcept = default;
  NoteMediaSlot& operator=(NoteMediaSlot&&) noexcept = default;
  ~NoteMediaSlot() = default;

  [[nodiscard]] const NoteMediaFiles& get() const {
    static const NoteMediaFiles kNone;
    return files_ ? *files_ : kNone;
  }
  NoteMediaFiles& get() {
    if (!files_)
      files_ = std::make_unique<NoteMediaFiles>();
    return *files_;
  }
  // None and empty lists are alike.
  friend bool operator==(const NoteMediaSlot& a, const NoteMediaSlot& b) {
    return a.get() == b.get();
  }

private:
  static std::unique_ptr<NoteMediaFiles> copyOf(const std::unique_ptr<NoteMediaFiles>& files) {
    return files ? std::make_unique<NoteMediaFiles>(*files) : nullptr;
  }

  std::unique_ptr<NoteMediaFiles> files_;
};

struct NoteRecord {
  NoteType noteType = NoteTypeNone;
  std::int64_t userId = 0;
  NoteState state = NoteStateUnchanged;
  BvString spacename;   // handle of the owning block record, hexadecimal text
  BvString layoutname;  // layout of that block record, empty for a plain block
  std::int32_t noteVersion = 1;
  BvString localId;  // the note's ID text
  // Media notes: the marker colour is the background colour, "linecolor" in the file.
  NoteStyle style{.lineWeight = 4.0};
  double textsize = 3.5;
  BvGePoint3d ptstart;  // also the leader point and the position of media notes
  BvGePoint3d ptend;
  double rotation = 0.0;
  BvArray<BvGePoint3d> ptlist;
  std::int32_t closed = 0;
  BvString text;
  BvGePoint3d textposition;
  double arrowsize = 22.5;  // never stored in the file
  NoteMediaSlot mediaFiles;
  // The element's "review": none when it has none or when it is not well formed; such a one is
  // kept as its compact JSON text, so that it goes back as it came.
  std::optional<NoteReview> review;
  std::string unreadableReview;

  // The files of a media note; none for any other note.
  [[nodiscard]] const NoteMediaFiles& media() const { return mediaFiles.get(); }
  NoteMediaFiles& media() { return mediaFiles.get(); }

  // Every member alike, exactly (RecordsEqual tells whether a note changed).
  friend bool operator==(const NoteRecord&, const NoteRecord&) = default;
};
