// The public face of the editor's input queue.
#include <bvad/BvEdInput.h>

#include <bvad/BvEdPrompt.h>

#include "InputDispatcher.h"

using bved_internal::InputDispatcher;

BvEdInputEvent BvEdInputEvent::makePoint(const BvGePoint3d& userPoint) {
  BvEdInputEvent event;
  event.kind = Kind::Point;
  event.point = userPoint;
  return event;
}

BvEdInputEvent BvEdInputEvent::makeNumber(double value) {
  BvEdInputEvent event;
  event.kind = Kind::Number;
  event.number = value;
  return event;
}

BvEdInputEvent BvEdInputEvent::makeWord(const BvString& word) {
  BvEdInputEvent event;
  event.kind = Kind::Word;
  event.text = word;
  return event;
}

BvEdInputEvent BvEdInputEvent::makeEnter() { return BvEdInputEvent(); }

BvEdInputEvent BvEdInputEvent::makeEscape() {
  BvEdInputEvent event;
  event.kind = Kind::Escape;
  return event;
}

BvEdInputEvent BvEdInputEvent::makeMouse(Kind mouseKind, const BvGePoint3d& worldPoint) {
  BvEdInputEvent event;
  event.kind = mouseKind;
  event.point = worldPoint;
  return event;
}

BvEdInputEvent BvEdInputEvent::makeSelection(std::vector<BvDbHandle> handles) {
  BvEdInputEvent event;
  event.kind = Kind::Selection;
  event.handles = std::move(handles);
  return event;
}

BvEdInputEvent BvEdInputEvent::makeCommandLine(const BvString& line) {
  BvEdInputEvent event;
  event.kind = Kind::CommandLine;
  event.text = line;
  return event;
}

BvEdInputEvent BvEdInputEvent::makeYield() {
  BvEdInputEvent event;
  event.kind = Kind::Yield;
  return event;
}

void bvedSetInputSource(BvEdInputSource* source) { InputDispatcher::instance().setSource(source); }

BvEdInputSource* bvedInputSource() { return InputDispatcher::instance().source(); }

void bvedQueueInput(const BvEdInputEvent& event) {
  InputDispatcher::instance().append({event, false});
}

bool bvedHasQueuedInput() { return InputDispatcher::instance().hasQueuedInput(); }

void bvedEndInput() { InputDispatcher::instance().endInput(); }

bool bvedIsEndOfInput() { return InputDispatcher::instance().isEndOfInput(); }

void bvedClearInput() { InputDispatcher::instance().clear(); }

BvEdInputContext bvedInputContext() { return InputDispatcher::instance().context(); }

int bvedPostCommand(const wchar_t* commandString) {
  if (commandString == nullptr)
    return RTERROR;
  BvEdInputEvent event;
  event.kind = BvEdInputEvent::Kind::PostedCommand;
  event.text = commandString;
  InputDispatcher::instance().append({event, true});
  return RTNORM;
}
