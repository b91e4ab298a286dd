// The text edit dialog from the module's own resources: its templates, how it confirms and
// cancels, and the text it gives back.
#include "FrameTestSupport.h"
#include "ScriptedDialogs.h"

#include <dialogs/ModuleDialogTemplates.h>
#include <dialogs/QXUiNoteTextEditDlg.h>
#include <frame/ModuleGlobals.h>
#include <host/ModuleResourceScope.h>

#include <bvad/BvTranscript.h>
#include <bvad/BvUiFrame.h>
#include <bvad/BvUiResource.h>

#include <QImage>

namespace {

// Tests the text edit dialog at two levels: the resource templates, read without opening a dialog,
// and scripted runs that compare DoModal's result with the text the object holds afterwards.
// runDialog covers the runs that need just the final state and returns it as a DialogRun. Tests
// that look at the text while the dialog is open build the dialog themselves and reach it from a
// probe step. The runs need the module's resource scope, and one test leaves it out on purpose.
struct DialogRun {
  int result = 0;
  BvString text;
};

// The script is installed before the dialog exists, and the text is read after DoModal has
// returned, so the value comes from the object once its window has closed.
DialogRun runDialog(const BvString& initialText, std::vector<ScriptedDialogs::Step> steps) {
  const ScriptedDialogs dialogs(std::move(steps));
  const ModuleResourceScope moduleResources;
  QXUiNoteTextEditDlg dialog(initialText, bvedGetBvadFrame());
  DialogRun run;
  run.result = dialog.DoModal();
  run.text = dialog.GetText();
  EXPECT_TRUE(dialogs.finished());
  return run;
}

TEST(TextEditDialogTemplatesTest, ThreeLanguagesOfOneLayout) {
  const struct {
    UINT id;
    BvUiLanguage language;
    const wchar_t* caption;
    const wchar_t* confirm;
    const wchar_t* cancel;
  } expected[] = {{113, BvUiLanguage::Korean, L"내용 편집", L"확인", L"취소"},
                  {106, BvUiLanguage::Chinese, L"内容编辑", L"确定", L"取消"},
                  {107, BvUiLanguage::English, L"Content edit", L"Confirm", L"Cancel"}};
  for (const auto& language : expected) {
    const std::optional<BvUiDialogTemplate> found =
        bvuiFindDialogTemplate(ModuleResourceHandle(), language.id);
    ASSERT_TRUE(found) << language.id;
    EXPECT_EQ(found->language, language.language);
    EXPECT_EQ(found->caption, language.caption);
    EXPECT_EQ(found->rect.width, 311);
    EXPECT_EQ(found->rect.height, 173);
    EXPECT_EQ(found->fontFace, L"MS Shell Dlg");
    EXPECT_EQ(found->fontPoints, 8);
    // Without a sizing border the user cannot resize the dialog, unlike the picture viewer.
    EXPECT_EQ(found->style & BvUiDialogStyle::SizingBorder, 0u);
    ASSERT_EQ(found->items.size(), 3u);
    const BvUiDialogItem& edit = found->items[0];
    EXPECT_EQ(edit.id, 1005);
    EXPECT_EQ(edit.rect.x, 7);
    EXPECT_EQ(edit.rect.width, 297);
    EXPECT_EQ(edit.rect.height, 139);
    // With this style Return starts a new line in the box instead of going to a default button.
    // Without AutoHScroll, checked next, long lines wrap in a multi-line box instead of scrolling
    // sideways.
    EXPECT_NE(edit.style & BvUiItemStyle::WantReturn, 0u);
    EXPECT_EQ(edit.style & BvUiItemStyle::AutoHScroll, 0u);
    EXPECT_EQ(found->items[1].id, IDOK);
    EXPECT_EQ(found->items[1].text, language.confirm);
    // OK is deliberately tested as not being the default button, in keeping with Return belonging
    // to the text.
    EXPECT_EQ(found->items[1].style & BvUiItemStyle::DefaultButton, 0u);
    EXPECT_EQ(found->items[1].rect.x, 193);
    EXPECT_EQ(found->items[2].id, IDCANCEL);
    EXPECT_EQ(found->items[2].text, language.cancel);
    EXPECT_EQ(found->items[2].rect.x, 254);
  }
}

TEST(TextEditDialogTest, ConfirmedTextComesBackWithCrLfAndUntrimmed) {
  // The first space after "ok" separates the action from its text, so three typed spaces leave
  // two. The two escaped breaks become two CR LF pairs, and the trailing spaces survive.
  const DialogRun run = runDialog(L"old", {"ok   첫 줄 \\n\\n둘째 줄  "});
  EXPECT_EQ(run.result, IDOK);
  EXPECT_EQ(run.text, L"  첫 줄 \r\n\r\n둘째 줄  ");
}

TEST(TextEditDialogTest, EmptyBoxConfirmsTheEmptyText) {
  // Confirming an empty box must replace "old" with the empty text and still give IDOK, not count
  // as a cancel.
  const DialogRun run = runDialog(L"old", {"ok "});
  EXPECT_EQ(run.result, IDOK);
  EXPECT_EQ(run.text, L"");
}

TEST(TextEditDialogTest, ShowsTheInitialTextInTheKoreanDialog) {
  const BvTranscriptCapture transcript;
  // The steps are built before the dialog, so the probe reaches it through this pointer, which
  // must be set before DoModal runs the script.
  QXUiNoteTextEditDlg* running = nullptr;
  BvString shown;
  // The probe reads the box before anything is typed; button 1 is IDOK, so the text is confirmed
  // untouched.
  const ScriptedDialogs dialogs({[&] { shown = running->GetText(); }, "button 1"});
  const ModuleResourceScope moduleResources;
  QXUiNoteTextEditDlg dialog(L"한 줄\r\n두 줄", bvedGetBvadFrame());
  running = &dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(shown, L"한 줄\r\n두 줄");
  EXPECT_EQ(dialog.GetText(), L"한 줄\r\n두 줄");
  EXPECT_NE(transcript.text().find("[dialog 113] 내용 편집"), std::string::npos)
      << transcript.text();
}

TEST(TextEditDialogTest, ReturnInsertsALineBreakAndOnlyOkConfirms) {
  QXUiNoteTextEditDlg* running = nullptr;
  BvString afterReturn;
  const ScriptedDialogs dialogs(
      {"type 1005 ab", "key return", [&] { afterReturn = running->GetText(); }, "button 1"});
  const ModuleResourceScope moduleResources;
  QXUiNoteTextEditDlg dialog(L"", bvedGetBvadFrame());
  running = &dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_NE(afterReturn.find(L"\r\n"), BvString::npos);
  // Two letters plus CR and LF make 4 characters. The length rules out a bare LF or a second
  // break, and the dialog being open for the probe shows that Return did not confirm.
  EXPECT_EQ(afterReturn.size(), 4u);
  EXPECT_EQ(dialog.GetText(), afterReturn);
}

TEST(TextEditDialogTest, CancelEscapeAndCloseBoxKeepTheInitialText) {
  for (const char* refusal : {"cancel", "key esc", "close", "key altf4"}) {
    // Typing first gives the refusal something to discard; without it the text would be unchanged
    // whatever the dialog did.
    const DialogRun run = runDialog(L"keep me", {"type 1005 changed", refusal});
    EXPECT_EQ(run.result, IDCANCEL) << refusal;
    EXPECT_EQ(run.text, L"keep me") << refusal;
  }
}

TEST(TextEditDialogTest, WithoutTheModuleResourcesNoDialogRuns) {
  // No resource scope is opened here, so the template is not found: DoModal gives -1 and the
  // object keeps its initial text. No steps are needed as no dialog asks for one.
  const ScriptedDialogs dialogs;
  QXUiNoteTextEditDlg dialog(L"text", bvedGetBvadFrame());
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_EQ(dialog.GetText(), L"text");
}

TEST(TextEditDialogTest, Screenshot) {
  const std::string file = std::string(QXN_FRAME_TEST_OUTPUT_DIR) + "/text-edit-dialog.png";
  // A picture from an earlier run would satisfy the checks below even if this run wrote none.
  std::filesystem::remove(file);
  const DialogRun run =
      runDialog(L"", {"type 1005 도면 검토 의견:\\n1. 벽체 두께 확인\\n2. Door D-3 width 900",
                      "shot " + file, "cancel"});
  EXPECT_EQ(run.result, IDCANCEL);
  const QImage shot(QString::fromStdString(file));
  ASSERT_FALSE(shot.isNull()) << file;
  EXPECT_GT(shot.width(), 300);
}

}  // namespace
