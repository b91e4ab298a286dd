// The host's access checks on resident notes: every setter needs write access, every getter
// read access.
#include <noteobject/QXNoteArrow.h>
#include <noteobject/QXNoteCloudLine.h>
#include <noteobject/QXNoteEllipse.h>
#include <noteobject/QXNoteLeader.h>
#include <noteobject/QXNoteVideo.h>
#include <noteobject/QXNoteVoice.h>

#include <bvad/BvDbDatabaseReactor.h>
#include <bvad/BvUtf8.h>

#include "BvadTestSupport.h"
#include "NoteSamples.h"

#include <functional>
#include <map>

namespace {

// Calls listed setters and getters on notes stored in a database and checks what the host reports.
// A case pairs a call with the class it is meant for; that class is also the key under which SetUp
// stored the id of the matching note. The tests open that note, run the call and collect the
// messages with errors.take(), which has to happen in every round so that one case's messages are
// not counted for the next. A case for a class without a sample note would make noteIds.at throw.
struct AccessCase {
  const char* name;
  const BvRxClass* noteClass;
  std::function<void(QXNoteBase&)> call;
};

// Wraps a call on a concrete class as one on the base class, so that all cases fit in one list.
// Note has to be named by the caller, as it cannot be deduced from a lambda. The cast result is
// dereferenced unchecked, so a case may only run on a note of its own class, which the lookup by
// noteClass provides.
template <typename Note>
AccessCase on(const char* name, std::function<void(Note&)> call) {
  return {name, Note::desc(), [call](QXNoteBase& note) { call(*Note::cast(&note)); }};
}

// The cases run one after another on the same notes, so the values of earlier cases are still
// there in later ones. Each call has to be valid, since the write test expects a modification from
// it: transformBy gets a uniform scale of 2, not a matrix it would refuse.
std::vector<AccessCase> setterCases() {
  // The lambdas capture this point by copy, because they are called long after this function has
  // returned.
  const BvGePoint3d p(1, 2, 3);
  return {
      on<QXNoteBase>("SetID", [](auto& n) { n.SetID(L"9"); }),
      on<QXNoteBase>("SetUserID", [](auto& n) { n.SetUserID(9); }),
      on<QXNoteBase>("SetTextColorIndex", [](auto& n) { n.SetTextColorIndex(9); }),
      on<QXNoteBase>("SetHatchColorIndex", [](auto& n) { n.SetHatchColorIndex(9); }),
      on<QXNoteBase>("SetTextSize", [](auto& n) { n.SetTextSize(9); }),
      on<QXNoteBase>("SetLineWeight", [](auto& n) { n.SetLineWeight(9); }),
      on<QXNoteBase>("SetDrawBackgroud", [](auto& n) { n.SetDrawBackgroud(false); }),
      on<QXNoteBase>("SetTextStyle",
                     [](auto& n) { static_cast<void>(n.SetTextStyle(BvDbObjectId::kNull)); }),
      on<QXNoteBase>("SetVersionInJson", [](auto& n) { n.SetVersionInJson(9); }),
      on<QXNoteBase>("transformBy",
                     [](auto& n) { static_cast<void>(n.transformBy(BvGeMatrix3d::scaling(2))); }),
      on<QXNoteLine>("SetStartPoint", [p](auto& n) { n.SetStartPoint(p); }),
      on<QXNoteLine>("SetEndPoint", [p](auto& n) { n.SetEndPoint(p); }),
      on<QXNoteArrow>("SetArrowSize", [](auto& n) { n.SetArrowSize(9); }),
      on<QXNoteRect>("SetPoint", [p](auto& n) { n.SetPoint(p, p); }),
      on<QXNoteRect>("SetRotation", [](auto& n) { n.SetRotation(1); }),
      on<QXNoteHandDrawLine>("SetPointList",
                             [](auto& n) { n.SetPointList(BvArray<BvGePoint3d>()); }),
      on<QXNoteHandDrawLine>("SetClosed", [](auto& n) { n.SetClosed(false); }),
      on<QXNoteText>("SetText", [](auto& n) { n.SetText(L"x"); }),
      on<QXNoteText>("SetTextPosition", [p](auto& n) { n.SetTextPosition(p); }),
      on<QXNoteText>("SetRotation", [](auto& n) { n.SetRotation(1); }),
      on<QXNoteLeader>("SetLeaderPoint", [p](auto& n) { n.SetLeaderPoint(p); }),
      on<QXNotePictrue>("AddFile", [](auto& n) { n.AddFile(L"f", L"c"); }),
      on<QXNotePictrue>("SetPosition", [p](auto& n) { n.SetPosition(p); }),
      on<QXNoteVoice>("SetSeconds", [](auto& n) { n.SetSeconds(9); }),
      on<QXNoteVideo>("AddFile", [](auto& n) { n.AddFile(L"f", L"k", L"c"); }),
      on<QXNoteVideo>("AddCoverFile", [](auto& n) { n.AddCoverFile(L"f"); }),
      on<QXNoteVideo>("AddFileSecond", [](auto& n) { n.AddFileSecond(1); }),
      on<QXNoteVideo>("SetPosition", [p](auto& n) { n.SetPosition(p); }),
  };
}

// The results are thrown away, as only the access check made during the call matters.
std::vector<AccessCase> getterCases() {
  return {
      on<QXNoteBase>("GetID", [](auto& n) { static_cast<void>(n.GetID()); }),
      on<QXNoteBase>("GetUserID", [](auto& n) { static_cast<void>(n.GetUserID()); }),
      on<QXNoteBase>("GetTextColorIndex",
                     [](auto& n) { static_cast<void>(n.GetTextColorIndex()); }),
      on<QXNoteBase>("GetHatchColorIndex",
                     [](auto& n) { static_cast<void>(n.GetHatchColorIndex()); }),
      on<QXNoteBase>("GetTextSize", [](auto& n) { static_cast<void>(n.GetTextSize()); }),
      on<QXNoteBase>("GetLineWeight", [](auto& n) { static_cast<void>(n.GetLineWeight()); }),
      on<QXNoteBase>("IsDrawBackgroud", [](auto& n) { static_cast<void>(n.IsDrawBackgroud()); }),
      on<QXNoteBase>("GetTextStyle", [](auto& n) { static_cast<void>(n.GetTextStyle()); }),
      on<QXNoteBase>("GetVersionStatus", [](auto& n) { static_cast<void>(n.GetVersionStatus()); }),
      on<QXNoteLine>("GetStartPoint", [](auto& n) { static_cast<void>(n.GetStartPoint()); }),
      on<QXNoteLine>("GetEndPoint", [](auto& n) { static_cast<void>(n.GetEndPoint()); }),
      on<QXNoteArrow>("GetArrowSize", [](auto& n) { static_cast<void>(n.GetArrowSize()); }),
      on<QXNoteRect>("GetPoint",
                     [](auto& n) {
                       // GetPoint hands its result out through pointers, so it needs somewhere to
                       // write the two corners.
                       BvGePoint3d a, b;
                       n.GetPoint(&a, &b);
                     }),
      on<QXNoteRect>("GetRotation", [](auto& n) { static_cast<void>(n.GetRotation()); }),
      on<QXNoteHandDrawLine>("GetPointList", [](auto& n) { static_cast<void>(n.GetPointList()); }),
      on<QXNoteHandDrawLine>("IsClosed", [](auto& n) { static_cast<void>(n.IsClosed()); }),
      on<QXNoteText>("GetText", [](auto& n) { static_cast<void>(n.GetText()); }),
      on<QXNoteText>("GetTextPosition", [](auto& n) { static_cast<void>(n.GetTextPosition()); }),
      on<QXNoteText>("GetRotation", [](auto& n) { static_cast<void>(n.GetRotation()); }),
      on<QXNoteLeader>("GetLeaderPoint", [](auto& n) { static_cast<void>(n.GetLeaderPoint()); }),
      on<QXNotePictrue>("GetAllFile", [](auto& n) { static_cast<void>(n.GetAllFile()); }),
      on<QXNotePictrue>("GetAllComments", [](auto& n) { static_cast<void>(n.GetAllComments()); }),
      on<QXNotePictrue>("GetPosition", [](auto& n) { static_cast<void>(n.GetPosition()); }),
      on<QXNoteVoice>("GetSeconds", [](auto& n) { static_cast<void>(n.GetSeconds()); }),
      on<QXNoteVoice>("GetVoiceFile", [](auto& n) { static_cast<void>(n.GetVoiceFile()); }),
      on<QXNoteVideo>("GetAllFile", [](auto& n) { static_cast<void>(n.GetAllFile()); }),
      on<QXNoteVideo>("GetAllFileKey", [](auto& n) { static_cast<void>(n.GetAllFileKey()); }),
      on<QXNoteVideo>("GetAllCoverFile", [](auto& n) { static_cast<void>(n.GetAllCoverFile()); }),
      on<QXNoteVideo>("GetAllComments", [](auto& n) { static_cast<void>(n.GetAllComments()); }),
      on<QXNoteVideo>("GetAllFileSecond", [](auto& n) { static_cast<void>(n.GetAllFileSecond()); }),
      on<QXNoteVideo>("GetPosition", [](auto& n) { static_cast<void>(n.GetPosition()); }),
  };
}

// Counts the modifications the database reports, per object.
class ModificationCounter : public BvDbDatabaseReactor {
public:
  void objectModified(const BvDbDatabase*, const BvDbObject* object) override {
    // The first report for an object creates its entry at 0 and then counts it as 1.
    ++modified[object->objectId()];
  }
  std::map<BvDbObjectId, int> modified;
};

// One resident note of every class in model space, all closed.
class NoteWriteCheckTest : public DatabaseTest {
protected:
  void SetUp() override {
    for (std::unique_ptr<QXNoteBase>& note : makeSampleNotes()) {
      // Read before release() below empties the pointer. This is the note's runtime class, and the
      // lookups use Note::desc(), so both must yield the same descriptor for a note to be found.
      const BvRxClass* noteClass = note->isA();
      // release() ends the unique_ptr's ownership; from here on the tests reach the note through
      // its id.
      noteIds[noteClass] = append(modelSpaceOf(database), note.release());
    }
  }

  BvDbDatabase database;
  std::map<const BvRxClass*, BvDbObjectId> noteIds;
  ProgrammingErrorRecorder errors;
};

// A setter called on a note open for read must report the missing write access exactly once. Two
// messages would fail as well, for instance from a setter that checks and then calls another
// checking setter.
TEST_F(NoteWriteCheckTest, SettersOnANoteOpenForReadAreCaught) {
  for (const AccessCase& c : setterCases()) {
    SCOPED_TRACE(std::string(c.name) + " of " + bvToUtf8(c.noteClass->name()));
    BvDbObjectPointer<QXNoteBase> note(noteIds.at(c.noteClass), BvDb::kForRead);
    ASSERT_TRUE(note.isOpen());
    c.call(*note);
    const std::vector<std::string> messages = errors.take();
    // Fatal, because the next line reads the first message and the list could be empty.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("not open for write"), std::string::npos) << messages[0];
  }
}

TEST_F(NoteWriteCheckTest, SettersOnANoteOpenForWriteAreModifications) {
  // Registered only after SetUp has added the notes, so their insertion is not counted.
  ModificationCounter counter;
  database.addReactor(&counter);
  for (const AccessCase& c : setterCases()) {
    SCOPED_TRACE(std::string(c.name) + " of " + bvToUtf8(c.noteClass->name()));
    const BvDbObjectId id = noteIds.at(c.noteClass);
    // Several cases share a note, so the count is compared with its value before the call rather
    // than with 1. The [] gives 0 for a note not reported yet.
    const int before = counter.modified[id];
    {
      // The inner block makes the pointer go out of scope, and so close the note, before the count
      // is read below.
      BvDbObjectPointer<QXNoteBase> note(id, BvDb::kForWrite);
      ASSERT_TRUE(note.isOpen());
      c.call(*note);
    }
    EXPECT_TRUE(errors.take().empty());
    // Exactly one report is expected per opening, even for a call such as transformBy that may
    // change several values.
    EXPECT_EQ(counter.modified[id], before + 1);
  }
  // The counter is a local variable while the database belongs to the fixture and lives longer, so
  // it must be removed before the test returns.
  database.removeReactor(&counter);
}

// Calls each getter twice on the same object: open for read it must stay silent, closed it must
// report an error.
TEST_F(NoteWriteCheckTest, GettersOfANoteThatIsNotOpenAreCaught) {
  for (const AccessCase& c : getterCases()) {
    SCOPED_TRACE(std::string(c.name) + " of " + bvToUtf8(c.noteClass->name()));
    BvDbObjectPointer<QXNoteBase> note(noteIds.at(c.noteClass), BvDb::kForRead);
    ASSERT_TRUE(note.isOpen());
    // Kept because the smart pointer gives up the note on close(), while the object itself stays
    // in the database and can still be called.
    QXNoteBase* resident = note.get();
    c.call(*resident);
    // Taking the messages here also empties the recorder, so what is found after closing comes
    // from the second call alone.
    EXPECT_TRUE(errors.take().empty()) << "open for read";
    note.close();
    c.call(*resident);
    // Asks for at least one message, not exactly one as the setter test does.
    EXPECT_FALSE(errors.take().empty()) << "closed";
  }
}

}  // namespace
