#pragma once
// The editable text of a text box or an editable combo box, with its caret
// and selection, as the user's typing changes it.
#include <cstdint>
#include <string>

namespace forms {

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
  // but not beyond maxLength (0: no limit).
  bool Type(const std::string& characters, int maxLength);
  bool Backspace();
  bool Delete();
  // Replaces the selection whatever its length (code's SelText).
  bool ReplaceSelection(const std::string& characters);

  // A key without a character, as any text field takes it: the arrows and
  // Home and End move the caret (with Shift they select, with Ctrl the
  // arrows go by word), Delete deletes, Ctrl+A selects all, Ctrl+C,
  // Ctrl+X and Ctrl+V (and Ctrl+Insert, Shift+Delete, Shift+Insert) copy,
  // cut and paste through the clipboard. Nothing changes the text unless
  // mayChange; a paste keeps to maxLength, a one-line field takes the
  // clipboard's first line. Answers whether the text changed.
  bool Key(int16_t keyCode, int16_t shift, bool mayChange, int maxLength, bool multiLine);
  // Selects the word at the caret (a double click).
  void SelectWord();
  // A typed character: Backspace, Enter (a line break when multiLine) or a
  // character to insert. Answers whether the text changed.
  bool Character(int16_t keyAscii, int maxLength, bool multiLine);

 private:
  // The caret, at the end of the selection that moves with Shift.
  int Caret() const { return caretAtStart_ ? selStart_ : selStart_ + selLength_; }
  // Moves the caret; with extend the selection runs from its other end.
  void MoveCaret(int to, bool extend);
  int WordLeft(int from) const;
  int WordRight(int from) const;
  bool Paste(int maxLength, bool multiLine);

  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  bool caretAtStart_ = false;
};

}  // namespace forms
