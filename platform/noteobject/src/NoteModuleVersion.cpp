// Reading the note module's version from the host settings.
#include "NoteModuleVersion.h"

#include <bvad/BvHostSettings.h>

#include <algorithm>

namespace note_version {

namespace {
constexpr int kBaseVersion = 1;
}

int moduleVersion() {
  return std::max(kBaseVersion, BvHostSettings::instance().intValue(kSettingKey, kBaseVersion));
}

}  // namespace note_version
