#include "platform/qt/Player.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <functional>

#include "platform/forms/Forms.h"
#include "platform/forms/Keyboard.h"
#include "platform/forms/UserInput.h"
#include "platform/headless/Unexpected.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/KeyMap.h"
#include "platform/qt/SyntheticInput.h"
#include "platform/qt/WindowView.h"

namespace qtui::steps {

namespace {

using headless::Unexpected;

headless::Step input(std::string description, std::function<void()> run) {
  headless::Step step;
  step.description = std::move(description);
  step.run = std::move(run);
  return step;
}

// The screen as the user sees it now: the desktop with every window in step.
Desktop& screen() {
  Desktop& desktop = Desktop::Current();
  desktop.SyncAll();
  return desktop;
}

WindowView& viewOf(Desktop& desktop, const forms::Form& form, const std::string& what) {
  WindowView* view = desktop.ViewOf(form);
  if (!view) throw Unexpected(what + ": window " + form.Name() + " is not on the screen");
  return *view;
}

// The widget the user aims the mouse at for a control; it must be on the
// screen as the runtime has it.
QWidget& widgetOf(Desktop& desktop, const forms::Control& control, const std::string& what) {
  ControlView* view = viewOf(desktop, control.Parent(), what).ViewOf(control);
  QWidget* widget = view ? view->InputWidgets().front() : nullptr;
  if (!widget || !widget->isVisible() || !widget->isEnabled())
    throw Unexpected(what + ": the widget of " + control.FullName() + " is not shown usable on the screen");
  return *widget;
}

// A key pressed in the window: it goes to the widget with the focus.
void pressKey(const forms::Form& window, const RuntimeKey& key, const std::string& what) {
  Desktop& desktop = screen();
  QWidget* target = viewOf(desktop, window, what).FocusTarget();
  if (!MakeKeyEvent(QEvent::KeyPress, key))
    throw Unexpected(what + ": no key of the desktop has code " + std::to_string(key.keyCode));
  SendKey(target, key);
  desktop.RethrowPending();
}

// Shuts a list or menu that an action left open, as a user moving on would.
void closePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// Runs the events of an action, then throws what the program threw.
void act(const std::function<void()>& events) {
  events();
  closePopups();
  Desktop::Current().RethrowPending();
}

// The item of an open menu, made the menu's current one by moving the
// mouse onto it; a few moves, as the toolkit takes the first for the
// pointer's arrival.
void pointAt(QMenu& menu, QAction* item, const std::string& what) {
  QPoint at = menu.actionGeometry(item).center();
  for (int move = 0; move < 8 && menu.activeAction() != item; ++move) SendMouse(&menu, QEvent::MouseMove, at);
  if (menu.activeAction() != item) throw Unexpected(what + ": the pointer did not reach the item");
}

}  // namespace

headless::Step Type(const std::string& control, const std::string& text) {
  std::string what = control.empty() ? "type \"" + text + "\"" : "type " + control + " \"" + text + "\"";
  return input(what, [control, text, what] {
    forms::Form& window = headless::ActiveWindow();
    if (!control.empty()) {
      forms::Control& target = headless::Reachable(control, what);
      Desktop& desktop = screen();
      desktop.Deliver([&target] { forms::user::Focus(target); });
      desktop.RethrowPending();
      if (!target.HasFocus()) throw Unexpected(what + ": the focus did not go to " + control);
    }
    for (size_t i = 0; i < text.size(); ++i) {
      if (forms::ActiveWindow() != &window) {
        throw Unexpected(what + ": window " + window.Name() + " was left after " + std::to_string(i) + " characters");
      }
      forms::KeyStroke key = forms::KeyOfCharacter(text[i]);
      pressKey(window, {key.keyCode, key.shift, text[i]}, what);
    }
  });
}

headless::Step Key(int16_t keyCode, int16_t shift) {
  std::string what = "key " + std::to_string(keyCode) + " shift " + std::to_string(shift);
  return input(what, [keyCode, shift, what] {
    pressKey(headless::ActiveWindow(), {keyCode, shift, forms::KeyCharacter(keyCode, shift)}, what);
  });
}

headless::Step Click(const std::string& control) {
  std::string what = "click " + control;
  return input(what, [control, what] {
    QWidget& widget = widgetOf(screen(), headless::Reachable(control, what), what);
    act([&] { qtui::Click(&widget); });
  });
}

headless::Step DoubleClick(const std::string& control) {
  std::string what = "dblclick " + control;
  return input(what, [control, what] {
    QWidget& widget = widgetOf(screen(), headless::Reachable(control, what), what);
    QPoint at = widget.rect().center();
    // The toolkit gives a widget the second press of a double click as the
    // double click itself.
    act([&] {
      QPointer<QWidget> target = &widget;
      ClickAt(target, at);
      if (target) SendMouse(target, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
      if (target) SendMouse(target, QEvent::MouseButtonRelease, at);
    });
  });
}

headless::Step Pick(const std::string& control, const std::string& item) {
  std::string what = "pick " + control + " \"" + item + "\"";
  return input(what, [control, item, what] {
    auto& combo = headless::OfKind<forms::ComboBox>(control, what, "combo box");
    int index = -1;
    for (int i = 0; i < combo.ListCount() && index < 0; ++i) {
      if (combo.List(i) == item) index = i;
    }
    if (index < 0) {
      std::string items;
      for (int i = 0; i < combo.ListCount(); ++i) items += (i ? ", \"" : "\"") + combo.List(i) + "\"";
      throw Unexpected(what + ": the list holds " + (items.empty() ? "nothing" : items));
    }
    auto* box = qobject_cast<QComboBox*>(&widgetOf(screen(), combo, what));
    act([&] {
      // The list opens with a click on the box's button at its right end.
      ClickAt(box, QPoint(box->width() - 4, box->height() / 2));
      QAbstractItemView* list = box->view();
      if (!list->isVisible()) {
        if (combo.HasFocus()) throw Unexpected(what + ": the list did not open");
        return;  // a LostFocus kept the focus elsewhere
      }
      // Up and down through the list to the item, then Enter.
      int row = list->currentIndex().row();
      if (row < 0) {
        SendKey(list, {forms::vbKeyHome, 0, 0});
        row = 0;
      }
      for (; row < index; ++row) SendKey(list, {forms::vbKeyDown, 0, 0});
      for (; row > index; --row) SendKey(list, {forms::vbKeyUp, 0, 0});
      SendKey(list, {forms::vbKeyReturn, 0, '\r'});
    });
  });
}

headless::Step Scroll(const std::string& control, int value) {
  std::string what = "scroll " + control + " " + std::to_string(value);
  return input(what, [control, value, what] {
    auto& bar = headless::OfKind<forms::VScrollBar>(control, what, "scroll bar");
    auto* slider = qobject_cast<QScrollBar*>(&widgetOf(screen(), bar, what));
    act([&] {
      QStyleOptionSlider option;
      option.initFrom(slider);
      option.subControls = QStyle::SC_All;
      option.orientation = slider->orientation();
      option.minimum = slider->minimum();
      option.maximum = slider->maximum();
      option.sliderPosition = slider->sliderPosition();
      option.sliderValue = slider->value();
      option.singleStep = slider->singleStep();
      option.pageStep = slider->pageStep();
      option.upsideDown = slider->invertedAppearance();
      QPoint handle =
          slider->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, slider).center();
      // Press on the handle (the focus moves to the bar), drag it to the
      // value, let go.
      SendMouse(slider, QEvent::MouseButtonPress, handle, Qt::LeftButton);
      if (bar.HasFocus() && slider->isSliderDown()) {
        slider->setSliderPosition(std::clamp(value, slider->minimum(), slider->maximum()));
      }
      SendMouse(slider, QEvent::MouseButtonRelease, handle);
    });
  });
}

headless::Step ChooseMenu(const std::string& menu) {
  std::string what = "menu " + menu;
  return input(what, [menu, what] {
    forms::Form& window = headless::ActiveWindow();
    forms::Menu* item = window.FindMenu(menu);
    if (!item) throw Unexpected(what + ": window " + window.Name() + " has no menu item " + menu);
    if (!item->Available()) throw Unexpected(what + ": the item is disabled or hidden");
    std::vector<forms::Menu*> chain;
    for (forms::Menu* m = item; m; m = m->ParentMenu()) chain.insert(chain.begin(), m);

    WindowView& view = viewOf(screen(), window, what);
    QMenuBar* bar = view.MenuBar();
    QAction* title = view.ActionOf(*chain.front());
    if (!bar || !title) throw Unexpected(what + ": the window shows no menu bar with the item");
    act([&] {
      // The title in the menu bar opens its menu; in each menu the pointer
      // goes to the item and Enter opens its menu or chooses it.
      ClickAt(bar, bar->actionGeometry(title).center());
      QMenu* open = title->menu();
      for (size_t level = 1; level < chain.size(); ++level) {
        if (!open || !open->isVisible()) throw Unexpected(what + ": the menu did not open");
        QAction* action = view.ActionOf(*chain[level]);
        pointAt(*open, action, what);
        SendKey(open, {forms::vbKeyReturn, 0, '\r'});
        open = action->menu();
      }
    });
  });
}

headless::Step CloseBox() {
  return input("close", [] {
    WindowView& view = viewOf(screen(), headless::ActiveWindow(), "close");
    act([&] {
      QCloseEvent event;
      QCoreApplication::sendEvent(view.Top(), &event);
    });
  });
}

}  // namespace qtui::steps
