// The document and database reactors: every new drawing follows its notes' visibility.
#include "LoadSaveTestSupport.h"

#include "FixtureDocumentLock.h"

#include <hooks/CNoteDatabaseReactor.h>
#include <hooks/NoteDocMagReactor.h>
#include <store/NotesHidden.h>

#include <noteobject/QXNoteLine.h>

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvTranscript.h>
#include <bvad/QxGlSystem.h>

namespace {

// Drives the reactors through the host's own documents rather than with made-up events. The
// fixture registers the document reactor, then opens a new drawing, so the reactor is in place
// when the document is created. Tests append entities to the working drawing's current space and
// switch their visibility under a document lock. The result is read back from the shared note
// store, which keeps the hidden state for each database.
BvApDocManager& documents() { return *bvDocManagerPtr(); }
BvDbDatabase* working() { return bvdbHostApplicationServices()->workingDatabase(); }

// The entity is closed after appending, since setVisible must later open it for write by the
// returned ID.
BvDbObjectId append(BvDbEntity* entity) {
  const FixtureDocumentLock lock;
  BvDbObjectPointer<BvDbBlockTableRecord> space(working()->currentSpaceId(), BvDb::kForWrite);
  BvDbObjectId id;
  EXPECT_EQ(space->appendBvDbEntity(id, entity), Bvad::eOk);
  (void)entity->close();
  return id;
}

void setVisible(BvDbObjectId id, bool visible) {
  const FixtureDocumentLock lock;
  BvDbObjectPointer<BvDbEntity> entity(id, BvDb::kForWrite);
  // ASSERT_TRUE leaves only this helper; the calling test runs on.
  ASSERT_TRUE(entity);
  (void)entity->setVisibility(visible ? BvDb::kVisible : BvDb::kInvisible);
}

class DocumentReactorsTest : public StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    documents().addReactor(&docReactor_);
    const BvTranscriptCapture quiet;
    ASSERT_EQ(documents().newDocument(), Bvad::eOk);
  }

  // Documents are closed while the reactor is still registered, so it hears of their end before it
  // is removed.
  void TearDown() override {
    {
      const BvTranscriptCapture quiet;
      while (BvApDocument* document = documents().curDocument())
        (void)documents().closeDocument(document);
    }
    documents().removeReactor(&docReactor_);
    bvapHideQXNotes(false);
    StoreTest::TearDown();
  }

  // Whether the current drawing's notes count as hidden.
  static bool notesHidden() {
    return AreNotesHidden(GetNoteStore(), documents().curDocument()->database());
  }

  // Declared before docReactor_, which is built from it: members are constructed in this order and
  // destroyed in reverse.
  CNoteDatabaseReactor databaseReactor_{GetNoteStore()};
  NoteDocMagReactor docReactor_{databaseReactor_, GetNoteStore()};
};

TEST_F(DocumentReactorsTest, TheHiddenStateFollowsTheNoteModifiedLast) {
  const BvDbObjectId first = append(new QXNoteLine());
  const BvDbObjectId second = append(new QXNoteLine());
  const BvDbObjectId entity = append(new BvDbLine({0, 0, 0}, {1, 1, 0}));
  setVisible(first, false);
  EXPECT_TRUE(notesHidden());
  setVisible(entity, true);
  EXPECT_TRUE(notesHidden()) << "an entity that is no note changes nothing";
  setVisible(second, true);
  EXPECT_FALSE(notesHidden()) << "one visible note shows notes, others may be hidden";
  setVisible(second, false);
  EXPECT_TRUE(notesHidden());
}

TEST_F(DocumentReactorsTest, ADocumentAboutToBeDestroyedLosesTheDatabaseReactor) {
  const BvDbObjectId note = append(new QXNoteLine());
  // Called directly instead of closing the document, so the drawing stays open and its note can
  // still be changed afterwards.
  docReactor_.documentToBeDestroyed(documents().curDocument());
  setVisible(note, false);
  EXPECT_FALSE(notesHidden());
}

TEST_F(DocumentReactorsTest, RuntimeClassQueriesFallBackWhileNothingIsRegistered) {
  EXPECT_EQ(databaseReactor_.isA(), nullptr);
  EXPECT_EQ(docReactor_.isA(), BvApDocManagerReactor::desc());
  EXPECT_TRUE(docReactor_.isKindOf(BvRxObject::desc()));
}

}  // namespace
