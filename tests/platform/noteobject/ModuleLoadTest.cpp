// The host loads QXNoteObject.qrx with its dynamic linker: the note classes are there while it
// is loaded, make notes the rest of the process can use, and are gone once it is unloaded.
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvDbSymbolUtilities.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/BvUtf8.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>

namespace {

const wchar_t* const kNoteClassNames[] = {
    L"QXNoteBase",    L"QXNoteLine",         L"QXNoteArrow",     L"QXNoteRect",
    L"QXNoteEllipse", L"QXNoteHandDrawLine", L"QXNoteCloudLine", L"QXNoteText",
    L"QXNoteLeader",  L"QXNotePictrue",      L"QXNoteVoice",     L"QXNoteVideo"};

TEST(ModuleLoadTest, ClassesAreRegisteredWhileTheModuleIsLoaded) {
  for (const wchar_t* name : kNoteClassNames)
    EXPECT_EQ(bvrxFindBvRxClass(name), nullptr) << bvToUtf8(name) << " before loading";

  std::string error;
  ASSERT_TRUE(bvrxDynamicLinker()->loadModule(QXNOTEOBJECT_PATH, error)) << error;
  for (const wchar_t* name : kNoteClassNames) {
    SCOPED_TRACE(bvToUtf8(name));
    const BvRxClass* noteClass = bvrxFindBvRxClass(name);
    ASSERT_NE(noteClass, nullptr);
    EXPECT_TRUE(noteClass->isDerivedFrom(bvrxFindBvRxClass(L"QXNoteBase")));
    EXPECT_TRUE(noteClass->isDerivedFrom(BvDbEntity::desc()));
  }

  {
    // A note made through the class dictionary lives in a drawing like any entity.
    BvDbDatabase database;
    BvDbEntity* arrow = BvDbEntity::cast(bvrxFindBvRxClass(L"QXNoteArrow")->create());
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isKindOf(bvrxFindBvRxClass(L"QXNoteLine")));
    const BvDbObjectId modelSpace =
        BvDbSymbolUtilities::servicesPtr106()->blockModelSpaceId(&database);
    BvDbObjectPointer<BvDbBlockTableRecord> block(modelSpace, BvDb::kForWrite);
    ASSERT_EQ(block->appendBvDbEntity(arrow), Bvad::eOk);
    const std::unique_ptr<BvRxObject> copy(arrow->clone());
    EXPECT_NE(copy, nullptr);
    EXPECT_EQ(arrow->close(), Bvad::eOk);
  }

  bvrxDynamicLinker()->unloadAll();
  for (const wchar_t* name : kNoteClassNames)
    EXPECT_EQ(bvrxFindBvRxClass(name), nullptr) << bvToUtf8(name) << " after unloading";
}

TEST(ModuleLoadTest, TheModuleAnswersTheHostsApiVersion) {
  void* module = ::dlopen(QXNOTEOBJECT_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << ::dlerror();
  using ApiVersion = int (*)();
  const auto apiVersion = reinterpret_cast<ApiVersion>(::dlsym(module, "bvrxGetApiVersion"));
  ASSERT_NE(apiVersion, nullptr);
  EXPECT_EQ(apiVersion(), BvRx::bvrxGetApiVersion());
  EXPECT_EQ(::dlclose(module), 0);
}

}  // namespace
