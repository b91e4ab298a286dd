// The encoded data file: any bytes given to the decoder are refused or decoded without a crash;
// the same bytes taken as a text come back from an encode-decode round trip, and a file with
// any one byte changed is refused.
#include "FuzzSupport.h"

#include <store/datafile/DataFile.h>
#include <store/record/TextEncoding.h>

#include <bvad/QxGlSystem.h>
#include <bvad/QxNoteService.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string asFile = fuzz::WriteScratchFile("note.b", bytes);
  (void)ReadDataText(FromUtf8(asFile));

  const CQxNoteService* service = bvNoteService();
  FUZZ_CHECK(service != nullptr, "no note service");
  std::string header, key, body;
  FUZZ_CHECK(service->NewHeaderAndKey(header, key) && service->EncodeBody(bytes, key, body),
             "encoding failed");
  const std::string encoded = header + body;
  const std::string path = fuzz::WriteScratchFile("round-trip.note.b", encoded);
  const TextReadOutcome roundTrip = ReadDataText(FromUtf8(path));
  FUZZ_CHECK(roundTrip, "an encoded file was refused");
  FUZZ_CHECK(roundTrip.text == bytes, "the round trip changed the text");

  // One changed byte, at a place and by an amount the input chooses.
  std::string changed = encoded;
  const std::size_t at = size == 0 ? 0 : (data[0] * 257u + size) % changed.size();
  changed[at] = static_cast<char>(changed[at] ^ (size == 0 ? 1 : (data[size - 1] | 1)));
  const std::string changedPath = fuzz::WriteScratchFile("changed.note.b", changed);
  FUZZ_CHECK(!ReadDataText(FromUtf8(changedPath)), "a changed byte was not caught");
  return 0;
}
