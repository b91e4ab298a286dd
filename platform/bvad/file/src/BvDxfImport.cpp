// The DXF import settings of the process.
#include <bvad/BvDxfImport.h>

namespace {

BvDxfImportSettings& settingsInUse() {
  static BvDxfImportSettings settings;
  return settings;
}

}  // namespace

void bvSetDxfImportSettings(BvDxfImportSettings settings) { settingsInUse() = std::move(settings); }

const BvDxfImportSettings& bvDxfImportSettings() { return settingsInUse(); }
