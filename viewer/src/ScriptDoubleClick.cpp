// "@dblclick H": the entity of the handle goes to its class's double-click handler, open for
// read, as a double-click in the drawing would give it.
#include "ScriptDoubleClick.h"

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbDoubleClickEdit.h>
#include <bvad/BvDbHandle.h>
#include <bvad/BvEdView.h>
#include <bvad/BvUtf8.h>

std::string doubleClickByHandle(std::string_view handleText) {
  const std::optional<BvDbHandle> handle = BvDbHandle::fromText(bvFromUtf8(handleText));
  if (handleText.empty() || !handle || handle->isNull())
    return "@dblclick: expected a handle, got \"" + std::string(handleText) + "\"";
  if (!BvEdView::current().commandNames().empty())
    return "@dblclick: a command is in progress (end it first, e.g. with @esc)";
  BvApDocument* current = bvDocManagerPtr()->curDocument();
  if (current == nullptr)
    return "@dblclick: no drawing is open";
  BvDbObjectId id;
  if (current->database()->getBvDbObjectId(id, false, *handle) != Bvad::eOk)
    return "@dblclick: no object has the handle " + std::string(handleText);
  if (bvedDoubleClickEntity(id) != Bvad::eOk)
    return "@dblclick: the entity " + std::string(handleText) + " cannot be opened";
  return {};
}
