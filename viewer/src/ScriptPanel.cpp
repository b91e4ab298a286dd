// The values of "@panel", set in the note property panel as a user would.
#include "ScriptPanel.h"

#include "ScriptSyntax.h"

#include <bvad/BvUtf8.h>
#include <bvad/QxGlSystem.h>

namespace {

// One message covers both a value that does not parse and one the panel turns down, so the setters
// below need only answer false.
std::string refused(std::string_view name, std::string_view value) {
  return "@panel: the panel cannot take " + std::string(name) + " " + script::quoted(value);
}

bool setLinetype(CQxNotePropertyPanel& panel, std::string_view value) {
  return panel.SetLinetypeName(bvFromUtf8(value));
}

// Text that is not a finite number stops at the &&, so the panel is asked only about a parsed
// weight, and its own answer decides the rest.
bool setLineWeight(CQxNotePropertyPanel& panel, std::string_view value) {
  const std::optional<double> weight = script::parseNumber(value);
  return weight && panel.SetLineWeight(*weight);
}

bool setColor(CQxNotePropertyPanel& panel, std::string_view value) {
  const std::optional<int> index = script::parseInteger(value);
  return index && panel.SetColorIndex(*index);
}

bool setBackground(CQxNotePropertyPanel& panel, std::string_view value) {
  // Checked before the call because the comparison below would take any other word, such as "On",
  // as off.
  if (value != "on" && value != "off")
    return false;
  panel.SetDrawBackground(value == "on");
  return true;
}

bool setBackgroundColor(CQxNotePropertyPanel& panel, std::string_view value) {
  const std::optional<int> index = script::parseInteger(value);
  return index && panel.SetBackgroundColorIndex(*index);
}

bool setTextColor(CQxNotePropertyPanel& panel, std::string_view value) {
  const std::optional<int> index = script::parseInteger(value);
  return index && panel.SetTextColorIndex(*index);
}

struct PanelValue {
  const char* name;
  bool (*apply)(CQxNotePropertyPanel& panel, std::string_view value);
};

// The order here is the order of the names in the "known:" list of the error message.
constexpr PanelValue kPanelValues[] = {
    {"linetype", setLinetype},
    {"lineweight", setLineWeight},
    {"color", setColor},
    {"background", setBackground},
    {"backgroundcolor", setBackgroundColor},
    {"textcolor", setTextColor},
};

}  // namespace

std::string applyPanelValue(std::string_view name, std::string_view value) {
  CQxNoteService* service = bvNoteService();
  // This comes before the name is looked up, so with the panel hidden even an unknown name gets
  // this answer.
  if (service == nullptr || !service->notePropertyPanel().IsShown())
    return "the note property panel is not shown";
  for (const PanelValue& entry : kPanelValues) {
    // Letter case counts here, unlike the names of "@set": "Color" is unknown.
    if (name != entry.name)
      continue;
    // An empty value is refused for every name, so SetLinetypeName gets no empty text from here.
    if (value.empty() || !entry.apply(service->notePropertyPanel(), value))
      return refused(name, value);
    return {};
  }
  std::string known;
  for (const PanelValue& entry : kPanelValues)
    known += std::string(known.empty() ? "" : ", ") + entry.name;
  return "@panel: unknown value " + script::quoted(name) + " (known: " + known + ")";
}
