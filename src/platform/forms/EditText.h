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

  // A key without a character: the arrows and Home and End move the caret,
  // Delete deletes when changes are allowed. Answers whether the text changed.
  bool Key(int16_t keyCode, bool mayChange);
  // A typed character: Backspace, Enter (a line break when multiLine) or a
  // character to insert. Answers whether the text changed.
  bool Character(int16_t keyAscii, int maxLength, bool multiLine);

 private:
  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
};

}  // namespace forms
