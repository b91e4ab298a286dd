// Reading the note module's version from the host settings.
#include "NoteModuleVersion.h"

#include <bvad/BvHostSettings.h>

#include <algorithm>
#include <cstdint>

namespace note_version {

int moduleVersion() {
  // Asked by the version check of every note above the base version, so the setting is read
  // again only after a change of the settings (each thread keeps its own copy). The copy lives
  // in the static thread-local block: this module is loaded with dlopen, and the leak checker
  // of the sanitized builds cannot scan dynamically allocated thread-local blocks of such
  // modules.
  struct Read {
    std::uint64_t generation = 0;
    int version = 0;
    bool valid = false;
  };
  [[gnu::tls_model("initial-exec")]] thread_local Read read;
  const BvHostSettings& settings = BvHostSettings::instance();
  const std::uint64_t generation = settings.generation();
  if (!read.valid || read.generation != generation) {
    read.version = std::max(kBaseVersion, settings.intValue(kSettingKey, kBaseVersion));
    read.generation = generation;
    read.valid = true;
  }
  return read.version;
}

}  // namespace note_version
