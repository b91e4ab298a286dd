// Commands that prompt, drag a jig and post command strings.
#include "TestModuleCommands.h"

#include "TestModuleDialogs.h"
#include "TestModuleOutput.h"

#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdCommandStack.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvEdJig.h>
#include <bvad/BvEdMouseHook.h>
#include <bvad/BvEdPrompt.h>
#include <bvad/BvEdView.h>
#include <bvad/BvUtf8.h>

#include <bvad/BvEdSysVars.h>
#include <bvad/BvHostSettings.h>
#include <bvad/QxGlSystem.h>

#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace testmodule {
namespace {

// Registers a table of modal commands under one group name and later removes them all by that
// name. Each handler drives a host service, such as a prompt, a jig, a posted command string or
// object creation, and reports through say(), so the transcript shows the order of events. The
// longest path is the jig command: a base point prompt, a drag that calls back into LineJig, an
// append and one more prompt. The handlers defined here share no state between runs.
constexpr const wchar_t* kGroup = L"VIEWERTEST";
// Compared with == in sampler(), so only a sample at exactly x = 99 posts; 99.001 does not.
constexpr double kPostingSampleX = 99.0;

class LineJig : public BvEdJig {
public:
  // The line starts with both ends at the base point and belongs to the jig until appendLine()
  // succeeds.
  explicit LineJig(const BvGePoint3d& base) : base_(base), line_(new BvDbLine(base, base)) {}
  // After a successful append line_ is null and this does nothing; after a cancelled drag or a
  // failed append it frees the line.
  ~LineJig() override { delete line_; }

  DragStatus sampler() override {
    BvGePoint3d point;
    // On any other status end_ keeps the last good point.
    const DragStatus status = acquirePoint(point, base_);
    if (status != kNormal)
      return status;
    say("TJIG sample " + pointText(point));
    end_ = point;
    // Posts in the middle of the drag and goes on; the result of the post does not affect the
    // status returned.
    if (point.x == kPostingSampleX)
      static_cast<void>(bvedPostCommand(L"TSAY "));
    return kNormal;
  }
  bool update() override {
    line_->setEndPoint(end_);
    return true;
  }
  BvDbEntity* entity() const override { return line_; }

  // The line belongs to the drawing from now on; append leaves it open for write.
  BvDbObjectId appendLine() {
    const BvDbObjectId id = append();
    // Clearing line_ before the close keeps the destructor from deleting an object that the
    // drawing now owns. With a null id nothing was appended, so the jig keeps the line and frees
    // it itself.
    if (!id.isNull())
      static_cast<void>(std::exchange(line_, nullptr)->close());
    return id;
  }

private:
  BvGePoint3d base_;
  BvGePoint3d end_;
  BvDbLine* line_;
};

void printMouse(unsigned int message, const BvGePoint3d& worldPoint) {
  say("TJIG mouse " + std::to_string(message) + " at " + pointText(worldPoint));
}

void runJig() {
  BvGePoint3d base;
  const int baseStatus = bvedGetPoint(nullptr, L"\nBase point: ", base);
  say("TJIG base status " + std::to_string(baseStatus));
  if (baseStatus != RTNORM)
    return;
  // The prompt's point is taken as UCS coordinates, while the line needs world coordinates.
  LineJig jig(BvEdView::current().ucsToWcs(base));
  jig.setDispPrompt(L"\nEnd point: ");
  // The hook is in place only for the drag, so mouse lines appear neither during the base point
  // prompt nor during the next one.
  static_cast<void>(bvedInstallMouseHook(printMouse));
  const BvEdJig::DragStatus dragStatus = jig.drag();
  static_cast<void>(bvedRemoveMouseHook(printMouse));
  say("TJIG drag status " + std::to_string(dragStatus));
  if (dragStatus == BvEdJig::kNormal)
    say("TJIG appended " + bvToUtf8(jig.appendLine().handle().toString()));
  // Asked after every drag status, a cancelled one included.
  BvGePoint3d next;
  say("TJIG next status " + std::to_string(bvedGetPoint(nullptr, L"\nNext point: ", next)));
}

void runSay() { say("TSAY ran"); }

// Makes an entity of a class known only by name (a note class of another module) and appends
// it to model space with its default properties.
void runMakeEntity() {
  BvString className;
  if (bvedGetString(L"\nClass name: ", className) != RTNORM)
    return;
  const BvRxClass* entityClass = bvrxFindBvRxClass(className.c_str());
  // There are two ways to fail: an unknown name leaves made null, and a class that is not an
  // entity leaves only entity null. The delete below covers both, since deleting null does
  // nothing.
  BvRxObject* made = entityClass != nullptr ? entityClass->create() : nullptr;
  BvDbEntity* entity = BvDbEntity::cast(made);
  if (entity == nullptr) {
    delete made;
    return say("TMAKE no entity class " + bvToUtf8(className));
  }
  // The target is the space that is current when the command runs.
  BvDbObjectPointer<BvDbBlockTableRecord> space(
      bvdbHostApplicationServices()->workingDatabase()->currentSpaceId(), BvDb::kForWrite);
  BvDbObjectId id;
  // Until the append succeeds the entity belongs to this function, so a failure must delete it.
  // After success the database owns it, and it is closed instead.
  if (!space || space->appendBvDbEntity(id, entity) != Bvad::eOk) {
    delete entity;
    return say("TMAKE cannot append");
  }
  static_cast<void>(entity->close());
  say("TMAKE appended " + bvToUtf8(id.handle().toString()));
}

// The post happens first, because its status is part of the printed text.
void runPost() { say("TPOST posted, status " + std::to_string(bvedPostCommand(L"TSAY "))); }

void runFail() { throw std::runtime_error("TFAIL fails on purpose"); }

// What "@set" changes: the view, the system variables and the host settings.
void printState() {
  const BvEdView& view = BvEdView::current();
  BvResbuf value;
  // A printed TILEMODE of -1 means that the variable could not be read.
  const int tileMode = bvedGetVar(L"TILEMODE", &value) == RTNORM ? value.int16 : -1;
  char text[160];
  // The angle is held in radians: pi / 2 prints as 90. Text beyond 159 characters is cut off, not
  // written past the buffer.
  std::snprintf(text, sizeof text, "TILEMODE %d, CVPORT %d, view %s, ucs %g deg at %s, zoom %g",
                tileMode, view.cvport(), view.is2D() ? "2d" : "3d",
                view.ucsAngle() * 180.0 / std::numbers::pi, pointText(view.ucsOrigin()).c_str(),
                view.pixelsPerUnit());
  say(std::string("TSTATE ") + text + ", viewer service " +
      (CQxGlSystem::instance()->viewerService() != nullptr ? "on" : "off") +
      ", note module version " + BvHostSettings::instance().value("NoteModule/Version", "(none)"));
}

struct Command {
  const wchar_t* name;
  BvRxFunctionPtr handler;
};
constexpr Command kCommands[] = {
    {L"TJIG", runJig},       {L"TSAY", runSay},         {L"TPOST", runPost},
    {L"TFAIL", runFail},     {L"TBOX", runMessageBox},  {L"TDIALOG", runDialog},
    {L"TSTATE", printState}, {L"TMAKE", runMakeEntity}, {L"TTHREAD", runThreadMessageBox}};

}  // namespace

void addCommands() {
  // A command that cannot be added is reported and the loop goes on with the rest.
  for (const Command& command : kCommands)
    if (bvedCommandStack()->addCommand(kGroup, command.name, command.name, kBvEdCommandModal,
                                       command.handler) != Bvad::eOk)
      say("cannot add command " + bvToUtf8(command.name));
}

void removeCommands() { static_cast<void>(bvedCommandStack()->removeGroup(kGroup)); }

}  // namespace testmodule
