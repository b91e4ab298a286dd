// Appended notes go to the note layer when the drawing has it; the move is part of the append.
#include <noteobject/NoteLayer.h>
#include <noteobject/QXNoteLeader.h>

#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLine.h>

#include "BvadTestSupport.h"

namespace {

// Counts the changes the database reports of notes.
class NoteChangeCounter : public BvDbDatabaseReactor {
public:
  // Objects that are not notes add 0, so other changes during an append do not disturb the count.
  void objectOpenedForModify(const BvDbDatabase*, const BvDbObject* object) override {
    openedForModify += object->isKindOf(QXNoteBase::desc()) ? 1 : 0;
  }
  void objectModified(const BvDbDatabase*, const BvDbObject* object) override {
    modified += object->isKindOf(QXNoteBase::desc()) ? 1 : 0;
  }
  int openedForModify = 0;
  int modified = 0;
};

// Each test gets a new database, and the note layer exists there only if the test adds it.
class NoteLayerTest : public DatabaseTest {
protected:
  // Adds a layer of that name, locked when asked.
  BvDbObjectId addLayer(const wchar_t* name, bool locked = false) {
    BvDbObjectPointer<BvDbLayerTable> layers(database.layerTableId(), BvDb::kForWrite);
    auto* layer = new BvDbLayerTableRecord;
    EXPECT_EQ(layer->setName(name), Bvad::eOk);
    layer->setIsLocked(locked);
    BvDbObjectId id;
    EXPECT_EQ(layers->add(id, layer), Bvad::eOk);
    // The table owns the layer once it is added, so it is closed here and not deleted.
    layer->close();
    return id;
  }

  // Takes an id and opens the entity itself, so the result is the layer stored in the drawing.
  BvDbObjectId layerOf(BvDbObjectId entityId) {
    BvDbObjectPointer<BvDbEntity> entity(entityId, BvDb::kForRead);
    return entity->layerId();
  }

  BvDbDatabase database;
};

TEST_F(NoteLayerTest, ANoteAppendedToADrawingWithTheNoteLayerLiesOnIt) {
  const BvDbObjectId wallsId = addLayer(L"Walls");
  const BvDbObjectId noteLayerId = addLayer(kQXNoteLayerName, true);
  auto* note = new QXNoteLeader;
  // The note asks for another layer before the append, to show that the note layer wins over a
  // layer set by hand.
  ASSERT_EQ(note->setLayer(wallsId), Bvad::eOk);
  EXPECT_EQ(layerOf(append(modelSpaceOf(database), note)), noteLayerId) << "also when it is locked";
  EXPECT_EQ(layerOf(append(modelSpaceOf(database), new BvDbLine)), database.layerZeroId())
      << "other entities stay where the host puts them";
}

TEST_F(NoteLayerTest, WithoutTheNoteLayerANoteKeepsTheLayerTheHostGives) {
  const BvDbObjectId wallsId = addLayer(L"Walls");
  // First a note with no layer set, which ends up on layer zero, then one with its own layer,
  // which keeps it.
  EXPECT_EQ(layerOf(append(modelSpaceOf(database), new QXNoteText)), database.layerZeroId());
  auto* note = new QXNoteText;
  ASSERT_EQ(note->setLayer(wallsId), Bvad::eOk);
  EXPECT_EQ(layerOf(append(modelSpaceOf(database), note)), wallsId);
}

TEST_F(NoteLayerTest, MovingToTheNoteLayerIsNotReportedAsAModification) {
  addLayer(kQXNoteLayerName);
  NoteChangeCounter counter;
  // Registered after the layer is added, so only the append is watched. The counter is a local and
  // the database outlives it, so it must be removed before the test ends.
  database.addReactor(&counter);
  append(modelSpaceOf(database), new QXNoteText);
  database.removeReactor(&counter);
  EXPECT_EQ(counter.openedForModify, 0);
  EXPECT_EQ(counter.modified, 0);
}

TEST_F(NoteLayerTest, AnErasedNoteLayerDoesNotCount) {
  const BvDbObjectId noteLayerId = addLayer(kQXNoteLayerName);
  {
    // The block closes the record, so the erase is complete before the append looks for the layer.
    BvDbObjectPointer<BvDbLayerTableRecord> layer(noteLayerId, BvDb::kForWrite);
    ASSERT_EQ(layer->erase(), Bvad::eOk);
  }
  EXPECT_EQ(layerOf(append(modelSpaceOf(database), new QXNoteText)), database.layerZeroId());
}

}  // namespace
