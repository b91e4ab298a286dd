// The model space background setting: a word in the host settings, dark unless it says light.
#include "CanvasBackground.h"

#include <bvad/BvHostSettings.h>

#include <QString>

namespace {

constexpr char kBackgroundKey[] = "Viewer/Background";
constexpr char kLight[] = "light";
constexpr char kDark[] = "dark";

}  // namespace

BvGiBackground CanvasBackgroundSetting() {
  const QString value =
      QString::fromStdString(BvHostSettings::instance().value(kBackgroundKey)).trimmed();
  return value.compare(QLatin1String(kLight), Qt::CaseInsensitive) == 0 ? BvGiBackground::kLight
                                                                        : BvGiBackground::kDark;
}

void SaveCanvasBackgroundSetting(BvGiBackground background) {
  BvHostSettings::instance().setValue(kBackgroundKey,
                                      background == BvGiBackground::kLight ? kLight : kDark);
}
