// CQxSystem: the host's system object: its variable store, its message service and its
// application object.
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiTypes.h>

#include <map>

// Named values the host and its project files set ("@set variable NAME VALUE"); names are
// compared exactly.
class CQxVariableStore {
public:
  [[nodiscard]] bool HasVariable(const BvString& name) const;
  // True with value set when the variable exists and holds a whole number.
  [[nodiscard]] bool GetIntVariable(const BvString& name, int& value) const;
  void SetVariable(const BvString& name, const BvString& value);

private:
  std::map<BvString, BvString> values_;
};

// Message boxes without a title and with OK only.
class CQxMessageService {
public:
  // option is kept for the host's own uses; none changes the box.
  void ShowMessage(HWND parent, const BvString& text, int option = 0);
  // With a check box labelled checkLabel, unchecked at first; checked receives its state.
  void ShowMessageWithCheck(HWND parent, const BvString& text, const BvString& checkLabel,
                            int option, bool& checked);
};

class CQxApplication {
public:
  // The current user profile: the host setting "Profile/Name", "Default" when unset.
  [[nodiscard]] BvString GetProfileName() const;
  void SetProfileName(const BvString& name);
  [[nodiscard]] HWND GetMainWindow() const;
};

class CQxSystem {
public:
  static CQxSystem* instance();

  CQxVariableStore* variables() { return &variables_; }
  CQxMessageService* messages() { return &messages_; }
  CQxApplication* application() { return &application_; }

private:
  CQxVariableStore variables_;
  CQxMessageService messages_;
  CQxApplication application_;
};
