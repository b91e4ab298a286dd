// The settings of "@set".
#include "ScriptSettings.h"

#include "ScriptSyntax.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHandle.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdView.h>
#include <bvad/BvHostSettings.h>
#include <bvad/BvUtf8.h>
#include <bvad/QxGlSystem.h>
#include <bvad/QxSystem.h>

#include <algorithm>
#include <cctype>
#include <numbers>

namespace {

// The same store that "setting" writes to, so "setting NoteModule/Version 5" changes this value
// too, without the whole-number check.
constexpr const char* kNoteModuleVersionKey = "NoteModule/Version";

// TILEMODE 1 makes the model layout current, 0 the first paper layout.
std::string setTileMode(std::string_view value) {
  // The whole text must be an integer: "1.0" is refused just like "2".
  const std::optional<int> mode = script::parseInteger(value);
  if (!mode || (*mode != 0 && *mode != 1))
    return "TILEMODE: expected 0 or 1, got " + script::quoted(value);
  BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  BvDbLayoutManager* layouts = bvdbHostApplicationServices()->layoutManager();
  if (database == nullptr || layouts == nullptr)
    return "TILEMODE: no drawing is open";
  if (*mode == 1)
    return layouts->setCurrentLayout(kBvDbModelLayout, database) == Bvad::eOk
               ? ""
               : "TILEMODE: no model layout";
  // The first paper layout is the first in the order of layoutIds, not the one with the lowest tab
  // order. A tab order of 0 or less is passed over, as is a layout that cannot be opened.
  for (const BvDbObjectId layoutId : layouts->layoutIds(database)) {
    BvDbObjectPointer<BvDbLayout> layout(layoutId, BvDb::kForRead);
    if (layout && layout->getTabOrder() > 0) {
      // The layout is closed before the switch, so that this read access is not still open while
      // the host makes it current.
      layout.close();
      return layouts->setCurrentLayoutId(layoutId) == Bvad::eOk
                 ? ""
                 : "TILEMODE: the layout cannot be made current";
    }
  }
  return "TILEMODE: the drawing has no paper layout";
}

// Only the lower bound is checked here; whether the drawing has such a viewport is not reported
// back to the script.
std::string setCvport(std::string_view value) {
  const std::optional<int> viewport = script::parseInteger(value);
  if (!viewport || *viewport < 1)
    return "CVPORT: expected a viewport number of 1 or more, got " + script::quoted(value);
  BvEdView::current().setCvport(*viewport);
  return {};
}

std::string setView(std::string_view value) {
  // Setting names may be in any letter case, but the words of a value must match exactly: "2D" is
  // refused.
  if (value != "2d" && value != "3d")
    return "view: expected 2d or 3d, got " + script::quoted(value);
  BvEdView::current().set2D(value == "2d");
  return {};
}

// "ucs DEGREES [X,Y]": the rotation about z and the origin.
std::string setUcs(std::string_view value) {
  // In "90 10,20" the first word is the angle and the rest the origin. As the rest is kept whole,
  // "90 10, 20" works as well.
  const auto [degreesText, originText] = script::splitWord(value);
  const std::optional<double> degrees = script::parseNumber(degreesText);
  if (!degrees)
    return "ucs: expected DEGREES [X,Y], got " + script::quoted(value);
  BvGePoint3d origin;
  // The origin is optional, but once given it must parse, and nothing is changed when it does not.
  // A z coordinate is accepted too, since parsePoint takes one.
  if (!originText.empty()) {
    const std::optional<BvGePoint3d> point = script::parsePoint(originText);
    if (!point)
      return "ucs: bad origin " + script::quoted(originText) + " (expected X,Y)";
    origin = *point;
  }
  // Scripts give degrees and the view gets radians: 90 becomes 90 * pi / 180, about 1.571.
  BvEdView::current().setUcs(origin, *degrees * std::numbers::pi / 180.0);
  return {};
}

std::string setZoom(std::string_view value) {
  const std::optional<double> pixelsPerUnit = script::parseNumber(value);
  // Zero and negative scales are refused here; infinity and NaN have already been turned down by
  // parseNumber.
  if (!pixelsPerUnit || !(*pixelsPerUnit > 0.0))
    return "zoom: expected a positive number of pixels per unit, got " + script::quoted(value);
  BvEdView::current().setPixelsPerUnit(*pixelsPerUnit);
  return {};
}

std::string setViewerService(std::string_view value) {
  // Tested first, because the comparison in the call would turn any misspelt word into off.
  if (value != "on" && value != "off")
    return "viewerservice: expected on or off, got " + script::quoted(value);
  CQxGlSystem::instance()->setViewerServiceEnabled(value == "on");
  return {};
}

std::string setNoteModuleVersion(std::string_view value) {
  // The number is only checked; the text itself is stored as written, so "007" stays "007".
  if (!script::parseInteger(value))
    return "notemodule-version: expected a whole number, got " + script::quoted(value);
  BvHostSettings::instance().setValue(kNoteModuleVersionKey, std::string(value));
  return {};
}

// The host's notes-hidden state, as the host sets it of its own accord.
std::string setNotesHidden(std::string_view value) {
  if (value != "on" && value != "off")
    return "noteshidden: expected on or off, got " + script::quoted(value);
  bvapHideQXNotes(value == "on");
  return {};
}

// "setting KEY VALUE": any host setting, e.g. "setting ViewerService/Enabled off".
std::string setHostSetting(std::string_view value) {
  // Only the first word is the key, so the value may contain blanks. It may also be missing, which
  // stores an empty text; "variable" refuses that.
  const auto [key, text] = script::splitWord(value);
  if (key.empty() || key.find('/') == std::string_view::npos)
    return "setting: expected GROUP/NAME VALUE, got " + script::quoted(value);
  BvHostSettings::instance().setValue(std::string(key), std::string(text));
  return {};
}

// "on" or "off" as a flag; none for anything else.
std::optional<bool> parseSwitch(std::string_view value) {
  if (value == "on")
    return true;
  if (value == "off")
    return false;
  // None lets callers tell a wrong word from a plain off.
  return std::nullopt;
}

// Can be null, so callers test it and report "no viewer service".
CQxViewerService* viewerService() { return CQxGlSystem::instance()->viewerService(); }

// The name the viewer's drawing list knows the current drawing by.
std::optional<BvString> currentDrawingName() {
  const BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  if (database == nullptr)
    return std::nullopt;
  return BvString(database->originalFileName());
}

// "selectable H on|off": what the note service answers for that note.
std::string setSelectable(std::string_view value) {
  const auto [handleText, state] = script::splitWord(value);
  // The state is all the text after the handle, so "1F on now" fails here, as the state is then
  // "on now".
  const std::optional<bool> selectable = parseSwitch(state);
  const std::optional<BvDbHandle> handle = BvDbHandle::fromText(bvFromUtf8(handleText));
  // A null handle is refused along with text that is no handle, before any lookup in the drawing.
  if (!selectable || !handle || handle->isNull())
    return "selectable: expected H on|off, got " + script::quoted(value);
  BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  BvDbObjectId id;
  if (database == nullptr || database->getBvDbObjectId(id, false, *handle) != Bvad::eOk)
    return "selectable: no object with handle " + script::quoted(handleText);
  // Tested last, so a wrong handle is reported even where there is no service.
  if (CQxNoteService* service = bvNoteService(); service != nullptr)
    service->SetNoteSelectable(id, *selectable);
  else
    return "selectable: no viewer service";
  return {};
}

// "projectdrawing on|off" and "mediaonly on|off": the current drawing in the drawing list.
std::string setDrawingListed(std::string_view what, std::string_view value,
                             void (*apply)(CQxDrawingList&, const BvString&, bool)) {
  // The value, the open drawing and the service are checked in this order, and apply runs only
  // when all three are there. The name in what only serves to begin the messages.
  const std::optional<bool> listed = parseSwitch(value);
  if (!listed)
    return std::string(what) + ": expected on or off, got " + script::quoted(value);
  const std::optional<BvString> name = currentDrawingName();
  if (!name)
    return std::string(what) + ": no drawing is open";
  CQxViewerService* service = viewerService();
  if (service == nullptr)
    return std::string(what) + ": no viewer service";
  apply(*service->drawingList(), *name, *listed);
  return {};
}

std::string setProjectDrawing(std::string_view value) {
  // The lambda captures nothing, as it must to convert to the plain function pointer that
  // setDrawingListed takes.
  return setDrawingListed(
      "projectdrawing", value, [](CQxDrawingList& list, const BvString& name, bool listed) {
        list.SetProjectDrawing(name, CQxDrawingList::kProjectDrawingKind, listed);
      });
}

std::string setMediaOnly(std::string_view value) {
  return setDrawingListed("mediaonly", value,
                          [](CQxDrawingList& list, const BvString& name, bool mediaOnly) {
                            list.SetMediaOnlyDrawing(name, mediaOnly);
                          });
}

// Needs no open drawing, unlike "projectdrawing" and "mediaonly": the flag goes to the project
// manager and not to a drawing's entry in the list.
std::string setProjectOpen(std::string_view value) {
  const std::optional<bool> open = parseSwitch(value);
  if (!open)
    return "projectopen: expected on or off, got " + script::quoted(value);
  CQxViewerService* service = viewerService();
  if (service == nullptr)
    return "projectopen: no viewer service";
  service->projectManager()->SetProjectOpen(*open);
  return {};
}

// "variable NAME VALUE": a variable of the host's variable store.
std::string setVariable(std::string_view value) {
  const auto [name, text] = script::splitWord(value);
  // Both parts are required. The text after the name is kept whole, so "variable A b c" sets A to
  // "b c".
  if (name.empty() || text.empty())
    return "variable: expected NAME VALUE, got " + script::quoted(value);
  CQxSystem::instance()->variables()->SetVariable(bvFromUtf8(name), bvFromUtf8(text));
  return {};
}

// "selectchoice 0|1|2": the host's remembered answer for mixed selections.
std::string setSelectChoice(std::string_view value) {
  std::optional<int> choice = script::parseInteger(value);
  // The range is left to the host: a number it answers false to gets the same message as text that
  // is no number.
  if (!choice || !noteModuleSelectEntType(true, *choice))
    return "selectchoice: expected 0, 1 or 2, got " + script::quoted(value);
  return {};
}

std::string setProfile(std::string_view value) {
  // Any other text is passed on whole, blanks included; whether such a profile exists is not
  // checked here.
  if (value.empty())
    return "profile: expected a profile name";
  CQxSystem::instance()->application()->SetProfileName(bvFromUtf8(value));
  return {};
}

// Texts of different length are unequal, so "zoo" does not match "zoom". The casts are needed
// because std::tolower is undefined for negative char values, which bytes above 127 can be.
bool equalIgnoringCase(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

struct Setting {
  const char* name;
  std::string (*apply)(std::string_view value);
};

// A new setting needs only a function and a row here. Names must differ by more than letter case,
// since the first match wins, and the error message lists them in this order.
constexpr Setting kSettings[] = {
    {"TILEMODE", setTileMode},
    {"CVPORT", setCvport},
    {"view", setView},
    {"ucs", setUcs},
    {"zoom", setZoom},
    {"viewerservice", setViewerService},
    {"notemodule-version", setNoteModuleVersion},
    {"noteshidden", setNotesHidden},
    {"setting", setHostSetting},
    {"selectable", setSelectable},
    {"projectdrawing", setProjectDrawing},
    {"projectopen", setProjectOpen},
    {"mediaonly", setMediaOnly},
    {"variable", setVariable},
    {"selectchoice", setSelectChoice},
    {"profile", setProfile},
};

}  // namespace

// The value goes to the setter untouched. The number parsers do not skip blanks, so " 1" would be
// refused for TILEMODE; callers pass the value already trimmed of blanks.
std::string applyScriptSetting(std::string_view name, std::string_view value) {
  for (const Setting& setting : kSettings)
    if (equalIgnoringCase(name, setting.name))
      return setting.apply(value);
  // Reached only when no name matched; the comma goes before each name but the first.
  std::string known;
  for (const Setting& setting : kSettings)
    known += std::string(known.empty() ? "" : ", ") + setting.name;
  return "@set: unknown setting " + script::quoted(name) + " (known: " + known + ")";
}
