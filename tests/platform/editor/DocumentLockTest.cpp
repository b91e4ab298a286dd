// The document lock and the host's checks of what it calls: the write lock the host holds while
// others work on a document's drawing, the writes it refuses without that lock, and the objects
// left open by a module, a callback or a reactor.
#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLine.h>
#include <bvad/BvEdCommandProcessor.h>
#include <bvad/BvEdCommandStack.h>
#include <bvad/BvEdSSGetFilter.h>
#include <bvad/BvRxDynamicLinker.h>
#include <bvad/QxGlSystem.h>

#include "EditorTestSupport.h"

namespace {

// Every command the tests below register goes into this one group, so TearDown can drop them with
// a single removeGroup, even when a failed ASSERT has ended a test early.
constexpr wchar_t kGroup[] = L"LOCK_TESTS";

// Gives the words used in the strings the tests compare. A value outside the four named modes
// comes out as "?", so it can't pass for one of them in a comparison.
const char* modeName(BvAp::DocLockMode mode) {
  switch (mode) {
    case BvAp::kNone: return "none";
    case BvAp::kRead: return "read";
    case BvAp::kWrite: return "write";
    case BvAp::kExclusiveWrite: return "exclusive";
  }
  return "?";
}

// What was called, with the lock of the current document at that moment.
std::vector<std::string> seen;
// Reads the lock at the moment of the call, so it has to be called from inside the callback: by
// the time a test compares the strings, the host has released its lock. A save that reports its
// start adds "beginSave: write". With no current document the mode is "-".
void see(const std::string& what) {
  const BvApDocument* document = bvDocManagerPtr()->curDocument();
  seen.push_back(what + ": " + (document != nullptr ? modeName(document->lockMode()) : "-"));
}

// Unlocks itself during initialisation, because the linker refuses to unload a locked module and
// the test unloads this one at its end. Just the two drawing messages are recorded. The answer is
// 0 throughout, since another answer to kInitAppMsg makes the linker refuse the module.
int lockWitnessModule(int message, void* appId) {
  if (message == BvRx::kInitAppMsg)
    (void)bvrxUnlockApplication(appId);
  if (message == BvRx::kLoadDwgMsg || message == BvRx::kUnloadDwgMsg)
    see("message " + std::to_string(message));
  return 0;
}

// Covers both ends of a save, success and failure, and the start of a close. The editor is handed
// the address of an object on the test's stack, so the test has to remove the reactor before it
// returns.
class LockWitnessReactor : public BvEditorReactor {
public:
  void beginSave(BvDbDatabase*, const wchar_t*) override { see("beginSave"); }
  void saveComplete(BvDbDatabase*, const wchar_t*) override { see("saveComplete"); }
  void saveAborted(BvDbDatabase*) override { see("saveAborted"); }
  void beginDocClose(BvDbDatabase*) override { see("beginDocClose"); }
};

// The object that the leaking callbacks below open and leave open.
BvDbObjectId leakedId;
// Also serves as the flag that says whether the current case has leaked yet. The test sets it to
// null before a case and closes the object after it.
BvDbObject* leaked = nullptr;
// Opens for read, which needs no document lock, so the open succeeds wherever the host calls from.
// The null check keeps it to one open per case: a callback that is called twice would otherwise
// overwrite the pointer, and the first open could no longer be closed.
void leak() {
  if (leaked == nullptr) {
    EXPECT_EQ(bvdbOpenObject(leaked, leakedId, BvDb::kForRead), Bvad::eOk);
  }
}

// Leaks when a drawing is loaded, not at initialisation, so the report has to name message 3. It
// unlocks itself for the same reason as lockWitnessModule: the case unloads it afterwards.
int leakingModule(int message, void* appId) {
  if (message == BvRx::kInitAppMsg)
    (void)bvrxUnlockApplication(appId);
  if (message == BvRx::kLoadDwgMsg)
    leak();
  return 0;
}

class LeakingEditorReactor : public BvEditorReactor {
public:
  void beginSave(BvDbDatabase*, const wchar_t*) override { leak(); }
};
class LeakingDocReactor : public BvApDocManagerReactor {
public:
  void documentCreated(BvApDocument*) override { leak(); }
};
class LeakingDatabaseReactor : public BvDbDatabaseReactor {
public:
  // Opens the line of leakedId, not the object being appended, so the object left open is the
  // reactor's doing and not part of the append itself.
  void objectAppended(const BvDbDatabase*, const BvDbObject*) override { leak(); }
};
class LeakingFilter : public BvEdSSGetFilter {
public:
  // Leaves the selection as it was handed over. The open object is its one effect.
  void ssgetAddFilter(int, BvEdSelectionSetService&, const BvArray<BvDbObjectId>&,
                      const BvArray<BvDbObjectId>&) override {
    leak();
  }
};

class DocumentLockTest : public EditorTest {
protected:
  // The strings in seen are shared by all tests of the file and must start empty. The note
  // service's callbacks are remembered here because the tests replace them, and TearDown puts them
  // back.
  void SetUp() override {
    EditorTest::SetUp();
    seen.clear();
    service_ = bvNoteService();
    ASSERT_NE(service_, nullptr);
    loadNotes_ = service_->loadNotesCallback();
    saveNotes_ = service_->saveNotesCallback();
  }
  // Undoes this class's own changes before the base class tears down, the reverse of the order in
  // SetUp. The result of removeGroup is ignored, because a test that registered no command has no
  // group to remove.
  void TearDown() override {
    service_->SetLoadNotesCallback(loadNotes_);
    service_->SetSaveNotesCallback(saveNotes_);
    (void)bvedCommandStack()->removeGroup(kGroup);
    EditorTest::TearDown();
  }

  // Loads the entry point as a module and answers the appId needed to unload it again. A refused
  // load is recorded as a failure with the linker's own text, and the test goes on.
  static void* plugIn(const char* name, BvRxEntryPoint entryPoint) {
    std::string error;
    EXPECT_TRUE(bvrxDynamicLinker()->addLinkedModule(name, entryPoint, error)) << error;
    return bvrxDynamicLinker()->appIdOf(name);
  }

  static BvApDocument* current() { return bvDocManagerPtr()->curDocument(); }

  CQxNoteService* service_ = nullptr;
  CQxNoteService::NotesCallback loadNotes_ = nullptr;
  CQxNoteService::NotesCallback saveNotes_ = nullptr;
  TemporaryFolder folder_;
};

// Takes one document through its whole life, with a module, an editor reactor and both note
// callbacks recording the lock whenever the host calls them. The test itself takes no lock, so
// each "write" in the expected list was put there by the host.
TEST_F(DocumentLockTest, TheHostHoldsTheWriteLockWhileOthersWorkOnADocument) {
  // Loaded before newDocument so that it receives that document's load message. The fixture's own
  // document is open already and adds no entry to the list.
  void* module = plugIn("lock-witness", &lockWitnessModule);
  LockWitnessReactor reactor;
  bvedEditor()->addReactor(&reactor);
  service_->SetLoadNotesCallback([] {
    see("load callback");
    return true;
  });
  // Answers false, unlike the load callback, so the check of SaveNotes shows that the callback's
  // answer is passed on and not just the fact that it ran.
  service_->SetSaveNotesCallback([] {
    see("save callback");
    return false;
  });

  BvApDocument* document = nullptr;
  ASSERT_EQ(bvDocManagerPtr()->newDocument(nullptr, &document), Bvad::eOk);
  ASSERT_EQ(bvDocManagerPtr()->saveDocumentAs(document, folder_.file("plan.dwg").c_str()),
            Bvad::eOk);
  // The folder "no" does not exist, so the write fails after the save has begun. This gives the
  // second beginSave in the list, followed by saveAborted in place of saveComplete.
  EXPECT_NE(bvDocManagerPtr()->saveDocumentAs(document, folder_.file("no/plan.dwg").c_str()),
            Bvad::eOk);
  EXPECT_EQ(service_->LoadNotes(), std::optional<bool>(true));
  EXPECT_EQ(service_->SaveNotes(), std::optional<bool>(false)) << "the callback's own answer";
  // The host's locks were for the length of its calls: nothing is left over once they have
  // returned.
  EXPECT_EQ(document->lockCount(), 0);
  ASSERT_EQ(bvDocManagerPtr()->closeDocument(document), Bvad::eOk);
  bvedEditor()->removeReactor(&reactor);
  EXPECT_TRUE(bvrxDynamicLinker()->unloadModule(module));

  // The order is checked as well as the locks. Message 3 comes from newDocument, two pairs from
  // the two saves, then the two note callbacks, and closing tells the reactor before it sends the
  // module message 4.
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "message 3: write", "beginSave: write", "saveComplete: write",
                      "beginSave: write", "saveAborted: write", "load callback: write",
                      "save callback: write", "beginDocClose: write", "message 4: write"}));
  // With the new document closed, this is the fixture's document again, which must not have kept a
  // lock either.
  EXPECT_EQ(current()->lockCount(), 0);
  // Without a callback the answer is an empty optional, which a caller can tell from a callback
  // that answered false.
  service_->SetLoadNotesCallback(nullptr);
  EXPECT_EQ(service_->LoadNotes(), std::nullopt) << "no callback registered";
}

TEST_F(DocumentLockTest, WritesToADocumentsDrawingNeedItsWriteLockReadsNone) {
  // The write is tried on layer 0 and the read on this line, so neither open meets the other's
  // object still open.
  const BvDbObjectId line = append(new BvDbLine({0, 0, 0}, {1, 0, 0}));
  const BvDbObjectId layer = database()->layerZeroId();
  const struct {
    BvAp::DocLockMode lock;  // kNone: no lock
    Bvad::ErrorStatus expected;
  } modes[] = {{BvAp::kNone, Bvad::eLockViolation},
               {BvAp::kRead, Bvad::eLockViolation},
               {BvAp::kWrite, Bvad::eOk},
               {BvAp::kExclusiveWrite, Bvad::eOk}};
  // A round takes the lock, tries a write and a read, releases the lock and then looks at the
  // reported errors. With kRead, the write answers eLockViolation, the read succeeds and one error
  // is reported; with kWrite both succeed and none is.
  for (const auto& mode : modes) {
    if (mode.lock != BvAp::kNone) {
      ASSERT_EQ(bvDocManagerPtr()->lockDocument(current(), mode.lock), Bvad::eOk);
    }
    BvDbObject* object = nullptr;
    EXPECT_EQ(bvdbOpenObject(object, layer, BvDb::kForWrite), mode.expected) << modeName(mode.lock);
    // A refused open leaves the pointer null, so there is nothing to close. An object that did
    // open is closed here, while the lock is still held.
    if (object != nullptr) {
      EXPECT_EQ(object->close(), Bvad::eOk);
    }
    BvDbObjectPointer<BvDbLine> read(line, BvDb::kForRead);
    EXPECT_TRUE(read) << "reading needs no lock";
    if (mode.lock != BvAp::kNone) {
      ASSERT_EQ(bvDocManagerPtr()->unlockDocument(current()), Bvad::eOk);
    }
    // Taking the errors also empties the list. Without that, the kRead round would find two
    // errors, its own and the one from kNone.
    const std::vector<std::string> errors = takeProgrammingErrors();
    if (mode.expected == Bvad::eOk) {
      EXPECT_TRUE(errors.empty()) << errors.front();
    } else {
      ASSERT_EQ(errors.size(), 1u) << modeName(mode.lock);
      EXPECT_NE(errors[0].find("open for write of BvDbLayerTableRecord"), std::string::npos)
          << errors[0];
      EXPECT_NE(errors[0].find("while its document is not locked for write"), std::string::npos);
    }
  }

  // Objects opened under the lock cannot be erased or appended to once it is gone.
  std::optional<FixtureDocumentLock> lock(std::in_place);
  // Opened for write while the lock is held, so that the refusals below come from the operations
  // and not from the opens. The lock sits in an optional so that it can be released in the middle
  // of the scope while these objects stay open.
  BvDbObjectPointer<BvDbBlockTableRecord> space(database()->currentSpaceId(), BvDb::kForWrite);
  BvDbObjectPointer<BvDbLine> opened(line, BvDb::kForWrite);
  BvDbObjectPointer<BvDbLayerTable> layers(database()->layerTableId(), BvDb::kForWrite);
  lock.reset();
  EXPECT_EQ(opened->erase(), Bvad::eLockViolation);
  // The append is given get(), not release(): a refused append takes no ownership, and the
  // unique_ptr still has to free the entity. The layer record below is handled the same way.
  auto added = std::make_unique<BvDbLine>();
  EXPECT_EQ(space->appendBvDbEntity(added.get()), Bvad::eLockViolation);
  auto record = std::make_unique<BvDbLayerTableRecord>();
  ASSERT_EQ(record->setName(L"Walls"), Bvad::eOk);
  EXPECT_EQ(layers->add(record.get()), Bvad::eLockViolation);
  // One error per refused call, in call order. Adding a record to a symbol table is worded as an
  // append too.
  const std::vector<std::string> errors = takeProgrammingErrors();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("erase of BvDbLine"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("append to BvDbBlockTableRecord"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("append to BvDbLayerTable"), std::string::npos) << errors[2];
  // A refusal changes nothing: the line is still there and the new entity still belongs to no
  // database.
  EXPECT_FALSE(line.isErased());
  EXPECT_FALSE(added->isDatabaseResident());

  // A drawing of no document is its owner's alone.
  BvDbDatabase side;
  // The side database belongs to no document, so there is no lock to ask for, and the open for
  // write succeeds although the test holds none.
  BvDbObjectPointer<BvDbLayerTableRecord> sideLayer(side.layerZeroId(), BvDb::kForWrite);
  EXPECT_TRUE(sideLayer);
  EXPECT_TRUE(takeProgrammingErrors().empty());
}

// Runs the same write from a session command and from a command of the document, and between them
// a session command that takes its own lock.
TEST_F(DocumentLockTest, AnApplicationCommandWritesOnlyUnderALockOfItsOwn) {
  // Static because the command functions capture nothing and must still reach both variables. Each
  // command overwrites status, so it has to be checked before the next command runs.
  static BvDbObjectId line;
  static Bvad::ErrorStatus status;
  line = append(new BvDbLine({0, 0, 0}, {1, 0, 0}));
  const auto writeLine = [] {
    BvDbObjectPointer<BvDbLine> opened(line, BvDb::kForWrite);
    status = opened.openStatus();
    // After a refused open the pointer holds no object and must not be dereferenced.
    if (opened)
      (void)opened->setColorIndex(3);
  };
  ASSERT_EQ(bvedCommandStack()->addCommand(kGroup, L"TSTAPPWRITE", L"TSTAPPWRITE",
                                           kBvEdCommandSession, writeLine),
            Bvad::eOk);
  ASSERT_EQ(
      bvedCommandStack()->addCommand(kGroup, L"TSTAPPLOCKED", L"TSTAPPLOCKED", kBvEdCommandSession,
                                     [] {
                                       // Declared before the object pointer, so it is destroyed
                                       // after it: the line is closed while the lock is still
                                       // held.
                                       const FixtureDocumentLock lock;
                                       BvDbObjectPointer<BvDbLine> opened(line, BvDb::kForWrite);
                                       status = opened.openStatus();
                                     }),
      Bvad::eOk);
  // The function is the same as for TSTAPPWRITE and just the flags differ, so the different result
  // comes from how the host runs the command.
  ASSERT_EQ(bvedCommandStack()->addCommand(kGroup, L"TSTDOCWRITE", L"TSTDOCWRITE", 0, writeLine),
            Bvad::eOk);

  // The refused write does not end the command abnormally. It shows in the open status and in the
  // one reported error.
  EXPECT_EQ(bvedRunCommand(L"TSTAPPWRITE"), BvEdCommandResult::Ended);
  EXPECT_EQ(status, Bvad::eLockViolation);
  const std::vector<std::string> errors = takeProgrammingErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not locked for write"), std::string::npos) << errors[0];
  EXPECT_EQ(bvedRunCommand(L"TSTAPPLOCKED"), BvEdCommandResult::Ended);
  EXPECT_EQ(status, Bvad::eOk);
  EXPECT_EQ(bvedRunCommand(L"TSTDOCWRITE"), BvEdCommandResult::Ended);
  EXPECT_EQ(status, Bvad::eOk) << "a command of the document holds the lock";
}

// Each case makes the host call one kind of callback that leaves leakedId open, and expects one
// error that names the kind of caller and the object's class.
TEST_F(DocumentLockTest, ObjectsLeftOpenByWhatTheHostCalledAreReported) {
  leakedId = append(new BvDbLine({0, 0, 0}, {1, 0, 0}));
  LeakingEditorReactor editorReactor;
  LeakingDocReactor docReactor;
  LeakingDatabaseReactor databaseReactor;
  LeakingFilter filter;
  // The cases run in this order and build on each other: the first and the fourth leave a new
  // document current, and the cases after them work on that one. The leaked line stays in the
  // first drawing.
  const struct {
    const char* reported;
    std::function<void()> run;
  } cases[] = {
      {"module \"leaking\" (message 3) left objects open",
       [] {
         // Unloaded within the case, because the document manager case also creates a document and
         // would otherwise set off this module's leak instead of its own.
         void* module = plugIn("leaking", &leakingModule);
         EXPECT_EQ(bvDocManagerPtr()->newDocument(), Bvad::eOk);
         EXPECT_TRUE(bvrxDynamicLinker()->unloadModule(module));
       }},
      {"the load-notes callback left objects open",
       [this] {
         service_->SetLoadNotesCallback([] {
           leak();
           return true;
         });
         (void)service_->LoadNotes();
       }},
      {"an editor reactor left objects open",
       [&] {
         // Registered just for the one save. The reactors of the later cases are removed in the
         // same way, so that a case has one possible source for its leak.
         bvedEditor()->addReactor(&editorReactor);
         (void)bvDocManagerPtr()->saveDocumentAs(current(), folder_.file("plan.dwg").c_str());
         bvedEditor()->removeReactor(&editorReactor);
       }},
      {"a document manager reactor left objects open",
       [&] {
         bvDocManagerPtr()->addReactor(&docReactor);
         EXPECT_EQ(bvDocManagerPtr()->newDocument(), Bvad::eOk);
         bvDocManagerPtr()->removeReactor(&docReactor);
       }},
      {"a database reactor left objects open",
       [&] {
         database()->addReactor(&databaseReactor);
         append(new BvDbLine());
         database()->removeReactor(&databaseReactor);
       }},
      {"a selection filter left objects open",
       [&] {
         ASSERT_EQ(bvDocManagerPtr()->addSSgetFilterInputContextReactor(current(), &filter),
                   Bvad::eOk);
         // A selection made at the command prompt is what brings the filter into play, so the
         // event is queued first and then run through the command loop.
         input.add(BvEdInputEvent::makeSelection({leakedId.handle()}));
         runCommandLoop();
         EXPECT_EQ(bvDocManagerPtr()->removeSSgetFilterInputContextReactor(current(), &filter),
                   Bvad::eOk);
       }},
  };
  for (const auto& c : cases) {
    leaked = nullptr;
    {
      // Takes the transcript output of the run, and ends with the block, before the checks.
      const BvTranscriptCapture quiet;
      c.run();
    }
    // Null here means that the callback was never called, and the checks below would then say
    // nothing about leaks.
    ASSERT_NE(leaked, nullptr) << c.reported;
    const std::vector<std::string> errors = takeProgrammingErrors();
    ASSERT_EQ(errors.size(), 1u) << c.reported;
    EXPECT_NE(errors[0].find(c.reported), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("BvDbLine"), std::string::npos) << "with the open-object report";
    // The host reports the object but leaves it open. It is closed here so that it doesn't stay
    // open into the next case.
    EXPECT_EQ(leaked->close(), Bvad::eOk);
  }
}

}  // namespace
