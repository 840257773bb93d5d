// The user's input on the shown windows: keys, the mouse, the close box and
// moving a window, each handed to the shared dispatch of the runtime. The
// widgets themselves never see a key, so that focus, tab order, Default and
// Cancel buttons and the key events go exactly as with every backend.
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QWindowStateChangeEvent>

#include "platform/forms/Forms.h"
#include "platform/forms/UserInput.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/KeyMap.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowView.h"

namespace qtui {

namespace {

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Close:
    case QEvent::Move:
    case QEvent::WindowStateChange:
    case QEvent::Resize: return true;
    default: return false;
  }
}

// What the window system tells of a window's place and size reaches the
// window in every case; the runtime hears of it when it takes input.
bool isWindowChange(QEvent::Type type) { return type == QEvent::Move || type == QEvent::Resize; }

bool isKey(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod;
}

}  // namespace

bool Desktop::eventFilter(QObject* watched, QEvent* event) {
  if (!isInput(event->type()) || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  auto found = byTop_.find(widget->window());
  if (found == byTop_.end() && !WindowView::IsFormWindow(widget->window())) return false;
  // Whether a window closes is for its Unload to decide: a close event left
  // accepted would have the toolkit hide the window at once, also when it is
  // held back below or refused later, and the window would be gone from the
  // screen while the program still waits in it.
  if (event->type() == QEvent::Close) event->ignore();
  if (found == byTop_.end()) {
    // A window that has closed: keys typed ahead go to the window active
    // when they are handled, as the window system hands them out.
    if (isKey(event->type())) QCoreApplication::postEvent(this, event->clone());
    return !isWindowChange(event->type());
  }
  WindowView& view = *found->second;
  // While a message box or file dialog is up, the windows below take no
  // input (the toolkit blocks the window system's; this blocks the rest).
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && !WindowView::IsFormWindow(modal) && !isWindowChange(event->type())) return true;
  if (ModalLoopEnding() && !isWindowChange(event->type())) {
    // Input waits until the code that showed the closed modal window has
    // gone on; keys then go to the window active, the mouse to its widget.
    QCoreApplication::postEvent(isKey(event->type()) ? static_cast<QObject*>(this) : watched, event->clone());
    return true;
  }
  if (widget == view.Top() && WindowEvent(view, *event)) return true;

  // The menu bar works on its own; it opens menus whose items the runtime
  // then chooses.
  for (QWidget* w = widget; w && w != view.Top(); w = w->parentWidget()) {
    if (qobject_cast<QMenuBar*>(w)) return false;
  }

  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // The toolkit's shortcuts stay out of it: the runtime has the keys
      // first, and a menu title's access key opens its menu.
      auto& key = static_cast<QKeyEvent&>(*event);
      if (OpensMenu(view, key)) return false;
      key.accept();
      return true;
    }
    case QEvent::KeyPress: return KeyPress(view, static_cast<QKeyEvent&>(*event));
    case QEvent::InputMethod: {
      // Characters composed outside the keyboard (dead keys, input methods).
      forms::Form& form = view.Form();
      QString typed = static_cast<QInputMethodEvent&>(*event).commitString();
      for (QChar c : typed) {
        if (forms::ActiveWindow() != &form) break;
        char character = FromQt(QString(c)).front();
        Deliver([&form, character] { forms::user::PressKey(form, 0, 0, character); });
      }
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      ControlView* control = view.ViewOfInput(widget);
      if (!control) return false;
      // Pressing a control the user cannot reach does nothing.
      if (!forms::user::Unreachable(control->Control()).empty()) return true;
      return control->Mouse(static_cast<QMouseEvent&>(*event), widget);
    }
    case QEvent::Wheel: {
      ControlView* control = view.ViewOfInput(widget);
      return control && !control->TakesWheel();
    }
    case QEvent::ContextMenu: return view.ViewOfInput(widget) != nullptr;
    default: return event->type() == QEvent::KeyRelease;
  }
}

// Keys typed ahead while a modal window closed, for the window active now.
bool Desktop::event(QEvent* event) {
  if (!isKey(event->type())) return QObject::event(event);
  if (ModalLoopEnding()) {
    QCoreApplication::postEvent(this, event->clone());
  } else if (QWidget* top = ActiveTop()) {
    QCoreApplication::sendEvent(byTop_.at(top)->FocusTarget(), event);
  }
  return true;
}

bool Desktop::KeyPress(WindowView& view, QKeyEvent& event) {
  forms::Form& form = view.Form();
  if (forms::ActiveWindow() != &form) return true;
  std::optional<RuntimeKey> key = TranslateKey(event);
  if (!key) return true;
  RuntimeKey pressed = *key;
  Deliver([&form, pressed] { forms::user::PressKey(form, pressed.keyCode, pressed.shift, pressed.character); });
  return true;
}

// Alt with the access key of a menu title that no control of the window
// claims.
bool Desktop::OpensMenu(const WindowView& view, const QKeyEvent& event) const {
  if (!view.MenuBar() || event.modifiers() != Qt::AltModifier) return false;
  std::optional<RuntimeKey> key = TranslateKey(event);
  if (!key || key->keyCode < forms::vbKey0 || key->keyCode > forms::vbKeyA + 25) return false;
  for (forms::Control* control : view.Form().Controls()) {
    auto* captioned = dynamic_cast<forms::CaptionedControl*>(control);
    if (captioned && captioned->Shown() && captioned->Usable() && captioned->AccessKey() == key->keyCode) return false;
  }
  for (forms::Menu* menu : view.Form().Menus()) {
    if (!menu->ParentMenu() && menu->Available() && forms::AccessKey(menu->Caption()) == key->keyCode) return true;
  }
  return false;
}

// The events of the window itself: the close box asks the runtime (whose
// Unload may refuse); moving it, minimising, maximising and resizing it are
// told to the runtime.
bool Desktop::WindowEvent(WindowView& view, QEvent& event) {
  forms::Form& form = view.Form();
  switch (event.type()) {
    case QEvent::Close: Deliver([&form] { forms::user::CloseBox(form); }); return true;
    case QEvent::Move: view.MovedTo(view.Top()->pos()); return false;
    case QEvent::WindowStateChange:
    case QEvent::Resize:
      if (view.Resized()) Deliver([&view] { view.TellResized(); });
      return false;
    default: return false;
  }
}

}  // namespace qtui
