#pragma once
// The widget of one control: made at the control's place and size (twips /
// 15 = pixels), brought in step with the control after every action, and
// turning the user's mouse input on it into the shared dispatch of the
// forms runtime. Widgets never change a control on their own: typing and
// clicking go through the runtime, which then changes the control, and the
// next Sync shows the change.
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMouseEvent;

namespace forms {
class Control;
}

namespace qtui {

// Where a widget hands the user's actions: the backend runs each through the
// shared dispatch, then brings every widget in step.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void Deliver(const std::function<void()>& action) = 0;
};

// The windows' geometry is in twips; 15 of them make a pixel at 96 dpi.
inline constexpr int kTwipsPerPixel = 15;
inline int Pixels(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel))); }

class ControlView {
 public:
  virtual ~ControlView();
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  forms::Control& Control() const { return control_; }
  QWidget* Widget() const { return widget_; }
  // The widget that holds the keyboard focus when the control has it.
  virtual QWidget* FocusWidget() const { return widget_; }
  // The widgets whose mouse input is the control's; other parts of the
  // widget (the scroll bars of a text area) work on their own.
  virtual std::vector<QWidget*> InputWidgets() const { return {widget_}; }

  // Brings the widget in step with the control; focused: the control has
  // the focus of the active window (only then its selection shows).
  void Sync(bool focused);
  // A mouse event on one of the input widgets; answers whether it was used
  // up (the widget itself does not see it).
  virtual bool Mouse(QMouseEvent& event, QWidget* target);
  // Whether the wheel may work the widget itself (a scroll bar, the view of
  // a text area); a combo box would change its choice behind the runtime.
  virtual bool TakesWheel() const { return true; }

 protected:
  ControlView(forms::Control& control, QWidget* widget, InputSink& sink);
  virtual void SyncKind(bool focused) = 0;
  InputSink& Sink() const { return sink_; }
  // Runs while the widget is changed from the control, so that its signals
  // are not taken for the user's input.
  void Quietly(const std::function<void()>& change);
  // The look of a pressed button while the mouse is down on it.
  virtual void Pressed(bool down) { (void)down; }
  // Keeps the connection of a signal of the widget to the view; it is cut
  // when the view goes, before the widget itself is deleted.
  void Keep(QMetaObject::Connection connection) { connection_ = std::move(connection); }

 private:
  struct FontRequest {
    std::string name;
    double size = -1;
    bool bold = false;
    bool operator==(const FontRequest&) const = default;
  };

  forms::Control& control_;
  QPointer<QWidget> widget_;
  InputSink& sink_;
  bool pressed_ = false;
  bool doubled_ = false;
  FontRequest font_;
  int backColor_ = -1;  // the control's BackColor the widget shows
  QMetaObject::Connection connection_;
};

// The view of the control's kind, its widget a child of parent.
std::unique_ptr<ControlView> MakeControlView(forms::Control& control, QWidget* parent, InputSink& sink);

}  // namespace qtui
