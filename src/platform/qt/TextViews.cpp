// The views of text boxes: a one-line field, or a text area for a
// multi-line box. The program's line breaks are CR LF, the toolkit's a
// single character, so positions in a text area are translated.
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

#include "platform/forms/Forms.h"
#include "platform/forms/UserInput.h"
#include "platform/qt/ControlKinds.h"
#include "platform/qt/QtText.h"

namespace qtui {

namespace {

// What a text box does with the mouse: the press clicks (moving the focus)
// and puts the caret under the pointer; dragging selects; a double click is
// the control's DblClick.
class TextView : public ControlView {
 public:
  TextView(forms::TextBox& box, QWidget* widget, InputSink& sink) : ControlView(box, widget, sink), box_(box) {
    widget->setContextMenuPolicy(Qt::NoContextMenu);
  }

  bool Mouse(QMouseEvent& event, QWidget*) override {
    if (event.button() != Qt::LeftButton && !(event.type() == QEvent::MouseMove && event.buttons() & Qt::LeftButton))
      return true;
    forms::TextBox& box = box_;
    int at = PositionAt(event.position().toPoint());
    switch (event.type()) {
      case QEvent::MouseButtonPress:
        anchor_ = at;
        Sink().Deliver([&box, at] {
          forms::user::Click(box);
          if (box.HasFocus()) box.SetSelStart(at);
        });
        break;
      case QEvent::MouseMove: {
        int from = std::min(anchor_, at);
        int length = std::abs(at - anchor_);
        Sink().Deliver([&box, from, length] {
          if (!box.HasFocus()) return;
          box.SetSelStart(from);
          box.SetSelLength(length);
        });
        break;
      }
      case QEvent::MouseButtonDblClick: Sink().Deliver([&box] { forms::user::SecondClick(box); }); break;
      default: break;
    }
    return true;
  }

 protected:
  // The position in the box's text under a point of the input widget.
  virtual int PositionAt(QPoint point) const = 0;

  forms::TextBox& box_;

 private:
  int anchor_ = 0;
};

// The caret is drawn by inverting what lies under it, at the start of the
// character after it; a first character without room on its left (an "O",
// the letter of a one-letter field above all) would lose its first stroke
// under the caret at the start of the line. A hair space before the text
// keeps that stroke clear; it is only shown, never part of the box's text.
const QChar kLead(0x200A);

// A position in the box's text as a position in the line's, and back.
int linePosition(int position) { return position == 0 ? 0 : position + 1; }
int positionOfLine(int linePos) { return std::max(0, linePos - 1); }

class LineView : public TextView {
 public:
  LineView(forms::TextBox& box, QLineEdit* widget, InputSink& sink) : TextView(box, widget, sink), widget_(widget) {}

 private:
  int PositionAt(QPoint point) const override { return positionOfLine(widget_->cursorPositionAt(point)); }

  void SyncKind(bool focused) override {
    QString text = kLead + ToQt(box_.Text());
    if (widget_->text() != text) widget_->setText(text);
    if (widget_->isReadOnly() != box_.Locked()) widget_->setReadOnly(box_.Locked());
    static constexpr Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    Qt::Alignment alignment = alignments[std::clamp(box_.Alignment(), 0, 2)] | Qt::AlignVCenter;
    if (widget_->alignment() != alignment) widget_->setAlignment(alignment);
    if (!focused) return;
    int start = linePosition(box_.SelStart());
    if (box_.SelLength() > 0) {
      int length = linePosition(box_.SelStart() + box_.SelLength()) - start;
      if (widget_->selectionStart() != start || widget_->selectedText().size() != length)
        widget_->setSelection(start, length);
    } else if (widget_->hasSelectedText() || widget_->cursorPosition() != start) {
      widget_->setCursorPosition(start);
    }
  }

  QLineEdit* widget_;
};

// The text as the area shows it: CR LF as one line break.
QString areaText(const std::string& text) {
  QString shown = ToQt(text);
  shown.replace("\r\n", "\n");
  return shown;
}

// A position in the box's text as a position in the area's, and back.
int areaPosition(const std::string& text, int position) {
  int breaks = 0;
  for (int i = 0; i + 1 < position && i + 1 < static_cast<int>(text.size()); ++i) {
    if (text[i] == '\r' && text[i + 1] == '\n') ++breaks;
  }
  return position - breaks;
}

int boxPosition(const std::string& text, int areaPos) {
  int position = 0;
  for (int shown = 0; shown < areaPos && position < static_cast<int>(text.size()); ++shown) {
    bool pair = text[position] == '\r' && position + 1 < static_cast<int>(text.size()) && text[position + 1] == '\n';
    position += pair ? 2 : 1;
  }
  return position;
}

class AreaView : public TextView {
 public:
  AreaView(forms::TextBox& box, QPlainTextEdit* widget, InputSink& sink)
      : TextView(box, widget, sink), widget_(widget) {
    widget->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    bool horizontal = box.ScrollBars() & 1;
    bool vertical = box.ScrollBars() & 2;
    widget->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    widget->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    widget->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  }

  QWidget* FocusWidget() const override { return widget_; }
  std::vector<QWidget*> InputWidgets() const override { return {widget_->viewport()}; }

 private:
  int PositionAt(QPoint point) const override {
    return boxPosition(box_.Text(), widget_->cursorForPosition(point).position());
  }

  void SyncKind(bool focused) override {
    QString text = areaText(box_.Text());
    if (widget_->toPlainText() != text) widget_->setPlainText(text);
    if (widget_->isReadOnly() != box_.Locked()) widget_->setReadOnly(box_.Locked());
    if (!focused) return;
    int start = areaPosition(box_.Text(), box_.SelStart());
    int end = areaPosition(box_.Text(), box_.SelStart() + box_.SelLength());
    QTextCursor cursor = widget_->textCursor();
    if (cursor.anchor() == start && cursor.position() == end) return;
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    widget_->setTextCursor(cursor);
  }

  QPlainTextEdit* widget_;
};

}  // namespace

std::unique_ptr<ControlView> MakeTextBoxView(forms::TextBox& box, QWidget* parent, InputSink& sink) {
  if (box.MultiLine()) return std::make_unique<AreaView>(box, new QPlainTextEdit(parent), sink);
  return std::make_unique<LineView>(box, new QLineEdit(parent), sink);
}

}  // namespace qtui
