// Helpers of the editor tests: scripted input, notification recorders and a fixture with a
// drawing open.
#pragma once

#include <bvad/BvApDocManager.h>
#include <bvad/BvDbBlockTable.h>
#include <bvad/BvDbDatabase.h>
#include <bvad/BvDbEntity.h>
#include <bvad/BvDbHostApplicationServices.h>
#include <bvad/BvDbOpen.h>
#include <bvad/BvEdInput.h>
#include <bvad/BvEditor.h>
#include <bvad/BvProgrammingError.h>
#include <bvad/BvTranscript.h>
#include <bvad/BvUtf8.h>

#include <FixtureDocumentLock.h>
#include <TemporaryFolder.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

// Hands over events one at a time; actions queued between them run when they are reached.
class ScriptedInput : public BvEdInputSource {
public:
  using Action = std::function<void()>;

  ScriptedInput& add(const BvEdInputEvent& event) {
    items_.emplace_back(event);
    return *this;
  }
  // A line as typed at the command line: blanks end each answer.
  ScriptedInput& typed(const wchar_t* line) { return add(BvEdInputEvent::makeCommandLine(line)); }
  ScriptedInput& point(double x, double y) { return add(BvEdInputEvent::makePoint({x, y, 0.0})); }
  ScriptedInput& mouse(BvEdInputEvent::Kind kind, double x, double y) {
    return add(BvEdInputEvent::makeMouse(kind, {x, y, 0.0}));
  }
  ScriptedInput& escape() { return add(BvEdInputEvent::makeEscape()); }
  ScriptedInput& enter() { return add(BvEdInputEvent::makeEnter()); }
  ScriptedInput& then(Action action) {
    items_.emplace_back(std::move(action));
    return *this;
  }

  std::optional<BvEdInputEvent> nextInput() override {
    while (!items_.empty()) {
      auto item = std::move(items_.front());
      items_.pop_front();
      if (auto* action = std::get_if<Action>(&item)) {
        (*action)();
        continue;
      }
      return std::get<BvEdInputEvent>(item);
    }
    return std::nullopt;
  }
  bool exhausted() const { return items_.empty(); }

private:
  std::deque<std::variant<BvEdInputEvent, Action>> items_;
};

// Writes each notification to the transcript as "[editor] NAME ARGUMENT", so that its order
// with the modules' messages can be read from one place.
class RecordingEditorReactor : public BvEditorReactor {
public:
  void beginSave(BvDbDatabase*, const wchar_t* fileName) override {
    record("beginSave " + bvToUtf8(fileName) +
           (std::filesystem::exists(bvToUtf8(fileName)) ? " (file exists)" : " (no file yet)"));
  }
  void saveComplete(BvDbDatabase*, const wchar_t* fileName) override {
    record("saveComplete " + bvToUtf8(fileName) +
           (std::filesystem::exists(bvToUtf8(fileName)) ? " (file exists)" : " (no file)"));
  }
  void saveAborted(BvDbDatabase*) override { record("saveAborted"); }
  void commandWillStart(const wchar_t* name) override {
    record("commandWillStart " + bvToUtf8(name));
  }
  void commandEnded(const wchar_t* name) override { record("commandEnded " + bvToUtf8(name)); }
  void commandCancelled(const wchar_t* name) override {
    record("commandCancelled " + bvToUtf8(name));
  }
  void commandFailed(const wchar_t* name) override { record("commandFailed " + bvToUtf8(name)); }
  void pickfirstModified() override { record("pickfirstModified"); }
  void beginDocClose(BvDbDatabase* database) override {
    record(std::string("beginDocClose") +
           (database == bvdbHostApplicationServices()->workingDatabase() ? " (working)" : ""));
  }

private:
  static void record(const std::string& text) { bvTranscriptLine("[editor] " + text); }
};

class RecordingDocReactor : public BvApDocManagerReactor {
public:
  void documentCreateStarted(BvApDocument*) override { record("documentCreateStarted"); }
  void documentCreated(BvApDocument* document) override {
    record(std::string("documentCreated") + (document->database() != nullptr ? " (database)" : ""));
  }
  void documentToBeDestroyed(BvApDocument*) override { record("documentToBeDestroyed"); }
  void documentDestroyed(const wchar_t*) override { record("documentDestroyed"); }

private:
  static void record(const std::string& text) { bvTranscriptLine("[docs] " + text); }
};

// A new drawing is open and current, input comes from input, notifications are recorded in the
// transcript. Every test leaves no document, no object open and no programming error.
class EditorTest : public ::testing::Test {
protected:
  void SetUp() override {
    previousHandler_ = bvSetProgrammingErrorHandler(
        [this](const std::string& message) { programmingErrors_.push_back(message); });
    bvedClearInput();
    bvedSetInputSource(&input);
    {
      const BvTranscriptCapture quiet;  // the test module's message 3
      ASSERT_EQ(bvDocManagerPtr()->newDocument(), Bvad::eOk);
    }
    bvedEditor()->addReactor(&editorReactor_);
    bvDocManagerPtr()->addReactor(&docReactor_);
    capture_ = std::make_unique<BvTranscriptCapture>();
  }

  void TearDown() override {
    bvedEditor()->removeReactor(&editorReactor_);
    bvDocManagerPtr()->removeReactor(&docReactor_);
    capture_.reset();
    {
      const BvTranscriptCapture quiet;  // the test module's message 4
      while (BvApDocument* document = bvDocManagerPtr()->curDocument())
        (void)bvDocManagerPtr()->closeDocument(document);
    }
    bvedSetInputSource(nullptr);
    bvedClearInput();
    std::ostringstream report;
    bvdbReportOpenObjects(report);
    EXPECT_EQ(bvdbOpenObjectCount(), 0u) << report.str();
    EXPECT_TRUE(programmingErrors_.empty()) << programmingErrors_.front();
    bvSetProgrammingErrorHandler(previousHandler_);
  }

  // Runs the command prompt until the scripted input ends.
  void runCommandLoop() {
    bvedSetInputSource(&input);
    bvedRunCommandLoop();
    EXPECT_TRUE(input.exhausted());
  }

  std::string transcript() const { return capture_->text(); }

  // The lines of the transcript that start with one of the prefixes, in order.
  std::vector<std::string> recorded(std::initializer_list<const char*> prefixes = {
                                        "[editor]", "[docs]", "[module]"}) const {
    std::vector<std::string> lines;
    std::istringstream text(transcript());
    for (std::string line; std::getline(text, line);) {
      for (const char* prefix : prefixes)
        if (line.rfind(prefix, 0) == 0)
          lines.push_back(line);
    }
    return lines;
  }

  std::vector<std::string> takeProgrammingErrors() { return std::exchange(programmingErrors_, {}); }

  static BvDbDatabase* database() { return bvdbHostApplicationServices()->workingDatabase(); }

  // A selection event that picks these objects.
  static BvEdInputEvent picks(std::initializer_list<BvDbObjectId> ids) {
    std::vector<BvDbHandle> handles;
    for (const BvDbObjectId& id : ids)
      handles.push_back(id.handle());
    return BvEdInputEvent::makeSelection(handles);
  }

  // Appends entity to the current space and closes it.
  static BvDbObjectId append(BvDbEntity* entity) {
    const FixtureDocumentLock lock;
    BvDbObjectPointer<BvDbBlockTableRecord> space(database()->currentSpaceId(), BvDb::kForWrite);
    EXPECT_TRUE(space.isOpen());
    BvDbObjectId id;
    EXPECT_EQ(space->appendBvDbEntity(id, entity), Bvad::eOk);
    EXPECT_EQ(entity->close(), Bvad::eOk);
    return id;
  }

  // The ids of the entities of the current space that are not erased.
  static std::vector<BvDbObjectId> currentSpaceEntities() {
    std::vector<BvDbObjectId> ids;
    BvDbObjectPointer<BvDbBlockTableRecord> space(database()->currentSpaceId(), BvDb::kForRead);
    for (const BvDbObjectId& id : space->entityIds())
      if (!id.isErased())
        ids.push_back(id);
    return ids;
  }

  ScriptedInput input;

private:
  RecordingEditorReactor editorReactor_;
  RecordingDocReactor docReactor_;
  std::unique_ptr<BvTranscriptCapture> capture_;
  BvProgrammingErrorHandler previousHandler_;
  std::vector<std::string> programmingErrors_;
};
