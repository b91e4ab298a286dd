// Preparing the note environment of the working drawing: linetypes, text style, layer, and what
// is reported when a table cannot be opened.
#include "FrameTestSupport.h"
#include "NoteEnvironmentMessages.h"

#include <drawing/NoteEnvironment.h>
#include <drawing/NoteResourceNames.h>

#include <bvad/BvDbLayerTable.h>
#include <bvad/BvDbLinetypeTable.h>
#include <bvad/BvDbTextStyleTable.h>
#include <bvad/BvTranscript.h>

namespace {

class NoteEnvironmentTest : public WorkingDrawingTest {
protected:
  // Each call has its own capture, so the text returned belongs to that one preparation and not to
  // earlier ones.
  static std::string initialise() {
    const BvTranscriptCapture transcript;
    InitNoteEnvironment();
    return transcript.text();
  }

  // Counts every linetype in the drawing, not just those for notes. Tests compare the count before
  // and after, so the number itself does not matter.
  int linetypeCount() {
    BvDbObjectPointer<BvDbLinetypeTable> table(database().linetypeTableId(), BvDb::kForRead);
    std::unique_ptr<BvDbSymbolTableIterator> records;
    EXPECT_EQ(table->newIterator(records), Bvad::eOk);
    int count = 0;
    for (; !records->done(); records->step())
      ++count;
    return count;
  }
};

TEST_F(NoteEnvironmentTest, NewDrawingGetsLinetypesStyleAndLayer) {
  const std::string transcript = initialise();
  // rfind with position 0 can match only at the start, which makes this a prefix test. Together
  // with the suffix test below it leaves the text in between open.
  EXPECT_EQ(transcript.rfind(kInitialising + kCreatingStyle, 0), 0u) << transcript;
  EXPECT_TRUE(transcript.ends_with(kCreatingLayer + kReady)) << transcript;
  {
    BvDbObjectPointer<BvDbLinetypeTable> linetypes(database().linetypeTableId(), BvDb::kForRead);
    for (const wchar_t* name : kNoteLinetypeNames)
      EXPECT_TRUE(linetypes->has(name));
  }
  EXPECT_FALSE(FindNoteLayer(database()).isNull());
  EXPECT_FALSE(GetNoteTextStyle().isNull());
}

TEST_F(NoteEnvironmentTest, SecondPreparationAddsNothing) {
  initialise();
  // Count and ids are taken between the two preparations. Equal values afterwards mean that
  // records were reused, not added again or replaced.
  const int linetypes = linetypeCount();
  const BvDbObjectId layerId = FindNoteLayer(database());
  const BvDbObjectId styleId = GetNoteTextStyle();

  const std::string transcript = initialise();
  // The second run finds the style in place and reports adjusting it where the first reported
  // creating it.
  EXPECT_EQ(transcript.rfind(kInitialising + kAdjustingStyle, 0), 0u) << transcript;
  EXPECT_EQ(transcript.find(kCreatingStyle), std::string::npos) << transcript;
  EXPECT_EQ(linetypeCount(), linetypes);
  EXPECT_EQ(FindNoteLayer(database()), layerId);
  EXPECT_EQ(GetNoteTextStyle(), styleId);
}

TEST_F(NoteEnvironmentTest, LockedNoteLayerStaysLocked) {
  initialise();
  const BvDbObjectId layerId = FindNoteLayer(database());
  // Locked between two preparations: the second must find the same layer and leave its lock alone.
  SetLayerLocked(layerId, true);
  initialise();
  EXPECT_EQ(FindNoteLayer(database()), layerId);
  EXPECT_TRUE(IsLayerLocked(layerId));
}

TEST_F(NoteEnvironmentTest, TablesThatCannotBeOpenedAreReportedAndSkipped) {
  {
    // A reader elsewhere keeps both tables from opening for write.
    BvDbObjectPointer<BvDbTextStyleTable> styles(database().textStyleTableId(), BvDb::kForRead);
    BvDbObjectPointer<BvDbLayerTable> layers(database().layerTableId(), BvDb::kForRead);
    // Each table that cannot be opened costs one line, text styles before layers, and the closing
    // line is still printed because the preparation carries on past both.
    EXPECT_EQ(initialise(), kInitialising + "\n문자 스타일 시트를 열지 못했습니다." +
                                "\n도면층 스타일 시트를 열지 못했습니다." + kReady);
    // Asked while the reader still holds the table: the style cannot be created on demand either,
    // so the id is null.
    EXPECT_TRUE(GetNoteTextStyle().isNull());
  }
  // The readers are gone, but looking up the layer does not create it, so the layer skipped above
  // is still absent.
  EXPECT_TRUE(FindNoteLayer(database()).isNull());
  {
    // Only the layer table is held this time. The style must be created all the same, which shows
    // that the two steps do not depend on each other.
    BvDbObjectPointer<BvDbLayerTable> layers(database().layerTableId(), BvDb::kForRead);
    const std::string transcript = initialise();
    EXPECT_NE(transcript.find(kCreatingStyle), std::string::npos) << transcript;
    EXPECT_TRUE(transcript.ends_with("\n도면층 스타일 시트를 열지 못했습니다." + kReady))
        << transcript;
  }
}

TEST_F(NoteEnvironmentTest, NoteTextStyleIsCreatedOnDemand) {
  // Declared outside the block so that the id outlives the first capture and can be compared with
  // the second call.
  BvDbObjectId styleId;
  {
    const BvTranscriptCapture transcript;
    styleId = GetNoteTextStyle();
    EXPECT_EQ(transcript.text(), kCreatingStyle);
  }
  ASSERT_FALSE(styleId.isNull());
  // A fresh capture starts empty, so the final check covers the second call alone: finding an
  // existing style prints nothing.
  const BvTranscriptCapture transcript;
  EXPECT_EQ(GetNoteTextStyle(), styleId);
  EXPECT_EQ(transcript.text(), "");
}

TEST(NoteEnvironmentWithoutDrawingTest, DoesNothing) {
  // This test uses no drawing fixture. The assertion makes sure that no earlier test left a
  // working drawing behind, without which the checks below would prove nothing.
  ASSERT_EQ(bvdbHostApplicationServices()->workingDatabase(), nullptr);
  const BvTranscriptCapture transcript;
  InitNoteEnvironment();
  EXPECT_TRUE(GetNoteTextStyle().isNull());
  EXPECT_EQ(transcript.text(), "");
}

}  // namespace
