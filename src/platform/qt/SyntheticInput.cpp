/*
 * Builds mouse and key events and sends them synchronously with QCoreApplication::sendEvent, so
 * each is handled before the call returns.
 */
#include "platform/qt/SyntheticInput.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace qtui {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  // Moves carry no button, and presses and releases are always the left button. The held argument
  // gives the buttons down after the event: left for a press, none for a release by default.
  Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &event);
}

void ClickAt(QWidget* widget, QPoint at) {
  // The press may close or delete the widget, for example a button that closes its window. The
  // QPointer is then null, and no release is sent.
  QPointer<QWidget> target = widget;
  SendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
  if (target) SendMouse(target, QEvent::MouseButtonRelease, at);
}

void Click(QWidget* widget) { ClickAt(widget, widget->rect().center()); }

void SendKey(QWidget* widget, const RuntimeKey& key) {
  QPointer<QWidget> target = widget;
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    auto event = MakeKeyEvent(type, key);
    // Checked for each event, so a key with no desktop key throws before its press is sent.
    if (!event) throw std::logic_error("no key of the desktop has code " + std::to_string(key.keyCode));
    if (target) QCoreApplication::sendEvent(target, event.get());
  }
}

}  // namespace qtui
