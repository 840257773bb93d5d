#pragma once
#include <string>
#include <vector>

namespace forms {

// Answer codes of a message box.
enum Answer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Styles: buttons (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel,
// 4 Yes/No, 5 Retry/Cancel) plus an icon (16 critical, 32 question,
// 48 exclamation, 64 information), plus the button that Enter presses
// (0 the first, 256 the second, 512 the third; the first where the box has
// no such button). CR, LF and CR LF break lines.
enum Style : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};

// Shows a message box without a title of its own and answers the button.
int MsgBox(const std::string& text, int style = vbOKOnly);

// What backends need to show one: the answers of the style's buttons, in
// their order on the screen; the icon (0 for none, else 16, 32, 48 or 64);
// the answer of the default button; the lines of the text.
std::vector<int> MessageButtons(int style);
int MessageIcon(int style);
int MessageDefault(int style);
std::vector<std::string> MessageLines(const std::string& text);

}  // namespace forms
