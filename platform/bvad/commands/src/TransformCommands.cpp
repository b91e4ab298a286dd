// ROTATE, SCALE and MIRROR on the pick-first set or on the objects the user selects.
#include "HostCommands.h"

#include <bvad/BvDbEntity.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdPrintf.h>
#include <bvad/BvEdPrompt.h>

#include <editor/CaseInsensitive.h>

#include <numbers>

namespace bvad_commands {

namespace {

constexpr BvGeVector3d kPlanNormal(0.0, 0.0, 1.0);

enum class EraseAnswer { Yes, No, Cancelled };

// "Yes" or "No" (or their first letters, any case); Enter means No.
EraseAnswer askEraseSource() {
  while (true) {
    BvString answer;
    if (bvedGetString(L"\nErase source objects? [Yes/No] <N>: ", answer) != RTNORM)
      return EraseAnswer::Cancelled;
    using bved_internal::equalsIgnoringCase;
    if (answer.empty() || equalsIgnoringCase(answer, L"N") || equalsIgnoringCase(answer, L"No"))
      return EraseAnswer::No;
    if (equalsIgnoringCase(answer, L"Y") || equalsIgnoringCase(answer, L"Yes"))
      return EraseAnswer::Yes;
    bvutPrintf(L"\nInvalid option keyword.");
  }
}

// The objects to edit, a base point and a number, asked in that order; false when there are no
// objects or the user cancels a prompt.
bool askObjectsBaseAndNumber(const wchar_t* numberPrompt, BvArray<BvDbObjectId>& ids,
                             BvGePoint3d& base, double& number) {
  ids = objectsToEdit();
  return !ids.isEmpty() && bvedGetPoint(nullptr, L"\nSpecify base point: ", base) == RTNORM &&
         bvedGetReal(numberPrompt, number) == RTNORM;
}

}  // namespace

void rotateCommand() {
  BvArray<BvDbObjectId> ids;
  BvGePoint3d base;
  double degrees = 0.0;
  if (!askObjectsBaseAndNumber(L"\nSpecify rotation angle: ", ids, base, degrees))
    return;
  transformEach(ids, BvGeMatrix3d::rotation(degrees * std::numbers::pi / 180.0, kPlanNormal,
                                            worldPoint(base)));
}

void scaleCommand() {
  BvArray<BvDbObjectId> ids;
  BvGePoint3d base;
  double factor = 0.0;
  if (!askObjectsBaseAndNumber(L"\nSpecify scale factor: ", ids, base, factor))
    return;
  if (!(factor > 0.0)) {
    bvutPrintf(L"\nThe scale factor must be greater than 0.");
    return;
  }
  transformEach(ids, BvGeMatrix3d::scaling(factor, worldPoint(base)));
}

// Mirrored copies of the objects; the objects themselves are erased when the user says so.
void mirrorCommand() {
  const BvArray<BvDbObjectId> ids = objectsToEdit();
  if (ids.isEmpty())
    return;
  BvGePoint3d first;
  if (bvedGetPoint(nullptr, L"\nSpecify first point of mirror line: ", first) != RTNORM)
    return;
  BvGePoint3d second;
  if (bvedGetPoint(&first, L"\nSpecify second point of mirror line: ", second) != RTNORM)
    return;
  if (worldPoint(first).distanceTo(worldPoint(second)) == 0.0) {
    bvutPrintf(L"\nThe two points of the mirror line must differ.");
    return;
  }
  const EraseAnswer erase = askEraseSource();
  if (erase == EraseAnswer::Cancelled)
    return;
  const BvGeMatrix3d mirror = BvGeMatrix3d::mirroring(worldPoint(first), worldPoint(second));
  editEach(ids, [&](BvDbObjectId id) {
    if (!appendTransformedCopy(id, mirror))
      return false;
    if (erase == EraseAnswer::No)
      return true;
    BvDbObjectPointer<BvDbEntity> source(id, BvDb::kForWrite);
    return source && source->erase() == Bvad::eOk;
  });
}

}  // namespace bvad_commands
