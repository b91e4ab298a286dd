// The host's registered commands.
#include <bvad/BvEdCommandStack.h>

#include <bvad/BvRxDictionary.h>

#include <editor/CaseInsensitive.h>

#include <algorithm>

using bved_internal::equalsIgnoringCase;

BVRX_DEFINE_MEMBERS(BvEdCommand, BvRxObject)
BVRX_DEFINE_MEMBERS(BvEdCommandStack, BvRxObject)

namespace {
constexpr wchar_t kRegistryKey[] = L"ACRX_REGISTERED_COMMANDS";

bool isBlank(const wchar_t* text) { return text == nullptr || *text == L'\0'; }
}  // namespace

BvEdCommand::BvEdCommand(BvString groupName, BvString globalName, BvString localName, int flags,
                         BvRxFunctionPtr handler, BvEdUIContext* uiContext, int functionCode,
                         BvString description)
    : groupName_(std::move(groupName)), globalName_(std::move(globalName)),
      localName_(std::move(localName)), flags_(flags), handler_(handler), uiContext_(uiContext),
      functionCode_(functionCode), description_(std::move(description)) {}

BvEdCommandStack::BvEdCommandStack() = default;
BvEdCommandStack::~BvEdCommandStack() = default;

Bvad::ErrorStatus BvEdCommandStack::addCommand(const wchar_t* groupName, const wchar_t* globalName,
                                               const wchar_t* localName, int flags,
                                               BvRxFunctionPtr handler, BvEdUIContext* uiContext,
                                               int functionCode, BvRxResourceInstance,
                                               BvEdCommand** command, const wchar_t* description) {
  if (command != nullptr)
    *command = nullptr;
  if (isBlank(groupName) || isBlank(globalName) || handler == nullptr)
    return Bvad::eInvalidInput;
  const wchar_t* local = isBlank(localName) ? globalName : localName;
  for (const wchar_t* name : {globalName, local}) {
    if (lookupCmd(name) != nullptr)
      return Bvad::eDuplicateKey;
  }
  commands_.push_back(std::make_unique<BvEdCommand>(groupName, globalName, local, flags, handler,
                                                    uiContext, functionCode,
                                                    description != nullptr ? description : L""));
  if (command != nullptr)
    *command = commands_.back().get();
  return Bvad::eOk;
}

Bvad::ErrorStatus BvEdCommandStack::removeGroup(const wchar_t* groupName) {
  if (isBlank(groupName))
    return Bvad::eInvalidInput;
  if (equalsIgnoringCase(groupName, kHostGroupName))
    return Bvad::eNotApplicable;
  const auto removed = std::erase_if(commands_, [groupName](const auto& command) {
    return equalsIgnoringCase(command->groupName(), groupName);
  });
  return removed > 0 ? Bvad::eOk : Bvad::eKeyNotFound;
}

BvEdCommand* BvEdCommandStack::lookupGlobalCmd(const wchar_t* globalName) const {
  return findByName(globalName, &BvEdCommand::globalName);
}

BvEdCommand* BvEdCommandStack::lookupLocalCmd(const wchar_t* localName) const {
  return findByName(localName, &BvEdCommand::localName);
}

BvEdCommand* BvEdCommandStack::findByName(const wchar_t* name,
                                          const BvString& (BvEdCommand::*nameOf)() const) const {
  if (isBlank(name))
    return nullptr;
  const auto found = std::find_if(commands_.begin(), commands_.end(), [&](const auto& command) {
    return equalsIgnoringCase(((*command).*nameOf)(), name);
  });
  return found != commands_.end() ? found->get() : nullptr;
}

BvEdCommand* BvEdCommandStack::lookupCmd(const wchar_t* name) const {
  BvEdCommand* command = lookupGlobalCmd(name);
  return command != nullptr ? command : lookupLocalCmd(name);
}

std::vector<const BvEdCommand*> BvEdCommandStack::commands() const {
  std::vector<const BvEdCommand*> list;
  for (const auto& command : commands_)
    list.push_back(command.get());
  return list;
}

BvEdCommandStack* bvedCommandStack() {
  static BvEdCommandStack* const stack = [] {
    static BvEdCommandStack instance;
    bvrxSysRegistry()->atPut(kRegistryKey, &instance);
    return &instance;
  }();
  return stack;
}

namespace {
// The registry holds the command stack as soon as the library is loaded.
[[maybe_unused]] BvEdCommandStack* const registeredStack = bvedCommandStack();
}  // namespace
