// QXNHIDE and QXNSHOW over the notes of every block, under the document's write lock.
#include "FrameTestSupport.h"

#include "FixtureDocumentLock.h"

#include <store/NoteStore.h>
#include <store/NotesHidden.h>

#include <noteobject/MsgCallbackData.h>
#include <noteobject/QXNoteLine.h>
#include <noteobject/QXNoteText.h>

#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvEdCommandProcessor.h>
#include <bvad/QxGlSystem.h>

#include <vector>

namespace {

// Records the document's locks and the object whenever a changed object is closed.
struct DocumentLocks {
  BvAp::DocLockMode mode;
  int count;
  // Lets the whole list of records be compared with a list built in the test by one EXPECT_EQ.
  bool operator==(const DocumentLocks&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DocumentLocks; without it a failed comparison prints raw bytes.
void PrintTo(const DocumentLocks& locks, std::ostream* out) {
  *out << "mode " << locks.mode << " x" << locks.count;
}

// The database is given a plain pointer to the witness, so a test detaches it before it goes out
// of scope.
class LockWitness : public BvDbDatabaseReactor {
public:
  explicit LockWitness(BvApDocument* document) : document_(document) {}
  void objectModified(const BvDbDatabase*, const BvDbObject* object) override {
    // Both lists grow by one for each notification, so entry i of locks belongs to entry i of
    // changed. The lock is read during the notification, as the command has released it by the
    // time the test can look.
    locks.push_back({document_->lockMode(), document_->lockCount()});
    changed.push_back(object->objectId());
  }
  std::vector<DocumentLocks> locks;
  std::vector<BvDbObjectId> changed;

private:
  BvApDocument* document_;
};

class NoteVisibilityCommandsTest : public ModuleDocumentTest {
protected:
  void SetUp() override {
    ModuleDocumentTest::SetUp();
    bvapHideQXNotes(false);
    // The flag is a global that outlives a test; starting from 0 makes the later check for 1 prove
    // that QXNHIDE set it.
    g_stuMsgCallbackData.notesHiddenByCommand = 0;
  }
  void TearDown() override {
    bvapHideQXNotes(false);
    ModuleDocumentTest::TearDown();
  }

  // Reads the state kept in the note store for this drawing, not the visibility of the notes; the
  // two can differ, as the locked layer test shows.
  bool notesHidden() { return AreNotesHidden(GetNoteStore(), &database()); }

  // Notes in model space, paper space and a named block, and an ordinary line.
  void addNotesInSeveralBlocks() {
    const BvDbObjectId door = AddNamedBlock(database(), L"DOOR");
    // The tests rely on this order: 0 is in model space, 1 in paper space, 2 and 3 in the block
    // DOOR.
    notes_ = {AppendEntity(ModelSpaceOf(database()), new QXNoteLine()),
              AppendEntity(PaperSpaceOf(database()), new QXNoteText()),
              AppendEntity(door, new QXNoteLine()), AppendEntity(door, new QXNoteText())};
    line_ = AppendEntity(ModelSpaceOf(database()), new BvDbLine());
  }

  static BvDb::Visibility visibilityOf(BvDbObjectId id) {
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForRead);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value; hence the
    // fallback result below.
    EXPECT_TRUE(entity);
    return entity ? entity->visibility() : BvDb::kVisible;
  }
  static void setVisibility(BvDbObjectId id, BvDb::Visibility visibility) {
    // Declared before the entity, so that the entity pointer is destroyed first, while the lock is
    // still held. The lock ends with the function and does not add to the counts seen later.
    const FixtureDocumentLock lock;
    BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForWrite);
    ASSERT_TRUE(entity);
    entity->setVisibility(visibility);
  }
  void expectNotes(BvDb::Visibility visibility) {
    for (const BvDbObjectId id : notes_)
      EXPECT_EQ(visibilityOf(id), visibility);
  }

  std::vector<BvDbObjectId> notes_;
  BvDbObjectId line_;
};

TEST_F(NoteVisibilityCommandsTest, HideThenShowEveryNoteOfEveryBlock) {
  addNotesInSeveralBlocks();
  // Done before the witness is attached, so this change is not recorded and QXNHIDE has three
  // notes left to change.
  setVisibility(notes_[2], BvDb::kInvisible);
  LockWitness witness(document_);
  database().addReactor(&witness);

  EXPECT_EQ(bvedRunCommand(L"QXNHIDE"), BvEdCommandResult::Ended);
  expectNotes(BvDb::kInvisible);
  EXPECT_EQ(visibilityOf(line_), BvDb::kVisible);
  EXPECT_TRUE(notesHidden());
  EXPECT_EQ(g_stuMsgCallbackData.notesHiddenByCommand, 1);

  // Typed in lower case, so the lookup of the command has to ignore case.
  EXPECT_EQ(bvedRunCommand(L"qxnshow"), BvEdCommandResult::Ended);
  expectNotes(BvDb::kVisible);
  EXPECT_FALSE(notesHidden());
  EXPECT_EQ(g_stuMsgCallbackData.notesHiddenByCommand, 1) << "only QXNHIDE touches the flag";

  database().removeReactor(&witness);
  // Four notes give 4 * 2 - 1 = 7 records: three from QXNHIDE and four from QXNSHOW. A change to
  // the ordinary line would add a record and fail here too.
  EXPECT_EQ(witness.locks,
            std::vector<DocumentLocks>(notes_.size() * 2 - 1, DocumentLocks{BvAp::kWrite, 1}))
      << "each change under the command's own write lock";
  // Each command changes the notes from the last of the last block to the first, only those
  // whose visibility changes: QXNHIDE leaves the note hidden already alone.
  std::vector<BvDbObjectId> lastToFirst{notes_[3], notes_[1], notes_[0]};
  // The expected order becomes 3, 1, 0 for QXNHIDE, then 3, 2, 1, 0 for QXNSHOW.
  lastToFirst.insert(lastToFirst.end(), notes_.rbegin(), notes_.rend());
  EXPECT_EQ(witness.changed, lastToFirst);
  EXPECT_EQ(document_->lockCount(), 0);
}

TEST_F(NoteVisibilityCommandsTest, WithoutNotesTheCommandsStillSetAndClearTheHiddenState) {
  EXPECT_EQ(bvedRunCommand(L"QXNHIDE"), BvEdCommandResult::Ended);
  EXPECT_TRUE(notesHidden());
  EXPECT_EQ(bvedRunCommand(L"QXNSHOW"), BvEdCommandResult::Ended);
  EXPECT_FALSE(notesHidden());
  EXPECT_EQ(document_->lockCount(), 0);
}

TEST_F(NoteVisibilityCommandsTest, ADocumentLockedExclusivelyElsewhereIsLeftAlone) {
  addNotesInSeveralBlocks();
  ASSERT_EQ(bvDocManagerPtr()->lockDocument(document_, BvAp::kExclusiveWrite), Bvad::eOk);
  for (const wchar_t* command : {L"QXNHIDE", L"QXNSHOW"}) {
    // The command still counts as ended when it cannot get its lock; only the unchanged notes and
    // state show that it did nothing.
    EXPECT_EQ(bvedRunCommand(command), BvEdCommandResult::Ended);
    expectNotes(BvDb::kVisible);
    EXPECT_FALSE(notesHidden());
    EXPECT_EQ(document_->lockCount(), 1) << "the other lock is kept";
  }
  ASSERT_EQ(bvDocManagerPtr()->unlockDocument(document_), Bvad::eOk);
}

TEST_F(NoteVisibilityCommandsTest, NotesOnALockedLayerKeepTheirVisibility) {
  addNotesInSeveralBlocks();
  const BvDbObjectId noteLayer = FindNoteLayer(database());
  // One note moved to layer "0"; the others lie on the note layer, which is then locked.
  {
    // The scope releases this lock before the layer is locked and the commands run.
    const FixtureDocumentLock lock;
    BvDbObjectPointer<BvDbEntity> note(notes_[0], BvDb::kForWrite);
    ASSERT_EQ(note->setLayer(database().layerZeroId()), Bvad::eOk);
  }
  SetLayerLocked(noteLayer, true);

  EXPECT_EQ(bvedRunCommand(L"QXNHIDE"), BvEdCommandResult::Ended);
  EXPECT_EQ(visibilityOf(notes_[0]), BvDb::kInvisible);
  for (std::size_t index = 1; index < notes_.size(); ++index)
    EXPECT_EQ(visibilityOf(notes_[index]), BvDb::kVisible);
  // The drawing counts as hidden although three of its four notes stayed visible.
  EXPECT_TRUE(notesHidden());

  // The reverse case: with the layer unlocked QXNHIDE reaches all four notes, and with it locked
  // again QXNSHOW brings back only the one on layer "0".
  SetLayerLocked(noteLayer, false);
  EXPECT_EQ(bvedRunCommand(L"QXNHIDE"), BvEdCommandResult::Ended);
  SetLayerLocked(noteLayer, true);
  EXPECT_EQ(bvedRunCommand(L"QXNSHOW"), BvEdCommandResult::Ended);
  EXPECT_EQ(visibilityOf(notes_[0]), BvDb::kVisible);
  for (std::size_t index = 1; index < notes_.size(); ++index)
    EXPECT_EQ(visibilityOf(notes_[index]), BvDb::kInvisible);
  EXPECT_FALSE(notesHidden());
}

}  // namespace
