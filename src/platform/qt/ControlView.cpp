/*
 * Holds the part of a control's view that every kind shares. Sync copies the control's place,
 * size, visibility, enabled state, font and back colour into the widget, then calls the kind's
 * SyncKind with the widget's signals blocked. Mouse turns a left-button press and release over the
 * widget into a Click or SecondClick, delivered through the sink. Each property is written only
 * when it differs from what the widget shows or from what was last applied, so a repeated Sync
 * leaves the widget alone. MakeControlView picks the kind's view by the control's dynamic type.
 */
#include "platform/qt/ControlView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <stdexcept>

#include "platform/forms/Forms.h"
#include "platform/forms/UserInput.h"
#include "platform/qt/ControlKinds.h"
#include "platform/qt/Fonts.h"

namespace qtui {

ControlView::ControlView(forms::Control& control, QWidget* widget, InputSink& sink)
    : control_(control), widget_(widget), sink_(sink) {
  // The runtime decides where the focus goes, so the widget never takes the focus on its own.
  widget->setFocusPolicy(Qt::NoFocus);
  widget->setAcceptDrops(false);
}

// Cutting the kept connection first means no signal of the widget can reach this view once the
// view is gone.
ControlView::~ControlView() { QObject::disconnect(connection_); }

void ControlView::Quietly(const std::function<void()>& change) {
  QSignalBlocker block(widget_.data());
  change();
}

void ControlView::Sync(bool focused) {
  QWidget* widget = widget_;
  // QPointer reads null once the widget has been deleted, and Sync then does nothing.
  if (!widget) return;
  const forms::Control& c = control_;
  QRect rect(Pixels(c.Left()), Pixels(c.Top()), Pixels(c.Width()), Pixels(c.Height()));
  if (widget->geometry() != rect) widget->setGeometry(rect);
  // isHidden equal to Visible means the widget shows the opposite of the control.
  if (widget->isHidden() == c.Visible()) widget->setVisible(c.Visible());
  if (widget->testAttribute(Qt::WA_Disabled) == c.Enabled()) widget->setEnabled(c.Enabled());
  FontRequest font{c.FontName(), c.FontSize(), c.FontBold()};
  // font_ starts with size -1, so the first Sync sets a font.
  if (!(font == font_)) {
    font_ = font;
    widget->setFont(ScreenFont(font.name, font.size, font.bold));
  }
  // backColor_ starts at -1, so the first Sync applies any other colour.
  if (c.BackColor() != backColor_) {
    backColor_ = c.BackColor();
    // The palette starts from the parent's, so the default colour brings back the inherited look.
    QPalette palette = widget->parentWidget() ? widget->parentWidget()->palette() : QApplication::palette();
    if (backColor_ != forms::kDefaultColor) {
      // Red is taken from the low byte, green from the next, and blue from the one above: 0x0000FF
      // is red and 0xFF0000 is blue.
      QColor color(backColor_ & 0xFF, (backColor_ >> 8) & 0xFF, (backColor_ >> 16) & 0xFF);
      for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
        palette.setColor(role, color);
      }
    }
    widget->setPalette(palette);
    // The background is filled only when the control has a colour of its own.
    widget->setAutoFillBackground(backColor_ != forms::kDefaultColor);
  }
  Quietly([&] { SyncKind(focused); });
}

bool ControlView::Mouse(QMouseEvent& event, QWidget* target) {
  // Events of other buttons are marked used up, so the widget never sees them.
  if (event.button() != Qt::LeftButton) return true;
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      pressed_ = true;
      doubled_ = false;
      Pressed(true);
      return true;
    // The press of a double click marks the gesture as doubled, so its release delivers
    // SecondClick instead of Click.
    case QEvent::MouseButtonDblClick:
      pressed_ = true;
      doubled_ = true;
      return true;
    case QEvent::MouseButtonRelease: {
      // A release with no press that this view saw does nothing.
      if (!pressed_) return true;
      pressed_ = false;
      Pressed(false);
      // Releasing outside the widget cancels the click. The pressed look was already undone above.
      if (!target->rect().contains(event.position().toPoint())) return true;
      forms::Control& control = control_;
      bool twice = doubled_;
      // The action captures the control and a copy of the flag, not the view.
      sink_.Deliver([&control, twice] { twice ? forms::user::SecondClick(control) : forms::user::Click(control); });
      return true;
    }
    default: return true;
  }
}

std::unique_ptr<ControlView> MakeControlView(forms::Control& control, QWidget* parent, InputSink& sink) {
  // The first kind whose cast succeeds gets the control. A control of none of these kinds throws
  // logic_error, naming the control.
  if (auto* box = dynamic_cast<forms::TextBox*>(&control)) return MakeTextBoxView(*box, parent, sink);
  if (auto* combo = dynamic_cast<forms::ComboBox*>(&control)) return MakeComboBoxView(*combo, parent, sink);
  if (auto* button = dynamic_cast<forms::CommandButton*>(&control)) return MakeButtonView(*button, parent, sink);
  if (auto* check = dynamic_cast<forms::CheckBox*>(&control)) return MakeCheckBoxView(*check, parent, sink);
  if (auto* option = dynamic_cast<forms::OptionButton*>(&control)) return MakeOptionView(*option, parent, sink);
  if (auto* frame = dynamic_cast<forms::Frame*>(&control)) return MakeFrameView(*frame, parent, sink);
  if (auto* label = dynamic_cast<forms::Label*>(&control)) return MakeLabelView(*label, parent, sink);
  if (auto* picture = dynamic_cast<forms::PictureBox*>(&control)) return MakePictureView(*picture, parent, sink);
  if (auto* bar = dynamic_cast<forms::VScrollBar*>(&control)) return MakeScrollBarView(*bar, parent, sink);
  throw std::logic_error("no widget for control " + control.FullName());
}

}  // namespace qtui
