// The host's drawing reader on any bytes: no crash, no object left open, and every refusal
// comes with a one-line message that begins with the file's name.
#include "FuzzSupport.h"

#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvUtf8.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path =
      fuzz::WriteScratchFile("drawing.dwg", std::string(reinterpret_cast<const char*>(data), size));
  const BvString widePath = bvFromUtf8(path);
  {
    BvDbDatabase database(false);
    BvString error;
    const Bvad::ErrorStatus status = database.readDwgFile(widePath.c_str(), &error);
    FUZZ_CHECK(bvdbOpenObjectCount() == 0, "the reader left an object open");
    if (status != Bvad::eOk) {
      FUZZ_CHECK(error.starts_with(widePath) && error.size() > widePath.size() + 2,
                 "a refusal without a message");
      FUZZ_CHECK(error.find(L'\n') == BvString::npos, "a message of more than one line");
      FUZZ_CHECK(database.blockTableId().isNull(), "a refused file left objects behind");
    }
  }
  FUZZ_CHECK(bvdbOpenObjectCount() == 0, "an object was left open");
  return 0;
}
