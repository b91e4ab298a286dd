// The tips' registry values under the host's user registry root, for the current profile.
#include "TipSettings.h"

#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvUserRegistry.h>
#include <bvad/QxSystem.h>

#include <optional>

namespace tip_settings {

namespace {

// Reading and writing build the same key path for the current profile, so a value written under
// one profile is read back only under that profile. Reading starts from zeros and replaces a flag
// only when its value is found; writing sets one value per call.
constexpr wchar_t kNoteTipValue[] = L"ShowDlgNote";
constexpr wchar_t kEntityTipValue[] = L"ShowDlg";

// Root\Profiles\PROFILE\General\ShowTipDlg; none when the host services are not the viewer's.
std::optional<BvString> tipKeyPath() {
  // The cast also gives null for a null pointer, so absent services and services of another type
  // share one exit.
  const auto* services = dynamic_cast<const BvDbHostAppServices*>(bvdbHostApplicationServices());
  if (services == nullptr)
    return std::nullopt;
  BvString path = services->GetUserRegistryRoot();
  path += L"\\Profiles\\";
  path += CQxSystem::instance()->application()->GetProfileName();
  path += L"\\General";
  path += L"\\ShowTipDlg";
  return path;
}

void readFlag(BvRegKey key, const wchar_t* name, std::uint32_t& flag) {
  std::uint32_t value = 0;
  // Tells the query how many bytes value can take; flag changes only on success, so the caller's 0
  // stands otherwise.
  std::uint32_t size = sizeof value;
  if (bvRegQueryValue(key, name, nullptr, &value, &size) == BV_REG_OK)
    flag = value;
}

}  // namespace

void ReadTipSettings(std::uint32_t& noteFlag, std::uint32_t& entityFlag) {
  // Cleared before the early return, so a failed open cannot leave the caller's old values in
  // place.
  noteFlag = 0;
  entityFlag = 0;
  const std::optional<BvString> path = tipKeyPath();
  BvRegKey key = nullptr;
  if (!path || bvRegOpenKey(*path, BvRegAccess::Query, &key) != BV_REG_OK)
    return;
  readFlag(key, kNoteTipValue, noteFlag);
  readFlag(key, kEntityTipValue, entityFlag);
  (void)bvRegCloseKey(key);
}

void WriteTipSetting(int firstKind, bool dontShow) {
  const std::optional<BvString> path = tipKeyPath();
  if (!path)
    return;
  BvRegKey key = nullptr;
  // Creation is tried only after the open fails; whichever call succeeds supplies the key closed
  // below.
  if (bvRegOpenKey(*path, BvRegAccess::SetValue, &key) != BV_REG_OK &&
      bvRegCreateKey(*path, &key) != BV_REG_OK)
    return;
  const std::uint32_t value = dontShow ? 1 : 0;
  if (firstKind == 1 || firstKind == 2)
    (void)bvRegSetValue(key, firstKind == 1 ? kNoteTipValue : kEntityTipValue, BvRegType::Dword,
                        &value, sizeof value);
  (void)bvRegCloseKey(key);
}

}  // namespace tip_settings
