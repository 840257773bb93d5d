/*
 * Hands a message box to the current backend and splits a style value for backends: the buttons
 * are in the low three bits, the icon in 0x70, and the default button in 0x300.
 */
#include "platform/forms/MsgBox.h"

#include "platform/forms/Backend.h"
#include "platform/runtime/LineBreak.h"

namespace forms {

int MsgBox(const std::string& text, int style) { return CurrentBackend().MessageBox(text, style); }

std::vector<int> MessageButtons(int style) {
  switch (style & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    // Styles 0, 6 and 7 give only OK.
    default: return {vbOK};
  }
}

int MessageIcon(int style) { return style & 0x70; }

int MessageDefault(int style) {
  std::vector<int> buttons = MessageButtons(style);
  // The default-button bits divided by 256 give the index: vbYesNo with vbDefaultButton3 gives
  // index 2, past the two buttons, so the answer is vbYes.
  size_t index = (style & 0x300) / vbDefaultButton2;
  return index < buttons.size() ? buttons[index] : buttons.front();
}

std::vector<std::string> MessageLines(const std::string& text) {
  // Starts with one empty line, so empty text gives one empty line and a trailing break gives a
  // trailing empty line.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size();) {
    // A break found at i is skipped whole and starts a new line.
    if (const size_t lineBreak = rt::LineBreakAt(text, i); lineBreak > 0) {
      i += lineBreak;
      lines.emplace_back();
    } else {
      lines.back() += text[i++];
    }
  }
  return lines;
}

}  // namespace forms
