// Shared helpers of the load and save tests: a titled working drawing with notes in model
// space and a layout, its data file, and answers for message boxes.
#pragma once

#include "MessageAnswers.h"
#include "StoreTestSupport.h"

#include <store/NoteStore.h>
#include <store/load/NoteLoad.h>
#include <store/save/NoteSave.h>

#include <noteobject/QXNoteBase.h>

#include <bvad/BvDbDatabase.h>

#include <json/value.h>

#include <deque>
#include <memory>
#include <string>

// A drawing saved as "plan.dwg" in the test's folder and made the working database.
class NoteDrawingTest : public StoreTest {
protected:
  void SetUp() override;
  void TearDown() override;

  BvDbObjectId modelSpace() const;
  BvDbObjectId layoutSpace() const;  // the block record of "Layout1"

  // Appends note to block with the ID text id; the note is closed afterwards.
  BvDbObjectId addNote(BvDbObjectId block, const wchar_t* id, std::unique_ptr<QXNoteBase> note);

  // The data file of the drawing and the JSON document it holds.
  std::string dataFile() const;
  Json::Value dataDocument() const;
  void writeDataDocument(const std::string& jsonText) const;

  // The records of the drawing's notes, in collection order.
  std::vector<NoteRecord> drawingRecords() const;

  std::unique_ptr<BvDbDatabase> database_;
  std::string drawingPath_;
  NoteStore store_;
};

Json::Value ParseJson(const std::string& text);
