// The dialog that asks which kind of object a mixed selection keeps: its three templates and
// what Return gives.
#include "FrameTestSupport.h"
#include "ScriptedDialogs.h"

#include <dialogs/DlgSeletEnt.h>
#include <frame/ModuleGlobals.h>
#include <host/ModuleResourceScope.h>

#include <bvad/BvTranscript.h>
#include <bvad/BvUiResource.h>

namespace {

// Fixes the layout and texts of three resource templates and the answer the dialog gives to
// Return. The template test reads the resources by id and opens no dialog; the other runs the
// dialog with one scripted key and checks the result and which template was used. The two are
// linked by the default-button style, which the first test requires on the entities button and
// rules out on the notes button.
const wchar_t kEnglishQuestion[] =
    L"The selected object contains annotations and entities, which of the following do you "
    L"want to perform for this operation:";

TEST(SelectEntityDialogTemplatesTest, OneQuestionOverTwoButtonsInThreeTemplates) {
  const struct {
    UINT id;
    BvUiLanguage language;
    // The template marked Korean is expected to carry the same English texts as the English one,
    // so translating it means changing this table too.
    const wchar_t* question;
    const wchar_t* entitiesOnly;
    const wchar_t* notesOnly;
    // Values are x, y, width and height. The first button at 127 with width 70 ends at 197,
    // leaving 6 units before the second at 203; the narrower Chinese pair keeps the same gap, 167
    // + 50 = 217 before 223.
    BvUiDialogRect entitiesPlace;
    BvUiDialogRect notesPlace;
  } expected[] = {
      {1012,
       BvUiLanguage::Korean,
       kEnglishQuestion,
       L"Select entities only",
       L"Select annotations only",
       {127, 42, 70, 14},
       {203, 42, 90, 14}},
      {1011,
       BvUiLanguage::English,
       kEnglishQuestion,
       L"Select entities only",
       L"Select annotations only",
       {127, 42, 70, 14},
       {203, 42, 90, 14}},
      {1007,
       BvUiLanguage::Chinese,
       L"已选对象中包含批注和实体，本次操作您希望执行以下哪一种：",
       L"仅选择实体",
       L"仅选择批注",
       {167, 42, 50, 14},
       {223, 42, 50, 14}},
  };
  const auto samePlace = [](const BvUiDialogRect& a, const BvUiDialogRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  };
  for (const auto& language : expected) {
    const std::optional<BvUiDialogTemplate> found =
        bvuiFindDialogTemplate(ModuleResourceHandle(), language.id);
    // Fatal, because the optional is dereferenced in the checks that follow.
    ASSERT_TRUE(found) << language.id;
    EXPECT_EQ(found->language, language.language);
    EXPECT_EQ(found->caption, L"");
    EXPECT_EQ(found->rect.width, 306);
    EXPECT_EQ(found->rect.height, 63);
    EXPECT_EQ(found->fontFace, L"MS Shell Dlg");
    EXPECT_EQ(found->fontPoints, 8);
    // The items are then read by index, so their count must hold first and their order is part of
    // what is tested.
    ASSERT_EQ(found->items.size(), 3u);
    EXPECT_EQ(found->items[0].text, language.question);
    EXPECT_TRUE(samePlace(found->items[0].rect, {7, 10, 291, 19}));
    EXPECT_EQ(found->items[1].id, 1010);
    EXPECT_EQ(found->items[1].text, language.entitiesOnly);
    // Return activates the default button, so this bit decides which choice a user gets by just
    // pressing the key.
    EXPECT_NE(found->items[1].style & BvUiItemStyle::DefaultButton, 0u);
    EXPECT_TRUE(samePlace(found->items[1].rect, language.entitiesPlace)) << language.id;
    EXPECT_EQ(found->items[2].id, 1009);
    EXPECT_EQ(found->items[2].text, language.notesOnly);
    EXPECT_EQ(found->items[2].style & BvUiItemStyle::DefaultButton, 0u);
    EXPECT_TRUE(samePlace(found->items[2].rect, language.notesPlace)) << language.id;
  }
}

TEST(SelectEntityDialogTest, ReturnChoosesEntitiesOnly) {
  const BvTranscriptCapture transcript;
  const ScriptedDialogs dialogs({"key return"});
  // The resource scope is opened before the dialog is constructed and lasts through DoModal, which
  // needs the module's templates.
  const ModuleResourceScope moduleResources;
  DlgSeletEnt dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), DlgSeletEnt::kEntitiesOnly);
  EXPECT_NE(transcript.text().find("[dialog 1012]"), std::string::npos) << transcript.text();
}

}  // namespace
