// Command names compared as the guard and the filter compare them.
#include "CommandNames.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <vector>

namespace command_names {

namespace {

// Lengths must agree as well as letters, so "copy" equals "COPY" but not "COPYCLIP". Case is
// folded one wchar_t at a time by towupper, which follows the current C locale.
bool equalsIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return std::ranges::equal(a, b, [](wchar_t x, wchar_t y) {
    return std::towupper(static_cast<wint_t>(x)) == std::towupper(static_cast<wint_t>(y));
  });
}

template <typename Names>
bool anyIgnoringCase(const Names& names, std::wstring_view name) {
  return std::ranges::any_of(
      names, [name](std::wstring_view entry) { return equalsIgnoringCase(entry, name); });
}

// Case counts here: "copy" does not find L"COPY". Callers pass the name as ToUpper gives it, which
// is how commandWillStart stores it.
template <typename Names>
bool anyExactly(const Names& names, std::wstring_view name) {
  return std::ranges::find(names, name) != std::ranges::end(names);
}

constexpr std::array<std::wstring_view, 8> kCreationCommands = {
    L"QXNZX", L"QXNJT", L"QXNSHX", L"QXNYUNX", L"QXNJX", L"QXNTY", L"QXNWZ", L"QXNYINX"};
// commandEnded keeps the drawing's selection state after these; commandCancelled resets it
// whatever the command was.
constexpr std::array<std::wstring_view, 2> kInsideSelection = {L"GRIP_STRETCH", L"AI_SELALL"};
// Entries must be upper case, since anyExactly looks them up.
constexpr std::array<std::wstring_view, 5> kMediaGuarded = {L"COPY", L"MOVE", L"ROTATE",
                                                            L"COPYCLIP", L"COPYBASE"};

// Built on the first lookup.
const std::vector<BvString>& restrictedCommands() {
  // Every kMediaGuarded name is also listed here. The static lives until the program ends, so the
  // returned reference stays valid.
  static const std::vector<BvString> names = {
      L"COPY",  L"MOVE",    L"ROTATE",    L"ERASE",   L"COPYCLIP",  L"COPYBASE", L"MIRROR",
      L"SCALE", L"PSELECT", L"AI_SELALL", L"QXNPROP", L"QXNSTATUS", L"QXNREPLY"};
  return names;
}

}  // namespace

// Works on a copy, character for character, so the length stays the same and an empty name stays
// empty.
BvString ToUpper(std::wstring_view name) {
  BvString upper(name);
  std::ranges::transform(upper, upper.begin(), [](wchar_t c) {
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  });
  return upper;
}

bool IsNoteCreationCommand(std::wstring_view name) {
  return anyIgnoringCase(kCreationCommands, name);
}

bool RunsInsideSelection(std::wstring_view name) { return anyIgnoringCase(kInsideSelection, name); }

bool IsRestrictedCommand(std::wstring_view name) {
  const std::vector<BvString>& names = restrictedCommands();
  return std::ranges::find(names, name) != names.end();
}

bool IsMediaGuardedCommand(std::wstring_view name) { return anyExactly(kMediaGuarded, name); }

}  // namespace command_names
