// The host's main frame: the viewer's main window, or a hidden top-level widget.
#include <bvad/BvUiFrame.h>

#include "BvUiQt.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget> viewerMainWindow;

// Created on first use and kept to the end of the process, like the host's own frame.
QWidget* hiddenFrame() {
  static QWidget* frame = nullptr;
  static QCoreApplication* frameApplication = nullptr;
  if (qApp == nullptr)
    return nullptr;
  if (frame == nullptr || frameApplication != qApp) {
    frame = new QWidget;
    frame->setObjectName(QStringLiteral("bvadMainFrame"));
    frameApplication = qApp;
  }
  return frame;
}

QWidget* mainWidget() { return viewerMainWindow ? viewerMainWindow.data() : hiddenFrame(); }

}  // namespace

CBvUiWnd* bvedGetBvadFrame() {
  static CBvUiWnd frame;
  QWidget* widget = mainWidget();
  if (widget == nullptr)
    return nullptr;
  frame.Attach(widget);
  return &frame;
}

HWND kpsw_bvadMainWnd() { return bvui::handleOf(mainWidget()); }

void bvuiSetMainWidget(QWidget* mainWindow) { viewerMainWindow = mainWindow; }

bool bvuiHasMainWindow() { return !viewerMainWindow.isNull(); }

// The host's user interface needs no set-up per module: resources are registered by handle and
// the widgets are made when first used. The call stays for the module's attach sequence.
void InitBvUiDLL() {}
