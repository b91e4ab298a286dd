// The settings of "@set".
#include "ScriptSettings.h"

#include "ScriptSyntax.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdView.h>
#include <bvad/BvHostSettings.h>
#include <bvad/QxGlSystem.h>

#include <algorithm>
#include <cctype>
#include <numbers>

namespace {

constexpr const char* kNoteModuleVersionKey = "NoteModule/Version";

// TILEMODE 1 makes the model layout current, 0 the first paper layout.
std::string setTileMode(std::string_view value) {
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
  for (const BvDbObjectId layoutId : layouts->layoutIds(database)) {
    BvDbObjectPointer<BvDbLayout> layout(layoutId, BvDb::kForRead);
    if (layout && layout->getTabOrder() > 0) {
      layout.close();
      return layouts->setCurrentLayoutId(layoutId) == Bvad::eOk
                 ? ""
                 : "TILEMODE: the layout cannot be made current";
    }
  }
  return "TILEMODE: the drawing has no paper layout";
}

std::string setCvport(std::string_view value) {
  const std::optional<int> viewport = script::parseInteger(value);
  if (!viewport || *viewport < 1)
    return "CVPORT: expected a viewport number of 1 or more, got " + script::quoted(value);
  BvEdView::current().setCvport(*viewport);
  return {};
}

std::string setView(std::string_view value) {
  if (value != "2d" && value != "3d")
    return "view: expected 2d or 3d, got " + script::quoted(value);
  BvEdView::current().set2D(value == "2d");
  return {};
}

// "ucs DEGREES [X,Y]": the rotation about z and the origin.
std::string setUcs(std::string_view value) {
  const auto [degreesText, originText] = script::splitWord(value);
  const std::optional<double> degrees = script::parseNumber(degreesText);
  if (!degrees)
    return "ucs: expected DEGREES [X,Y], got " + script::quoted(value);
  BvGePoint3d origin;
  if (!originText.empty()) {
    const std::optional<BvGePoint3d> point = script::parsePoint(originText);
    if (!point)
      return "ucs: bad origin " + script::quoted(originText) + " (expected X,Y)";
    origin = *point;
  }
  BvEdView::current().setUcs(origin, *degrees * std::numbers::pi / 180.0);
  return {};
}

std::string setZoom(std::string_view value) {
  const std::optional<double> pixelsPerUnit = script::parseNumber(value);
  if (!pixelsPerUnit || !(*pixelsPerUnit > 0.0))
    return "zoom: expected a positive number of pixels per unit, got " + script::quoted(value);
  BvEdView::current().setPixelsPerUnit(*pixelsPerUnit);
  return {};
}

std::string setViewerService(std::string_view value) {
  if (value != "on" && value != "off")
    return "viewerservice: expected on or off, got " + script::quoted(value);
  CQxGlSystem::instance()->setViewerServiceEnabled(value == "on");
  return {};
}

std::string setNoteModuleVersion(std::string_view value) {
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
  const auto [key, text] = script::splitWord(value);
  if (key.empty() || key.find('/') == std::string_view::npos)
    return "setting: expected GROUP/NAME VALUE, got " + script::quoted(value);
  BvHostSettings::instance().setValue(std::string(key), std::string(text));
  return {};
}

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
};

}  // namespace

std::string applyScriptSetting(std::string_view name, std::string_view value) {
  for (const Setting& setting : kSettings)
    if (equalIgnoringCase(name, setting.name))
      return setting.apply(value);
  std::string known;
  for (const Setting& setting : kSettings)
    known += std::string(known.empty() ? "" : ", ") + setting.name;
  return "@set: unknown setting " + script::quoted(name) + " (known: " + known + ")";
}
