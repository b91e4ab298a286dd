// BvEdCommandStack: the host's registered commands, by group, global and local name.
#pragma once

#include <bvad/BvErrorStatus.h>
#include <bvad/BvRxObject.h>
#include <bvad/BvString.h>

#include <memory>
#include <vector>

class BvEdUIContext;

// The resources a command's module brings; the host needs none of it.
class BvRxResourceInstance {
public:
  constexpr BvRxResourceInstance() = default;
};

// A command handler takes nothing and returns nothing.
using BvRxFunctionPtr = void (*)();

// Command flags.
enum BvEdCommandFlags : int {
  // A modal command of the current document: the document is locked for write while it runs.
  kBvEdCommandModal = 0x0,
  // A command of the application context: no document lock is taken for it.
  kBvEdCommandSession = 0x200000,
};

class BvEdCommand : public BvRxObject {
  BVRX_DECLARE_MEMBERS(BvEdCommand);

public:
  BvEdCommand(BvString groupName, BvString globalName, BvString localName, int flags,
              BvRxFunctionPtr handler, BvEdUIContext* uiContext, int functionCode,
              BvString description = BvString());

  const BvString& groupName() const { return groupName_; }
  const BvString& globalName() const { return globalName_; }
  const BvString& localName() const { return localName_; }
  int commandFlags() const { return flags_; }
  bool runsInApplicationContext() const { return (flags_ & kBvEdCommandSession) != 0; }
  BvRxFunctionPtr functionAddr() const { return handler_; }
  BvEdUIContext* UIContext() const { return uiContext_; }
  int functionCode() const { return functionCode_; }
  // What the command does, in one line, as its module gave it; empty when it gave none.
  const BvString& description() const { return description_; }

private:
  BvString groupName_;
  BvString globalName_;
  BvString localName_;
  int flags_;
  BvRxFunctionPtr handler_;
  BvEdUIContext* uiContext_;
  int functionCode_;
  BvString description_;
};

// Registered in the system registry as "ACRX_REGISTERED_COMMANDS". Names and groups compare
// without regard to letter case.
class BvEdCommandStack : public BvRxObject {
  BVRX_DECLARE_MEMBERS(BvEdCommandStack);

public:
  // The group of the host's own commands, which modules cannot remove.
  static constexpr const wchar_t* kHostGroupName = L"BV_HOST_COMMANDS";

  BvEdCommandStack();
  ~BvEdCommandStack() override;

  // Adds a command. eInvalidInput for an empty group or name or a null handler; eDuplicateKey
  // when a command of any group has that global or local name already. command (when given)
  // receives the new command, owned by the stack. description (optional) says in one line what
  // the command does; the host keeps it for its help.
  [[nodiscard]] Bvad::ErrorStatus
  addCommand(const wchar_t* groupName, const wchar_t* globalName, const wchar_t* localName,
             int flags, BvRxFunctionPtr handler, BvEdUIContext* uiContext = nullptr,
             int functionCode = -1, BvRxResourceInstance resourceInstance = BvRxResourceInstance(),
             BvEdCommand** command = nullptr, const wchar_t* description = nullptr);

  // Removes every command of the group; eKeyNotFound for an unknown group, eNotApplicable for
  // the host's own group.
  Bvad::ErrorStatus removeGroup(const wchar_t* groupName);

  // The command of that name, or null.
  BvEdCommand* lookupGlobalCmd(const wchar_t* globalName) const;
  BvEdCommand* lookupLocalCmd(const wchar_t* localName) const;
  // By global name first, then by local name.
  BvEdCommand* lookupCmd(const wchar_t* name) const;

  // The commands, in the order they were added.
  std::vector<const BvEdCommand*> commands() const;

private:
  BvEdCommand* findByName(const wchar_t* name,
                          const BvString& (BvEdCommand::*nameOf)() const) const;

  std::vector<std::unique_ptr<BvEdCommand>> commands_;
};

// The host's command stack (the one in the system registry).
[[nodiscard]] BvEdCommandStack* bvedCommandStack();
