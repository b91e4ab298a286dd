// Turning script lines into input events.
#include "ScriptInputSource.h"

#include "ScriptDiagnostics.h"
#include "ScriptDirectives.h"
#include "ScriptReader.h"
#include "ScriptSyntax.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHandle.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdView.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

namespace {

using Kind = BvEdInputEvent::Kind;

// "@select last": the newest entity of the current space, whose handle a script cannot know
// when modules add objects of their own to new drawings.
constexpr std::string_view kLastEntity = "last";

std::optional<BvDbHandle> lastEntityHandle() {
  const BvDbDatabase* database = bvdbHostApplicationServices()->workingDatabase();
  if (database == nullptr)
    return std::nullopt;
  BvDbObjectPointer<BvDbBlockTableRecord> space(database->currentSpaceId(), BvDb::kForRead);
  if (!space)
    return std::nullopt;
  const std::vector<BvDbObjectId>& entities = space->entityIds();
  for (auto entity = entities.rbegin(); entity != entities.rend(); ++entity)
    if (!entity->isErased())
      return entity->handle();
  return std::nullopt;
}

std::optional<Kind> mouseKindOf(std::string_view directive) {
  if (directive == "@move")
    return Kind::MouseMove;
  if (directive == "@press")
    return Kind::MousePress;
  if (directive == "@release")
    return Kind::MouseRelease;
  return std::nullopt;
}

}  // namespace

ScriptInputSource::ScriptInputSource(ScriptReader& reader, ScriptDirectives& directives,
                                     ScriptDiagnostics& diagnostics)
    : reader_(reader), directives_(directives), diagnostics_(diagnostics) {}

// What the user typed, as a terminal would show it after the prompt; the prompt is shown
// again first when a directive's lines or a module's message came after it.
void ScriptInputSource::echo(const std::string& text) const {
  if (!reader_.needsEcho())
    return;
  bvedShowPromptAgainIfCovered();
  bvedEchoInput(text);
}

std::optional<BvEdInputEvent> ScriptInputSource::nextInput() {
  while (std::optional<ScriptLine> line = reader_.next()) {
    if (ScriptReader::isComment(line->text))
      continue;
    if (script::holdsNul(line->text)) {
      diagnostics_.report(line->number, script::kNulLineMessage);
      continue;
    }
    if (std::optional<BvEdInputEvent> event = inputOf(*line))
      return event;
  }
  return std::nullopt;
}

std::optional<BvEdInputEvent> ScriptInputSource::inputOf(const ScriptLine& line) {
  const std::string_view text = script::trim(line.text);
  if (text.empty()) {
    echo("");
    return BvEdInputEvent::makeEnter();
  }
  if (text.front() == '@' && !script::looksLikeRelativeInput(text))
    return directiveInput(line);
  if (script::looksLikePoint(text)) {
    const std::optional<BvGePoint3d> point = script::parsePoint(text);
    if (!point) {
      diagnostics_.report(line.number,
                          "bad point \"" + std::string(text) + "\" (expected X,Y or X,Y,Z)");
      return std::nullopt;
    }
    echo(std::string(text));
    return BvEdInputEvent::makePoint(*point);
  }
  // A number, a relative point and a polar point stay words, as typed: a prompt reads them as
  // it reads typed input (a relative point from the editor's last point).
  echo(std::string(text));
  return BvEdInputEvent::makeWord(bvFromUtf8(text));
}

std::optional<BvEdInputEvent> ScriptInputSource::directiveInput(const ScriptLine& line) {
  // Named variables, not a structured binding: a lambda below captures them.
  const std::pair<std::string_view, std::string_view> words = script::splitWord(line.text);
  const std::string_view directive = words.first;
  const std::string_view argument = words.second;
  const auto reportBadPoint = [&] {
    diagnostics_.report(line.number, std::string(directive) + ": bad point \"" +
                                         std::string(argument) + "\" (expected X,Y or X,Y,Z)");
  };
  if (directive == "@esc") {
    echo(std::string(directive));
    return BvEdInputEvent::makeEscape();
  }
  if (directive == "@click") {
    const std::optional<BvGePoint3d> point = script::parsePoint(argument);
    if (!point) {
      reportBadPoint();
      return std::nullopt;
    }
    echo(line.text);
    return BvEdInputEvent::makePoint(*point);
  }
  if (const std::optional<Kind> mouseKind = mouseKindOf(directive)) {
    const std::optional<BvGePoint3d> point = script::parsePoint(argument);
    if (!point) {
      reportBadPoint();
      return std::nullopt;
    }
    echo(line.text);
    return BvEdInputEvent::makeMouse(*mouseKind, BvEdView::current().ucsToWcs(*point));
  }
  if (directive == "@select" && !argument.empty()) {
    std::vector<BvDbHandle> handles;
    for (const std::string_view word : script::words(argument)) {
      const std::optional<BvDbHandle> handle =
          word == kLastEntity ? lastEntityHandle() : BvDbHandle::fromText(bvFromUtf8(word));
      if (!handle || handle->isNull()) {
        diagnostics_.report(line.number,
                            word == kLastEntity
                                ? std::string("@select: the current space has no entity")
                                : "@select: \"" + std::string(word) + "\" is not a handle");
        return std::nullopt;
      }
      handles.push_back(*handle);
    }
    echo(line.text);
    return BvEdInputEvent::makeSelection(std::move(handles));
  }
  directives_.run(line);
  // A directive that queued input (a double-click posting a command) lets the editor take it
  // before the script goes on.
  if (bvedHasQueuedInput())
    return BvEdInputEvent::makeYield();
  return std::nullopt;
}
