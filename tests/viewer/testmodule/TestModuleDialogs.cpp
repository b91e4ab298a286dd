// A message box and a small dialog for the viewer's automation tests.
#include "TestModuleDialogs.h"

#include "TestModuleOutput.h"

#include <bvad/BvUiControls.h>
#include <bvad/BvUiDialog.h>
#include <bvad/BvUiMessageBox.h>
#include <bvad/BvUiResource.h>
#include <bvad/BvUtf8.h>
#include <bvad/QxGlSystem.h>

#include <thread>

namespace testmodule {
namespace {

// Shows a message box on the calling thread or on a worker thread, runs a modal dialog built from
// a template in code, and prints the answers. addDialogResources() has to come before runDialog(),
// because TextDialog finds its template by the handle and id registered there.
// runThreadMessageBox() and joinThreads() share one thread object.
constexpr UINT kDialogId = 200;
constexpr int kEditId = 1005;

// The address of a static variable serves as a handle that is unique in the process and the same
// on every call.
HINSTANCE resources() {
  static int anchor = 0;
  return reinterpret_cast<HINSTANCE>(&anchor);
}

BvUiDialogTemplate dialogTemplate() {
  using namespace BvUiItemStyle;
  BvUiDialogTemplate t;
  t.id = kDialogId;
  t.caption = L"Test dialog";
  t.rect = {0, 0, 200, 80};
  t.fontFace = L"Sans";
  t.style = BvUiDialogStyle::Caption | BvUiDialogStyle::SystemMenu;
  // Rectangles are left, top, width, height: Cancel starts at 140, is 50 wide and ends at 190,
  // inside the width of 200.
  t.items = {
      {kEditId,
       BvUiControlClass::Edit,
       {7, 7, 186, 40},
       L"",
       MultiLine | WantReturn | Border | TabStop},
      {IDOK, BvUiControlClass::Button, {80, 55, 50, 14}, L"OK", TabStop | DefaultButton},
      {IDCANCEL, BvUiControlClass::Button, {140, 55, 50, 14}, L"Cancel", TabStop},
  };
  return t;
}

class TextDialog : public CBvUiDialog {
public:
  TextDialog() : CBvUiDialog(kDialogId, nullptr, resources()) {}
  const BvString& text() const { return text_; }

protected:
  void DoDataExchange(CBvUiDataExchange* exchange) override {
    CBvUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, kEditId, edit_);
  }
  void OnOK() override {
    // Copied before the base class ends the dialog, so that text() works after DoModal() returns.
    // Cancel skips this and leaves text_ empty.
    text_ = edit_.GetWindowText();
    CBvUiDialog::OnOK();
  }

private:
  CBvUiEdit edit_;
  BvString text_;
};

}  // namespace

void addDialogResources() { bvuiRegisterResources(resources(), {dialogTemplate()}); }
void removeDialogResources() { bvuiUnregisterResources(resources()); }

void runMessageBox() {
  const int answer = bvuiMessageBox(nullptr, L"Go on?", L"Test box", BvUiMessageButtons::OkCancel);
  say("TBOX answer " + std::string(answer == IDOK ? "OK" : "Cancel"));
}

namespace {
// Must be joined before it is destroyed or assigned again: std::thread ends the process if it is
// still joinable then.
std::thread boxThread;
}  // namespace

void runThreadMessageBox() {
  // Waits for the box of an earlier run, since the assignment below needs a thread object that is
  // not joinable.
  joinThreads();
  boxThread = std::thread([] {
    const int answer =
        bvuiMessageBox(nullptr, L"From a thread", L"Thread box", BvUiMessageButtons::OkCancel);
    say("TTHREAD answer " + std::string(answer == IDOK ? "OK" : "Cancel"));
  });
  say("TTHREAD started");
}

void joinThreads() {
  // False before the first start and after a join, so repeated calls do nothing.
  if (boxThread.joinable())
    boxThread.join();
}

void runDialog() {
  TextDialog dialog;
  const int result = dialog.DoModal();
  std::string text;
  // Line breaks are written as visible escapes to keep the result on one transcript line. Going
  // byte by byte is fine in UTF-8, where no byte of a longer character equals \n or \r.
  for (const char c : bvToUtf8(dialog.text()))
    text += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
  say("TDIALOG result " + std::to_string(result) + " text \"" + text + "\"");
}

}  // namespace testmodule

namespace testmodule {

void addNotesCallbacks() {
  CQxNoteService* service = bvNoteService();
  if (service == nullptr)
    return;
  service->SetLoadNotesCallback([] {
    say("load callback");
    return true;
  });
  service->SetSaveNotesCallback([] {
    say("save callback");
    return false;
  });
}

}  // namespace testmodule
