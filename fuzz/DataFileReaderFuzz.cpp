// The data-file reader on any bytes, as a legacy "note.a": no crash, and a read that fails
// answers nothing and changes nothing (the highest note ID, the media cache).
#include "FuzzSupport.h"

#include <store/NoteStore.h>
#include <store/datafile/NoteFileOwner.h>
#include <store/record/TextEncoding.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path =
      fuzz::WriteScratchFile("note.a", std::string(reinterpret_cast<const char*>(data), size));
  NoteStore store;
  const NoteFileOwner owner{nullptr, FromUtf8(fuzz::ScratchFolder())};
  const ReadOutcome read = store.ReadNoteFile(FromUtf8(path), owner);
  if (read)
    return 0;
  FUZZ_CHECK(read.notes.records.empty() && read.document.isNull(),
             "a failed read answered records");
  FUZZ_CHECK(store.HighestNoteId() == 0, "a failed read raised the highest note ID");
  FUZZ_CHECK(store.FindDrawing(nullptr) == nullptr, "a failed read filled the media cache");
  return 0;
}
