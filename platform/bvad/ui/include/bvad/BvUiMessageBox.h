// Message boxes of the host, callable from any thread.
#pragma once

#include <bvad/BvString.h>
#include <bvad/BvUiTypes.h>

enum class BvUiMessageButtons { Ok, OkCancel, YesNo };

// Shows a message box on the user-interface thread while the caller waits and answers IDOK or
// IDCANCEL (IDYES or IDNO for a Yes/No box, whose Escape is No). With an automation source
// installed (headless mode) the box is printed and answered by the source; otherwise a real box is
// shown, owned by owner (the main frame when null).
[[nodiscard]] int bvuiMessageBox(HWND owner, const BvString& text, const BvString& title,
                                 BvUiMessageButtons buttons);

// A box with OK and a check box labelled checkLabel (unchecked at first), without a title;
// answers whether the box was checked when it closed. An automation source answers
// OkChecked to check it; any other answer leaves it unchecked. The transcript line
// "[message] TEXT [LABEL: checked|unchecked]" follows the answer.
[[nodiscard]] bool bvuiMessageBoxWithCheck(HWND owner, const BvString& text,
                                           const BvString& checkLabel);
