// The host's system object: variables, message boxes and the application's profile.
#include <bvad/QxSystem.h>

#include <bvad/BvHostSettings.h>
#include <bvad/BvUiFrame.h>
#include <bvad/BvUiMessageBox.h>
#include <bvad/BvUtf8.h>

#include <charconv>
#include <string>

namespace {

// Answers the module's requests for variables, message boxes, the profile name and the main
// window. Variables live in a map inside the store, while the profile name is read from and
// written to the host settings. Message boxes and the window handle come from the host's user
// interface.
constexpr char kProfileSettingKey[] = "Profile/Name";
constexpr char kDefaultProfile[] = "Default";

}  // namespace

CQxSystem* CQxSystem::instance() {
  static CQxSystem system;
  return &system;
}

bool CQxVariableStore::HasVariable(const BvString& name) const { return values_.contains(name); }

bool CQxVariableStore::GetIntVariable(const BvString& name, int& value) const {
  const auto found = values_.find(name);
  if (found == values_.end())
    return false;
  const std::string text = bvToUtf8(found->second);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be an int: "12" passes, while "12abc", an empty text or an overflowing
  // number returns false and leaves value untouched.
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    return false;
  value = number;
  return true;
}

void CQxVariableStore::SetVariable(const BvString& name, const BvString& value) {
  values_[name] = value;
}

void CQxMessageService::ShowMessage(HWND parent, const BvString& text, int /*option*/) {
  (void)bvuiMessageBox(parent, text, BvString(), BvUiMessageButtons::Ok);
}

void CQxMessageService::ShowMessageWithCheck(HWND parent, const BvString& text,
                                             const BvString& checkLabel, int /*option*/,
                                             bool& checked) {
  // Only written, never read here: the state checked had before the call does not reach the box.
  checked = bvuiMessageBoxWithCheck(parent, text, checkLabel);
}

BvString CQxApplication::GetProfileName() const {
  const std::string name = BvHostSettings::instance().value(kProfileSettingKey);
  // An empty name reads as the default profile, so callers do not have to handle a blank one.
  return bvFromUtf8(name.empty() ? kDefaultProfile : name);
}

void CQxApplication::SetProfileName(const BvString& name) {
  BvHostSettings::instance().setValue(kProfileSettingKey, bvToUtf8(name));
}

HWND CQxApplication::GetMainWindow() const { return kpsw_bvadMainWnd(); }
