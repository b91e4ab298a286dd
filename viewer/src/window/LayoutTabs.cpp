// Layout tabs: the current drawing's layouts, switched through the editor's commands.
#include "LayoutTabs.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLayout.h>
#include <bvad/BvDbLayoutManager.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvEdView.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

#include <QSignalBlocker>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The layouts of the working drawing by tab order (the model layout has tab order 0).
QStringList layoutNames() {
  BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  BvDbLayoutManager* layouts = bvdbHostApplicationServices()->layoutManager();
  // An empty list makes refresh() remove all tabs.
  if (database == nullptr || layouts == nullptr)
    return {};
  std::vector<std::pair<int, QString>> ordered;
  for (const BvDbObjectId id : layouts->layoutIds(database)) {
    BvDbObjectPointer<BvDbLayout> layout(id, BvDb::kForRead);
    if (layout)
      ordered.emplace_back(layout->getTabOrder(), QString::fromStdWString(layout->getName()));
  }
  // Compares the tab order alone, so layouts that share one keep the sequence of layoutIds() and
  // are not sorted by name.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList names;
  for (const auto& [order, name] : ordered)
    names.append(name);
  return names;
}

QString activeLayoutName() {
  BvDbLayoutManager* layouts = bvdbHostApplicationServices()->layoutManager();
  return layouts != nullptr ? QString::fromStdWString(layouts->findActiveLayout(true)) : QString();
}

}  // namespace

LayoutTabs::LayoutTabs(QWidget* parent) : QTabBar(parent) {
  setObjectName(QStringLiteral("layoutTabs"));
  setShape(QTabBar::RoundedSouth);
  setExpanding(false);
  setFocusPolicy(Qt::NoFocus);
  // currentChanged fires for changes made in code as well as for clicks, which is why refresh()
  // blocks signals.
  connect(this, &QTabBar::currentChanged, this, &LayoutTabs::chosen);
}

void LayoutTabs::refresh() {
  // Without this, removing, adding and selecting tabs would call chosen(), which could queue a
  // layout command nobody asked for.
  const QSignalBlocker blocker(this);
  const QStringList names = layoutNames();
  QStringList shown;
  for (int i = 0; i < count(); ++i)
    shown.append(tabText(i));
  // The tabs are rebuilt only when a name or the order differs.
  if (shown != names) {
    while (count() > 0)
      removeTab(0);
    for (const QString& name : names)
      addTab(name);
  }
  const qsizetype active = names.indexOf(activeLayoutName());
  // An active layout that is not among the names gives -1 and leaves the selection alone.
  if (active >= 0)
    setCurrentIndex(static_cast<int>(active));
}

// A layout is switched at the command prompt only, as the command line would switch it.
void LayoutTabs::chosen(int index) {
  // The tab bar reports -1 when no tab is current.
  if (index < 0)
    return;
  if (bvedInputContext() != BvEdInputContext::kCommand ||
      !BvEdView::current().commandNames().empty()) {
    // The bar has already moved to the clicked tab, so the selection is put back to the active
    // layout.
    refresh();
    return;
  }
  // Sorting puts the model layout, with tab order 0, at index 0. A tab at index 2 named Plan sends
  // "LAYOUT Plan".
  const QString line =
      index == 0 ? QStringLiteral("MODEL") : QStringLiteral("LAYOUT ") + tabText(index);
  bvTranscriptWrite(line.toStdString());
  // The switch is only queued here; the line was written to the transcript first, so it reads like
  // typed input.
  bvedQueueInput(BvEdInputEvent::makeCommandLine(bvFromUtf8(line.toStdString())));
}
