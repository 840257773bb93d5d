/*
 * Edits the text of a text field: a string with a selection start, a length and which end holds
 * the caret, changed by code's assignments and by the user's keys and characters. Every edit ends
 * in ReplaceSelection, which puts the caret after what it inserted, and the limit decides how much
 * typed or pasted text fits beside what the field keeps.
 */
#include "platform/forms/EditText.h"

#include <algorithm>

#include "platform/forms/Backend.h"
#include "platform/forms/Keys.h"
#include "platform/runtime/LineBreak.h"

namespace forms {

size_t Limit::Of(std::string_view text) const {
  // With no width function each char counts one, so the length is the byte count.
  if (!width) return text.size();
  size_t length = 0;
  for (char c : text) length += static_cast<size_t>(width(c));
  return length;
}

std::string_view Limit::Fitting(std::string_view text, std::string_view kept) const {
  // A max of 0 or below means no limit: everything fits.
  if (max <= 0) return text;
  size_t used = Of(kept);
  size_t end = 0;
  // Adds one character at a time and stops at the first that would pass max: with max 5, kept
  // "abc" and text "defg", used reaches 6 at "f", so "de" fits.
  for (; end < text.size(); ++end) {
    used += Of(text.substr(end, 1));
    if (used > static_cast<size_t>(max)) break;
  }
  return text.substr(0, end);
}

void EditText::Assign(const std::string& text) {
  text_ = text;
  selStart_ = 0;
  selLength_ = 0;
  caretAtStart_ = false;
}

void EditText::SetSelStart(int start) {
  selStart_ = std::clamp(start, 0, static_cast<int>(text_.size()));
  selLength_ = 0;
  caretAtStart_ = false;
}

void EditText::SetSelLength(int length) {
  // The length may reach only to the end of the text, e.g. start 3 in a 5-character text allows at
  // most 2.
  selLength_ = std::clamp(length, 0, static_cast<int>(text_.size()) - selStart_);
  caretAtStart_ = false;
}

std::string EditText::SelText() const { return text_.substr(selStart_, selLength_); }

void EditText::SelectAll() {
  selStart_ = 0;
  selLength_ = static_cast<int>(text_.size());
  caretAtStart_ = false;
}

namespace {

// Letter key codes run in order from vbKeyA, so C, V and X are offsets from it.
constexpr int16_t keyC = vbKeyA + ('C' - 'A');
constexpr int16_t keyV = vbKeyA + ('V' - 'A');
constexpr int16_t keyX = vbKeyA + ('X' - 'A');

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A line break of a multi-line box is CR LF, as Enter types it; a paste
// brings the line breaks of the program it came from, a lone LF or CR.
std::string withCrLf(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // The length of the break starting at i is stepped over, and each break found is written as
    // one CR LF.
    const size_t lineBreak = rt::LineBreakAt(text, i);
    if (lineBreak == 0) {
      result += text[i++];
      continue;
    }
    result += "\r\n";
    i += lineBreak;
  }
  return result;
}

}  // namespace

// A CR LF is one line break: the caret steps over it whole and never stands
// between its two characters.
bool EditText::BreakBefore(int position) const {
  return position >= 2 && text_.compare(static_cast<size_t>(position) - 2, 2, "\r\n") == 0;
}

bool EditText::BreakAt(int position) const {
  return position >= 0 && text_.compare(static_cast<size_t>(position), 2, "\r\n") == 0;
}

void EditText::MoveCaret(int to, bool extend) {
  to = std::clamp(to, 0, static_cast<int>(text_.size()));
  if (!extend) return SetSelStart(to);
  // The anchor is the selection end away from the caret: with 2..5 selected, the caret at 5 and a
  // move to 1, the selection becomes start 1, length 1, with the caret at its start.
  int anchor = caretAtStart_ ? selStart_ + selLength_ : selStart_;
  selStart_ = std::min(anchor, to);
  selLength_ = std::abs(to - anchor);
  caretAtStart_ = to < anchor;
}

// The start of the word before the caret, over the blanks before it.
int EditText::WordLeft(int from) const {
  while (from > 0 && blank(text_[from - 1])) --from;
  while (from > 0 && !blank(text_[from - 1])) --from;
  return from;
}

// The start of the next word: over the rest of this word and the blanks.
int EditText::WordRight(int from) const {
  int size = static_cast<int>(text_.size());
  while (from < size && !blank(text_[from])) ++from;
  while (from < size && blank(text_[from])) ++from;
  return from;
}

void EditText::SelectWord() {
  int start = Caret();
  int end = start;
  int size = static_cast<int>(text_.size());
  while (start > 0 && !blank(text_[start - 1])) --start;
  while (end < size && !blank(text_[end])) ++end;
  selStart_ = start;
  selLength_ = end - start;
  caretAtStart_ = false;
}

std::string EditText::Kept() const { return std::string(text_).erase(selStart_, selLength_); }

bool EditText::Paste(const Limit& limit, bool multiLine) {
  std::string pasted = CurrentBackend().ClipboardText();
  // A one-line field keeps the clipboard text only up to its first line break.
  pasted = multiLine ? withCrLf(pasted) : pasted.substr(0, rt::FindLineBreak(pasted));
  std::string_view fitting = limit.Fitting(pasted, Kept());
  // A line break that does not fit whole is left out whole.
  if (!fitting.empty() && fitting.back() == '\r' && fitting.size() < pasted.size()) fitting.remove_suffix(1);
  return ReplaceSelection(std::string(fitting));
}

bool EditText::ReplaceSelection(const std::string& characters) {
  if (selLength_ == 0 && characters.empty()) return false;
  text_.replace(selStart_, selLength_, characters);
  selStart_ += static_cast<int>(characters.size());
  selLength_ = 0;
  caretAtStart_ = false;
  return true;
}

bool EditText::Type(const std::string& characters, const Limit& limit) {
  // Typing is all or nothing: if any character would pass the limit none is inserted, unlike a
  // paste, which keeps what fits.
  if (limit.Fitting(characters, Kept()).size() < characters.size()) return false;
  return ReplaceSelection(characters);
}

bool EditText::Backspace() {
  if (selLength_ == 0) {
    if (selStart_ == 0) return false;
    selLength_ = BreakBefore(selStart_) ? 2 : 1;
    selStart_ -= selLength_;
  }
  return ReplaceSelection("");
}

bool EditText::Delete() {
  if (selLength_ == 0) {
    if (selStart_ >= static_cast<int>(text_.size())) return false;
    selLength_ = BreakAt(selStart_) ? 2 : 1;
  }
  return ReplaceSelection("");
}

bool EditText::Key(int16_t keyCode, int16_t shift, bool mayChange, const Limit& limit, bool multiLine) {
  bool extend = shift & vbShiftMask;
  bool ctrl = shift & vbCtrlMask;
  if (shift & vbAltMask) return false;
  int caret = Caret();
  switch (keyCode) {
    case vbKeyLeft:
      // The comma operator moves the caret and then answers false: moving never changes the text.
      if (ctrl) return MoveCaret(WordLeft(caret), extend), false;
      // Without Shift a selection collapses to its start instead of moving; otherwise the caret
      // steps one back, two over a CR LF.
      return MoveCaret(!extend && selLength_ > 0 ? selStart_ : caret - (BreakBefore(caret) ? 2 : 1), extend), false;
    case vbKeyRight:
      if (ctrl) return MoveCaret(WordRight(caret), extend), false;
      return MoveCaret(!extend && selLength_ > 0 ? selStart_ + selLength_ : caret + (BreakAt(caret) ? 2 : 1), extend),
             false;
    case vbKeyHome: return MoveCaret(0, extend), false;
    case vbKeyEnd: return MoveCaret(static_cast<int>(text_.size()), extend), false;
    case vbKeyA:
      if (ctrl && !extend) SelectAll();
      return false;
    case keyC:
    case keyX:
    case vbKeyInsert:
    case vbKeyDelete: {
      // Each modifier set is tested exactly, so Ctrl+Shift+C does nothing, and a copy or cut with
      // nothing selected leaves the clipboard as it is.
      bool copy = (keyCode == keyC && ctrl && !extend) || (keyCode == vbKeyInsert && ctrl && !extend);
      bool cut = (keyCode == keyX && ctrl && !extend) || (keyCode == vbKeyDelete && extend && !ctrl);
      bool paste = keyCode == vbKeyInsert && extend && !ctrl;
      if ((copy || cut) && selLength_ > 0) CurrentBackend().SetClipboardText(SelText());
      // A cut copies to the clipboard even in a field that may not change, but removes nothing
      // there.
      if (cut) return mayChange && ReplaceSelection("");
      if (paste) return mayChange && Paste(limit, multiLine);
      return keyCode == vbKeyDelete && shift == 0 && mayChange && Delete();
    }
    case keyV: return ctrl && !extend && mayChange && Paste(limit, multiLine);
    default: return false;
  }
}

bool EditText::Character(int16_t keyAscii, const Limit& limit, bool multiLine) {
  if (keyAscii == vbKeyBack) return Backspace();
  if (keyAscii == vbKeyReturn) return multiLine && Type("\r\n", limit);
  if (keyAscii < 32) return false;
  return Type(std::string(1, static_cast<char>(keyAscii)), limit);
}

}  // namespace forms
