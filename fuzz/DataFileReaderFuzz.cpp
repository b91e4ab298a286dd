// The data-file reader on any bytes, as a legacy "note.a": no crash, and a read that fails
// changes nothing (the records handed in, the highest note ID, the media cache).
#include "FuzzSupport.h"

#include <store/NoteStore.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path =
      fuzz::WriteScratchFile("note.a", std::string(reinterpret_cast<const char*>(data), size));
  NoteStore store;
  const NoteStore::NoteFileOwner owner{nullptr, NoteStore::FromUtf8(fuzz::ScratchFolder())};
  NoteRecord sentinel;
  sentinel.localId = L"kept";
  std::vector<NoteRecord> records{sentinel};
  if (store.ReadNoteFile(records, NoteStore::FromUtf8(path), owner))
    return 0;
  FUZZ_CHECK(records.size() == 1 && records[0].localId == L"kept",
             "a failed read changed the records");
  FUZZ_CHECK(store.HighestNoteId() == 0, "a failed read raised the highest note ID");
  FUZZ_CHECK(store.FindDrawing(nullptr) == nullptr, "a failed read filled the media cache");
  return 0;
}
