// Run-time classes: registration, the class dictionary, factories, casts, protocol extensions
// and the system registry.
#include <bvad/BvDbLine.h>
#include <bvad/BvRxDictionary.h>

#include "BvadTestSupport.h"
#include "TestShape.h"

#include <memory>

// Looks up run-time classes by name, creates and casts objects through them, hangs protocol
// extensions on them, and files an object of a test class to a drawing and back. The macros here
// supply what BVRX_DECLARE_MEMBERS announces in the class bodies. Class descriptors and the system
// registry outlive a single test, so what a test adds there it also takes out.
BVRX_DEFINE_MEMBERS(TestShape, BvDbEntity)
BVRX_DEFINE_MEMBERS(TestSquare, TestShape)

namespace {

// A protocol class and two extensions of it.
class TestProtocol : public BvRxObject {
  BVRX_DECLARE_MEMBERS(TestProtocol);
};

}  // namespace

BVRX_DEFINE_MEMBERS(TestProtocol, BvRxObject)

namespace {

TEST(RxTest, ClassesAreRegisteredByNameWithTheirParents) {
  const BvRxClass* square = bvrxFindBvRxClass(L"TestSquare");
  // A class has one descriptor, so comparing addresses is enough to compare classes.
  ASSERT_EQ(square, TestSquare::desc());
  EXPECT_STREQ(square->name(), L"TestSquare");
  EXPECT_EQ(square->myParent(), TestShape::desc());
  EXPECT_TRUE(square->isDerivedFrom(BvDbEntity::desc()));
  EXPECT_FALSE(TestShape::desc()->isDerivedFrom(square));
  EXPECT_EQ(bvrxFindBvRxClass(L"BvDbLine"), BvDbLine::desc());
  EXPECT_EQ(bvrxFindBvRxClass(L"NoSuchClass"), nullptr);
}

TEST(RxTest, FactoryCreatesAndCastsChecksTheClass) {
  // create() returns a new object through the base pointer, and the caller owns it.
  std::unique_ptr<BvRxObject> created(bvrxFindBvRxClass(L"TestSquare")->create());
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->isA(), TestSquare::desc());
  EXPECT_TRUE(created->isKindOf(TestShape::desc()));
  EXPECT_NE(TestShape::cast(created.get()), nullptr);
  EXPECT_EQ(BvDbLine::cast(created.get()), nullptr);
  EXPECT_EQ(BvDbLine::cast(nullptr), nullptr);
}

TEST(RxTest, ProtocolExtensionsAreFoundThroughTheParents) {
  // The extensions are locals and the classes hold their addresses, so both must be removed before
  // the test returns.
  TestProtocol forShapes;
  TestProtocol forSquares;
  EXPECT_EQ(TestShape::desc()->queryX(TestProtocol::desc()), nullptr);
  TestShape::desc()->addX(TestProtocol::desc(), &forShapes);
  TestSquare square;
  // TestSquare has no extension yet, so the search climbs to its parent TestShape.
  EXPECT_EQ(square.queryX(TestProtocol::desc()), &forShapes);
  TestSquare::desc()->addX(TestProtocol::desc(), &forSquares);
  // The extension on the class itself now hides the one of the parent, until delX uncovers it
  // again.
  EXPECT_EQ(square.queryX(TestProtocol::desc()), &forSquares);
  EXPECT_EQ(TestSquare::desc()->delX(TestProtocol::desc()), &forSquares);
  EXPECT_EQ(square.queryX(TestProtocol::desc()), &forShapes);
  EXPECT_EQ(TestShape::desc()->delX(TestProtocol::desc()), &forShapes);
  EXPECT_EQ(square.queryX(TestProtocol::desc()), nullptr);
  EXPECT_EQ(TestShape::desc()->delX(TestProtocol::desc()), nullptr);
}

TEST(RxTest, SystemRegistryHoldsNamedObjects) {
  BvRxDictionary* registry = bvrxSysRegistry();
  TestProtocol first;
  TestProtocol second;
  EXPECT_EQ(registry->atPut(L"TestEntry", &first), nullptr);
  // atPut returns the entry it displaced, or null when the name was new.
  EXPECT_EQ(registry->atPut(L"TestEntry", &second), &first);
  EXPECT_EQ(registry->at(L"TestEntry"), &second);
  EXPECT_EQ(registry->at(L"testentry"), nullptr) << "registry names are exact";
  EXPECT_EQ(registry->remove(L"TestEntry"), &second);
  EXPECT_FALSE(registry->has(L"TestEntry"));
}

using ModuleClassTest = DatabaseTest;

TEST_F(ModuleClassTest, ClassOfAnotherLibraryIsFiledAndReadBack) {
  TemporaryFolder folder;
  BvDbDatabase database;
  auto* shape = new TestSquare();
  shape->setLabel(L"사각형");
  BvArray<BvGePoint3d> corners;
  corners.append({0, 0, 0});
  corners.append({2, 2, 0});
  shape->setCorners(corners);
  const BvDbObjectId id = append(modelSpaceOf(database), shape);
  const std::wstring path = folder.file("shapes.dwg");
  ASSERT_EQ(database.saveAs(path.c_str()), Bvad::eOk);

  BvDbDatabase read(false);
  ASSERT_EQ(read.readDwgFile(path.c_str()), Bvad::eOk);
  BvDbObjectId readId;
  // An object id belongs to one database, but the handle is kept in the file, so the copy is found
  // by handle.
  ASSERT_EQ(read.getBvDbObjectId(readId, false, id.handle()), Bvad::eOk);
  // Opening as TestSquare succeeds only if the reader rebuilt the object with its own class,
  // although the label and corners are filed by TestShape.
  BvDbObjectPointer<TestSquare> readShape(readId, BvDb::kForRead);
  ASSERT_EQ(readShape.openStatus(), Bvad::eOk);
  EXPECT_EQ(readShape->label(), L"사각형");
  EXPECT_EQ(readShape->corners(), corners);
}

}  // namespace
