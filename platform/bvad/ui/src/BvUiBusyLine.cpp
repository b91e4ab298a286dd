// The busy line of long work on the user-interface thread, and Escape while it shows.
#include <ui/BusyLine.h>

#include <bvad/BvEdPrintf.h>
#include <bvad/BvUiAutomation.h>

#include "BvUiInputHold.h"

#include <QCoreApplication>
#include <QThread>

namespace {

constexpr std::chrono::seconds kQuietTime{1};

// A worker thread's long work (the video clip's download) has a progress dialog of its own.
bool onUserInterfaceThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application != nullptr && QThread::currentThread() == application->thread();
}

}  // namespace

BvUiBusyLine::BvUiBusyLine(std::wstring line)
    : line_(std::move(line)), watching_(onUserInterfaceThread()) {}

BvUiBusyLine::~BvUiBusyLine() {
  if (!shown_)
    return;
  hold_.reset();
  if (BvUiAutomation* automation = bvuiAutomation())
    automation->escapeWatchEnded();
}

void BvUiBusyLine::show() {
  shown_ = true;
  bvutPrintf(L"%ls", line_.c_str());
  if (BvUiAutomation* automation = bvuiAutomation())
    automation->escapeWatchStarted();
  else
    hold_ = std::make_unique<BvUiInputHold>();
}

bool BvUiBusyLine::escapePressed() {
  if (!watching_ || pressed_)
    return pressed_;
  if (!shown_) {
    if (std::chrono::steady_clock::now() - start_ < kQuietTime)
      return false;
    show();
  }
  if (BvUiAutomation* automation = bvuiAutomation())
    pressed_ = automation->escapePressed();
  else
    pressed_ = hold_->escapePressed();
  return pressed_;
}
