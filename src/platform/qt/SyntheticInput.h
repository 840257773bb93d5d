#pragma once
// Input made by the player of the user (tests, scenario runs), sent to a
// widget as the window system delivers it.
#include <QEvent>
#include <QPoint>

#include "platform/qt/KeyMap.h"

class QWidget;

namespace qtui {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held = Qt::NoButton);
// Press and release of the left button, at a point or in the middle.
void ClickAt(QWidget* widget, QPoint at);
void Click(QWidget* widget);
// Press and release of a key; std::logic_error when the toolkit has no key
// for it.
void SendKey(QWidget* widget, const RuntimeKey& key);

}  // namespace qtui
