// The undo history of a drawing: one group per command, undone latest change first with the
// notifications the changes themselves gave, redone in their order; groups nest, recording can
// be suspended, the history is bounded and can be forgotten.
#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvDbUndo.h>
#include <bvad/BvEdCommandStack.h>

#include "EditorTestSupport.h"

#include <functional>

namespace {

constexpr wchar_t kGroup[] = L"UNDO_TEST";

// Records what the database tells, by the objects' handles.
class ChangeRecorder : public BvDbDatabaseReactor {
public:
  void objectAppended(const BvDbDatabase*, const BvDbObject* object) override {
    record("appended", *object);
  }
  void objectOpenedForModify(const BvDbDatabase*, const BvDbObject* object) override {
    record("opened", *object);
  }
  void objectModified(const BvDbDatabase*, const BvDbObject* object) override {
    record("modified", *object);
  }
  void objectErased(const BvDbDatabase*, const BvDbObject* object, bool erased) override {
    record(erased ? "erased" : "unerased", *object);
  }
  std::vector<std::string> take() { return std::exchange(events_, {}); }

private:
  void record(const char* what, const BvDbObject& object) {
    events_.push_back(std::string(what) + " " + bvToUtf8(object.handle().toString()));
  }
  std::vector<std::string> events_;
};

std::string handleOf(BvDbObjectId id) { return bvToUtf8(id.handle().toString()); }

// What TSTCHANGE does to the drawing: the moved line, the erased line and the new layer.
struct TestChanges {
  BvDbObjectId moved;
  BvDbObjectId erased;
  BvDbObjectId layer;
};
TestChanges g_changes;

// Moves one line's start, erases another and adds a layer: a change, an erase and an append.
void changeCommand() {
  {
    BvDbObjectPointer<BvDbLine> line(g_changes.moved, BvDb::kForWrite);
    line->setStartPoint({5, 5, 0});
    line->setEndPoint({6, 6, 0});
  }
  {
    BvDbObjectPointer<BvDbLine> line(g_changes.erased, BvDb::kForWrite);
    ASSERT_EQ(line->erase(), Bvad::eOk);
  }
  BvDbLayerTable* table = nullptr;
  ASSERT_EQ(bvdbHostApplicationServices()->workingDatabase()->getLayerTable(table, BvDb::kForWrite),
            Bvad::eOk);
  auto* layer = new BvDbLayerTableRecord;
  ASSERT_EQ(layer->setName(L"Walls"), Bvad::eOk);
  EXPECT_EQ(table->add(g_changes.layer, layer), Bvad::eOk);
  layer->close();
  table->close();
}

class UndoTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    ASSERT_EQ(bvedCommandStack()->addCommand(kGroup, L"TSTCHANGE", L"TSTCHANGE", kBvEdCommandModal,
                                             changeCommand),
              Bvad::eOk);
  }
  void TearDown() override {
    database()->removeReactor(&recorder_);
    (void)bvedCommandStack()->removeGroup(kGroup);
    bvdbSetUndoLimit(kBvDbDefaultUndoLimit);
    EditorTest::TearDown();
  }

  static bool hasLayer(const wchar_t* name) {
    BvDbObjectPointer<BvDbLayerTable> table(database()->layerTableId(), BvDb::kForRead);
    return table->has(name);
  }
  static BvGePoint3d startOf(BvDbObjectId id) {
    BvDbObjectPointer<BvDbLine> line(id, BvDb::kForRead);
    return line->startPoint();
  }

  ChangeRecorder recorder_;
};

TEST_F(UndoTest, UndoTellsTheChangesBackwardsAndRedoForwards) {
  g_changes = {
      append(new BvDbLine({0, 0, 0}, {1, 0, 0})), append(new BvDbLine({0, 1, 0}, {1, 1, 0})), {}};
  input.typed(L"TSTCHANGE");
  runCommandLoop();
  ASSERT_TRUE(hasLayer(L"Walls"));
  const std::string moved = handleOf(g_changes.moved);
  const std::string erased = handleOf(g_changes.erased);
  const std::string layer = handleOf(g_changes.layer);

  database()->addReactor(&recorder_);
  database()->resetChangeCount();  // as a save leaves it
  input.typed(L"U");
  runCommandLoop();
  EXPECT_EQ(recorder_.take(), (std::vector<std::string>{"erased " + layer, "unerased " + erased,
                                                        "opened " + moved, "modified " + moved}));
  EXPECT_GT(database()->changeCount(), 0) << "an undo is a change of the drawing";
  EXPECT_FALSE(hasLayer(L"Walls"));
  EXPECT_FALSE(g_changes.erased.isErased());
  EXPECT_TRUE(startOf(g_changes.moved).isEqualTo({0, 0, 0}));
  {
    BvDbObjectPointer<BvDbLine> line(g_changes.moved, BvDb::kForRead);
    EXPECT_TRUE(line->endPoint().isEqualTo({1, 0, 0}));
  }

  input.typed(L"REDO");
  runCommandLoop();
  EXPECT_EQ(recorder_.take(), (std::vector<std::string>{"opened " + moved, "modified " + moved,
                                                        "erased " + erased, "unerased " + layer}));
  EXPECT_TRUE(hasLayer(L"Walls"));
  EXPECT_TRUE(g_changes.erased.isErased());
  EXPECT_TRUE(startOf(g_changes.moved).isEqualTo({5, 5, 0}));
  EXPECT_NE(transcript().find("\nUndone: TSTCHANGE"), std::string::npos) << transcript();
  EXPECT_NE(transcript().find("\nRedone: TSTCHANGE"), std::string::npos) << transcript();
}

// A visibility change is recorded on its own, cheaper than the entity's filed state; mixed
// with other changes of the same entity in one group, in either order, undo gives the entity
// back as it was and redo as the group left it.
TEST_F(UndoTest, VisibilityChangesMixWithOtherChangesOfTheEntity) {
  BvDbDatabase side;
  BvDbObjectId lineId;
  {
    BvDbObjectPointer<BvDbBlockTableRecord> space(side.currentSpaceId(), BvDb::kForWrite);
    auto* line = new BvDbLine({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(space->appendBvDbEntity(lineId, line), Bvad::eOk);
    line->close();
  }
  const auto hide = [&lineId](BvDb::Visibility visibility) {
    BvDbObjectPointer<BvDbLine> line(lineId, BvDb::kForWrite);
    ASSERT_EQ(line->setVisibility(visibility), Bvad::eOk);
  };
  const auto move = [&lineId](double x) {
    BvDbObjectPointer<BvDbLine> line(lineId, BvDb::kForWrite);
    line->setStartPoint({x, 0, 0});
  };
  const auto state = [&lineId] {
    BvDbObjectPointer<BvDbLine> line(lineId, BvDb::kForRead);
    return std::make_pair(line->visibility(), line->startPoint().x);
  };
  struct Case {
    const char* name;
    std::function<void()> change;
    std::pair<BvDb::Visibility, double> after;
  };
  const Case cases[] = {
      {"hidden alone", [&] { hide(BvDb::kInvisible); }, {BvDb::kInvisible, 0}},
      {"hidden, then moved",
       [&] {
         hide(BvDb::kInvisible);
         move(2);
       },
       {BvDb::kInvisible, 2}},
      {"moved, then hidden",
       [&] {
         move(2);
         hide(BvDb::kInvisible);
       },
       {BvDb::kInvisible, 2}},
      {"hidden, moved, shown, moved",
       [&] {
         hide(BvDb::kInvisible);
         move(2);
         hide(BvDb::kVisible);
         move(3);
       },
       {BvDb::kVisible, 3}},
      {"moved, hidden in one open",
       [&] {
         BvDbObjectPointer<BvDbLine> line(lineId, BvDb::kForWrite);
         line->setStartPoint({4, 0, 0});
         ASSERT_EQ(line->setVisibility(BvDb::kInvisible), Bvad::eOk);
       },
       {BvDb::kInvisible, 4}},
  };
  const std::pair<BvDb::Visibility, double> before{BvDb::kVisible, 0};
  for (const Case& c : cases) {
    {
      const BvDbUndoGroup group(&side, L"CHANGE");
      c.change();
    }
    EXPECT_EQ(state(), c.after) << c.name;
    EXPECT_EQ(bvdbUndo(&side), std::optional<BvString>(L"CHANGE")) << c.name;
    EXPECT_EQ(state(), before) << c.name << ": undone";
    EXPECT_EQ(bvdbRedo(&side), std::optional<BvString>(L"CHANGE")) << c.name;
    EXPECT_EQ(state(), c.after) << c.name << ": redone";
    EXPECT_EQ(bvdbUndo(&side), std::optional<BvString>(L"CHANGE")) << c.name;
    ASSERT_EQ(state(), before) << c.name << ": undone again";
  }
}

// A drawing of no document: groups nest under the outermost's name, a suspension records
// nothing, the limit drops the oldest groups, and clearing forgets both sides.
TEST_F(UndoTest, GroupsNestSuspendBoundAndClear) {
  BvDbDatabase side;
  const auto addLine = [&side] {
    BvDbObjectPointer<BvDbBlockTableRecord> space(side.currentSpaceId(), BvDb::kForWrite);
    auto* line = new BvDbLine({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(space->appendBvDbEntity(line), Bvad::eOk);
    line->close();
  };
  {
    const BvDbUndoGroup outer(&side, L"OUTER");
    addLine();
    const BvDbUndoGroup inner(&side, L"INNER");
    addLine();
  }
  {
    const BvDbUndoGroup suspended(&side, L"SUSPENDED");
    const BvDbUndoSuspend notRecorded(&side);
    addLine();
  }
  addLine();  // outside any group
  EXPECT_EQ(bvdbUndoGroupCount(&side), 1u);
  EXPECT_EQ(bvdbUndo(&side), std::optional<BvString>(L"OUTER"));
  EXPECT_EQ(bvdbUndo(&side), std::nullopt);
  EXPECT_EQ(bvdbRedoGroupCount(&side), 1u);

  bvdbSetUndoLimit(2);
  for (const wchar_t* name : {L"A", L"B", L"C"}) {
    const BvDbUndoGroup group(&side, name);
    addLine();
  }
  EXPECT_EQ(bvdbRedoGroupCount(&side), 0u) << "a new group clears the redo side";
  EXPECT_EQ(bvdbUndoGroupCount(&side), 2u);
  EXPECT_EQ(bvdbUndo(&side), std::optional<BvString>(L"C"));
  bvdbClearUndo(&side);
  EXPECT_EQ(bvdbUndoGroupCount(&side), 0u);
  EXPECT_EQ(bvdbRedoGroupCount(&side), 0u);

  // A group that outlives its drawing leaves it alone.
  auto gone = std::make_unique<BvDbDatabase>();
  const BvDbUndoGroup outliving(gone.get(), L"GONE");
  gone.reset();
}

}  // namespace
