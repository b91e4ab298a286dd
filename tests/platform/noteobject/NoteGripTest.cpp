// Moving the grips of notes of every class (the base class has none).
#include "GripChecks.h"
#include "NoteSamples.h"

namespace {

TEST(NoteGripTest, EveryNoteMovesItsGripsAndRefusesAnIndexThatIsNoGrip) {
  const auto expectSame = [](const BvDbEntity& expected, const BvDbEntity& actual) {
    expectSameNote(*QXNoteBase::cast(&expected), *QXNoteBase::cast(&actual));
  };
  for (const std::unique_ptr<QXNoteBase>& note : makeSampleNotes())
    expectGripMoves(*note, expectSame);
}

}  // namespace
