#pragma once
// The editable text of a text box or an editable combo box, with its caret
// and selection, as the user's typing changes it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/forms/Control.h"

namespace forms {

// What a field takes of the user's typing and pasting: at most max
// characters (0: no limit), each counted as width gives it (null: one).
struct Limit {
  int max = 0;
  CharWidth width = nullptr;

  size_t Of(std::string_view text) const;
  // The longest start of text that fits beside what the field keeps.
  std::string_view Fitting(std::string_view text, std::string_view kept) const;
};

class EditText {
 public:
  const std::string& Text() const { return text_; }
  // Code's assignment: the caret goes to the start.
  void Assign(const std::string& text);

  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelStart(int start);
  void SetSelLength(int length);
  std::string SelText() const;
  void SelectAll();

  // Each answers whether the text changed. Typing replaces the selection,
  // but not beyond the limit.
  bool Type(const std::string& characters, const Limit& limit);
  bool Backspace();
  bool Delete();
  // Replaces the selection whatever its length (code's SelText).
  bool ReplaceSelection(const std::string& characters);

  // A key without a character, as any text field takes it: the arrows and
  // Home and End move the caret (with Shift they select, with Ctrl the
  // arrows go by word), Delete deletes, Ctrl+A selects all, Ctrl+C,
  // Ctrl+X and Ctrl+V (and Ctrl+Insert, Shift+Delete, Shift+Insert) copy,
  // cut and paste through the clipboard. Nothing changes the text unless
  // mayChange; a paste keeps what fits the limit, a one-line field takes
  // the clipboard's first line, a multi-line one its line breaks as CR LF.
  // Answers whether the text changed. Here and in Backspace and Delete a
  // CR LF counts as one character: the caret never stands inside one.
  bool Key(int16_t keyCode, int16_t shift, bool mayChange, const Limit& limit, bool multiLine);
  // Selects the word at the caret (a double click).
  void SelectWord();
  // A typed character: Backspace, Enter (a line break when multiLine) or a
  // character to insert. Answers whether the text changed.
  bool Character(int16_t keyAscii, const Limit& limit, bool multiLine);

 private:
  // The caret, at the end of the selection that moves with Shift.
  int Caret() const { return caretAtStart_ ? selStart_ : selStart_ + selLength_; }
  // Moves the caret; with extend the selection runs from its other end.
  void MoveCaret(int to, bool extend);
  int WordLeft(int from) const;
  int WordRight(int from) const;
  // Whether a CR LF ends just before position, or starts at it.
  bool BreakBefore(int position) const;
  bool BreakAt(int position) const;
  bool Paste(const Limit& limit, bool multiLine);
  // The text without the selection: what typing keeps.
  std::string Kept() const;

  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  bool caretAtStart_ = false;
};

}  // namespace forms
