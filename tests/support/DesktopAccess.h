#pragma once
// What the desktop tests look at and do on the toolkit's side:
// the widgets of a shown window, and input posted to them for the event
// loop the program waits in.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/WindowView.h"

namespace desktoptest {

inline qtui::WindowView& ViewOf(const forms::Form& form) {
  qtui::Desktop& desktop = qtui::Desktop::Current();
  desktop.SyncAll();
  qtui::WindowView* view = desktop.ViewOf(form);
  if (!view) throw std::logic_error("window " + form.Name() + " is not shown");
  return *view;
}

inline QWidget* TopOf(const forms::Form& form) { return ViewOf(form).Top(); }

inline QWidget* WidgetOf(const forms::Control& control) { return ViewOf(control.Parent()).ViewOf(control)->Widget(); }

// Runs the action once the program waits for the user again.
inline void Later(std::function<void()> action) { QTimer::singleShot(0, qApp, std::move(action)); }

// Actions posted for the event loop, as the window system delivers them.
inline void PostClick(QWidget* widget) {
  QPointF centre = QRectF(widget->rect()).center();
  QPointF global = widget->mapToGlobal(centre);
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                      Qt::NoButton, Qt::NoModifier));
}

// A click handled at once, while the program waits for the user.
inline void Click(QWidget* widget) {
  QPointF centre = QRectF(widget->rect()).center();
  QPointF global = widget->mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QCoreApplication::sendEvent(widget, &release);
}

inline void PostKey(const forms::Form& form, int key, const QString& text = {},
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = ViewOf(form).FocusTarget();
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

// The texts of the message boxes shown while it lives: the program's and
// the toolkit's own (a file dialog's question). close: each box is closed
// as soon as it shows, for a test in which none may come, so that an
// unexpected one fails the test instead of waiting for a user.
class ShownBoxes : public QObject {
 public:
  explicit ShownBoxes(bool close = false) : close_(close) { qApp->installEventFilter(this); }
  ~ShownBoxes() override { qApp->removeEventFilter(this); }
  std::vector<std::string> texts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (box) texts.push_back(box->text().toStdString());
    if (box && close_) QTimer::singleShot(0, box, [box] { box->reject(); });
    return false;
  }

 private:
  bool close_;
};

}  // namespace desktoptest
