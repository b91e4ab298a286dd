// The host's dialog classes: a modal dialog built from a dialog resource of a module.
#pragma once

#include <bvad/BvUiAutomation.h>
#include <bvad/BvUiControls.h>
#include <bvad/BvUiTypes.h>
#include <bvad/BvUiWnd.h>

#include <cstdint>
#include <mutex>
#include <vector>

class QWidget;
class CKpUiBaseDialog;
class BvUiDialogRun;

// Passed to DoDataExchange: the direction of the exchange and the dialog whose controls it binds.
class CBvUiDataExchange {
public:
  CBvUiDataExchange(CKpUiBaseDialog& dialog, bool saveAndValidate)
      : dialog_(dialog), saveAndValidate_(saveAndValidate) {}

  // True when control contents go into the dialog's members, false when members fill controls.
  [[nodiscard]] bool saveAndValidate() const { return saveAndValidate_; }
  [[nodiscard]] CKpUiBaseDialog& dialog() const { return dialog_; }

private:
  CKpUiBaseDialog& dialog_;
  bool saveAndValidate_;
};

// Binds a control member to the dialog's control with this id for the life of the dialog window.
void DDX_Control(CBvUiDataExchange* exchange, int controlId, CBvUiWnd& control);

// A dialog is a window object: bound to its window while DoModal runs, so its caption can be read
// and set and it can be the parent of another dialog or a message box.
class CKpUiBaseDialog : public CBvUiWnd {
public:
  // With resourceInstance null, DoModal looks the template up through the current resource handle.
  CKpUiBaseDialog(UINT templateId, CBvUiWnd* parent = nullptr,
                  HINSTANCE resourceInstance = nullptr);
  ~CKpUiBaseDialog() override;

  // Runs the dialog modally: IDOK, IDCANCEL or the value given to EndDialog; -1 when the
  // template is missing, the dialog is running already or this is not the user-interface thread
  // (nothing is shown then).
  virtual int DoModal();

  // Ends the modal run with this result (at once when called during OnInitDialog).
  void EndDialog(int result);

  // The dialog's window object of the control with this id; null without such a control or window.
  [[nodiscard]] CBvUiWnd* GetDlgItem(int controlId) const;
  [[nodiscard]] UINT GetTemplateId() const { return templateId_; }

  // Runs DoDataExchange in the given direction; false without a window.
  bool UpdateData(bool saveAndValidate = true);

  // Posts a message to the dialog window from any thread; OnMessage receives it on the
  // user-interface thread. False when the window does not exist.
  bool PostMessage(UINT message, std::intptr_t wParam = 0, std::intptr_t lParam = 0);

protected:
  // The window and its controls exist; the base binds controls (UpdateData(false)).
  // True lets the host give the focus to the first tab-stop control.
  virtual bool OnInitDialog();
  virtual void DoDataExchange(CBvUiDataExchange* exchange);
  // Default: UpdateData(true), then EndDialog(IDOK).
  virtual void OnOK();
  // Default: EndDialog(IDCANCEL). Escape, the close box and Cancel come here.
  virtual void OnCancel();
  // A button was pressed: IDOK goes to OnOK, IDCANCEL to OnCancel, others are ignored.
  virtual void OnCommand(UINT controlId);
  // The close box, Alt+F4 or WM_CLOSE: default OnCancel.
  virtual void OnClose();
  // A posted message; WM_CLOSE goes to OnClose.
  virtual std::intptr_t OnMessage(UINT message, std::intptr_t wParam, std::intptr_t lParam);
  // The client area has a new size in pixels (a resizable dialog lays out its controls here).
  virtual void OnSize(int width, int height);
  // The window is about to be destroyed.
  virtual void OnDestroy() {}
  // An item of a list view became selected.
  virtual void OnListItemSelected(int /*controlId*/, int /*item*/) {}
  // A list view was double-clicked on an item, or on empty space (item -1).
  virtual void OnListItemDoubleClicked(int /*controlId*/, int /*item*/) {}
  // A resizable dialog's smallest client size in pixels, asked once after OnInitDialog; it
  // comes in as the template's size.
  virtual void OnGetMinTrackSize(int& /*width*/, int& /*height*/) {}
  // Sees Escape, Return and Alt+F4 before the focused control or the dialog does; true
  // swallows the key.
  virtual bool PreTranslateKey(BvUiKey /*key*/) { return false; }
  // A media player of the dialog has a new play state (BvUiPlayState).
  virtual void OnMediaPlayStateChange(int /*controlId*/, int /*newState*/) {}

private:
  friend class BvUiDialogRun;
  friend void DDX_Control(CBvUiDataExchange*, int, CBvUiWnd&);

  class RunBinding {
  public:
    RunBinding(CKpUiBaseDialog& dialog, BvUiDialogRun& run);
    ~RunBinding();
    RunBinding(const RunBinding&) = delete;
    RunBinding& operator=(const RunBinding&) = delete;

  private:
    CKpUiBaseDialog& dialog_;
  };

  UINT templateId_;
  CBvUiWnd* parent_;
  HINSTANCE resourceInstance_;
  BvUiDialogRun* run_ = nullptr;
  std::vector<CBvUiWnd*> boundControls_;
  std::mutex postMutex_;  // guards run_ against posting threads
};

class CKpUiDialog : public CKpUiBaseDialog {
public:
  using CKpUiBaseDialog::CKpUiBaseDialog;
};

class CBvUiDialog : public CKpUiDialog {
public:
  explicit CBvUiDialog(UINT templateId, CBvUiWnd* parent = nullptr,
                       HINSTANCE resourceInstance = nullptr)
      : CKpUiDialog(templateId, parent, resourceInstance) {}
};
