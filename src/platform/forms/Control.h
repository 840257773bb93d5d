#pragma once
// What every control of a window has: its name (and index in a control
// array), place and size in twips, Enabled, Visible, tab order, font, and the
// events every kind of control can raise. A control registers itself with
// its window when it is constructed; windows declare their controls as
// members, one line each.
#include <cstdint>
#include <functional>
#include <string>

namespace forms {

class Form;

struct Rect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// Options of a control's declaration, for example {.MaxLength = 5, .TabIndex = 0}.
// Designated initializers must follow the order below: it is alphabetical.
// Options that do not apply to a kind of control are ignored by it.
// A colour as the runtime numbers it: red + 256 * green + 65536 * blue.
constexpr int RGB(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
// The colour a kind of control has of its own.
inline constexpr int kDefaultColor = -1;
// How many characters one character takes where a text is stored.
using CharWidth = int (*)(char);

struct Props {
  int Alignment = 0;              // 0 left, 1 right, 2 centred
  int BackColor = kDefaultColor;  // RGB(...)
  bool Bold = false;
  int BorderStyle = 0;                 // 0 none, 1 fixed single
  bool Cancel = false;                 // command button pressed by Escape
  class Control* Container = nullptr;  // the frame or picture box holding the control
  bool Default = false;                // command button pressed by Enter
  bool Enabled = true;
  std::string FontName = {};
  double FontSize = 0;
  int LargeChange = 1;
  bool Locked = false;  // text box that cannot be typed into
  int Max = 32767;
  int MaxLength = 0;  // 0: no limit; limits typing, not code
  int Min = 0;
  bool MultiLine = false;
  int ScrollBars = 0;  // 0 none, 1 horizontal, 2 vertical, 3 both
  int SmallChange = 1;
  // Text box whose text is stored in another character set: MaxLength counts
  // each character as this gives it (null: one each).
  CharWidth StoredWidth = nullptr;
  int Style = 0;      // combo box: 0 editable, 2 drop-down list
  int TabIndex = -1;  // -1: after the controls declared before it
  bool TabStop = true;
  int Value = 0;  // check box 0/1/2, option button 0/1, scroll bar
  bool Visible = true;
  bool WordWrap = false;
};

// A caption (or a text box's first text) in a control's declaration. A class
// of its own, so that options in braces never pass for a text.
struct CaptionText {
  CaptionText() = default;
  CaptionText(const char* text) : value(text) {}
  CaptionText(std::string text) : value(std::move(text)) {}
  std::string value;
};

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  Form& Parent() const { return form_; }
  const std::string& Name() const { return name_; }
  // The index in a control array; -1 for a control outside an array.
  int Index() const { return index_; }
  // The name as the windows' code writes it: "RecordNr", "RelNrP(3)".
  std::string FullName() const;

  int Left() const { return rect_.Left; }
  int Top() const { return rect_.Top; }
  int Width() const { return rect_.Width; }
  int Height() const { return rect_.Height; }
  void SetLeft(int left) { rect_.Left = left; }
  void SetTop(int top) { rect_.Top = top; }
  void SetWidth(int width) { rect_.Width = width; }
  void SetHeight(int height) { rect_.Height = height; }
  void Move(int left, int top, int width, int height) { rect_ = {left, top, width, height}; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int tabIndex) { tabIndex_ = tabIndex; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment) { alignment_ = alignment; }
  int BackColor() const { return backColor_; }
  void SetBackColor(int color) { backColor_ = color; }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int borderStyle) { borderStyle_ = borderStyle; }
  const std::string& FontName() const { return fontName_; }
  void SetFontName(const std::string& name) { fontName_ = name; }
  double FontSize() const { return fontSize_; }
  void SetFontSize(double size) { fontSize_ = size; }
  bool FontBold() const { return fontBold_; }
  void SetFontBold(bool bold) { fontBold_ = bold; }
  // The frame or picture box the control lies in; null for the window itself.
  Control* Container() const { return container_; }

  // Visible, and enabled, together with every container around it.
  bool Shown() const;
  bool Usable() const;
  // Whether the kind of control can hold the focus at all.
  virtual bool Focusable() const { return false; }
  // Whether the focus can go to the control now: a focusable kind, shown and
  // usable, on a loaded window.
  bool CanTakeFocus() const;
  bool HasFocus() const;
  // Moves the focus here: LostFocus of the control that had it, then
  // GotFocus here. On a window not shown yet it only marks the control that
  // gets the focus when the window is shown. A control that cannot take the
  // focus (hidden, disabled) leaves it where it is.
  void SetFocus();
  // Repaints the control at once (long work shows its counters this way).
  void Refresh();

  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<void(int16_t& KeyCode, int16_t Shift)> KeyDown;
  std::function<void(int16_t& KeyAscii)> KeyPress;

 protected:
  Control(Form& form, std::string name, const Rect& rect, const Props& props);

 private:
  friend class Runtime;
  template <class>
  friend class ControlArray;
  // What the control does itself with a key that no handler swallowed (a key
  // without a character: arrows, Delete), with a character, and with a
  // user's click once the focus is on it.
  virtual void DefaultKey(int16_t keyCode, int16_t shift);
  virtual void DefaultChar(int16_t keyAscii);
  virtual void UserClick();

  Form& form_;
  std::string name_;
  int index_ = -1;
  Rect rect_;
  bool enabled_;
  bool visible_;
  int tabIndex_;
  bool tabStop_;
  int alignment_;
  int backColor_;
  int borderStyle_;
  std::string fontName_;
  double fontSize_;
  bool fontBold_;
  Control* container_;
  int order_;  // place in the window's list of controls
};

// The letter after a single "&" of a caption, upper case; 0 when none.
char AccessKey(const std::string& caption);

// How a caption set at run time reads.
enum class CaptionKind {
  // Text as it is (a name, a place, a remark line, a number): every "&"
  // shows, and none marks an access key.
  Text,
  // A caption of the window's own: "&" marks the access key, "&&" shows one "&".
  Keyed,
};

// Controls with a caption: labels, buttons, check boxes, option buttons,
// frames. The caption a control is declared with is the window's own and
// marks its access key; one set at run time is text unless the code says
// otherwise, so that an "&" in a person's data never becomes a key.
class CaptionedControl : public Control {
 public:
  // The caption as it was given, every "&" included.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption, CaptionKind kind = CaptionKind::Text) {
    caption_ = caption;
    keyed_ = kind == CaptionKind::Keyed;
  }
  // Whether "&" in the caption marks the access key.
  bool MarksAccessKey() const { return keyed_; }
  // The access key the caption marks, upper case; 0 when none.
  char AccessKey() const { return keyed_ ? forms::AccessKey(caption_) : 0; }

 protected:
  CaptionedControl(Form& form, std::string name, const Rect& rect, CaptionText caption, const Props& props)
      : Control(form, std::move(name), rect, props), caption_(std::move(caption.value)) {}

 private:
  std::string caption_;
  bool keyed_ = true;
};

}  // namespace forms
