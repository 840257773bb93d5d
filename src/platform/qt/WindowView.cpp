#include "platform/qt/WindowView.h"

#include <QAction>
#include <QDialog>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/forms/Forms.h"
#include "platform/forms/UserInput.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/KeyMap.h"
#include "platform/qt/QtText.h"

namespace qtui {

namespace {

constexpr char kFormWindow[] = "mv77FormWindow";

// The caption of a menu item with its shortcut shown beside it. The runtime
// handles shortcuts itself, so the toolkit is only told how to show it.
QString menuText(const forms::Menu& menu) {
  QString text = ToQt(menu.Caption());
  const forms::Shortcut& keys = menu.Keys();
  if (keys.KeyCode == 0) return text;
  auto event = MakeKeyEvent(QEvent::KeyPress, {keys.KeyCode, keys.Shift, 0});
  if (!event) return text;
  QKeySequence sequence(event->keyCombination());
  return text + "\t" + sequence.toString(QKeySequence::NativeText);
}

int windowState(Qt::WindowStates states) {
  if (states & Qt::WindowMinimized) return forms::vbMinimized;
  if (states & Qt::WindowMaximized) return forms::vbMaximized;
  return forms::vbNormal;
}

}  // namespace

QSize ClientSize(int widthTwips, int heightTwips, const ClassicFrame& frame) {
  return {Pixels(widthTwips) - 2 * frame.border, Pixels(heightTwips) - frame.titleBar - 2 * frame.border};
}

WindowView::WindowView(forms::Form& form, bool mainWindow, InputSink& sink) : form_(form), mainWindow_(mainWindow) {
  bool hasMenus = false;
  for (forms::Menu* menu : form.Menus()) hasMenus = hasMenus || menu->ParentMenu() == nullptr;
  if (mainWindow) {
    auto* window = new QMainWindow;
    if (hasMenus) menuBar_ = window->menuBar();
    client_ = new QWidget(window);
    window->setCentralWidget(client_);
    top_ = window;
  } else {
    auto* dialog = new QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (hasMenus) menuBar_ = new QMenuBar(dialog);
    client_ = new QWidget(dialog);
    top_ = dialog;
  }
  top_->setProperty(kFormWindow, true);
  top_->setAttribute(Qt::WA_DeleteOnClose, false);
  top_->setFocusPolicy(Qt::NoFocus);
  client_->setFocusPolicy(Qt::NoFocus);
  if (menuBar_) {
    // The menu bar in the windows' font, so that it is as high as the
    // windows were laid out for; its menus in the same font.
    menuBar_->setFont(ScreenFont("", 0, false));
    BuildMenus(sink);
  }

  // Controls lie in the client area, or in the frame or picture box that
  // holds them, at places measured from that container.
  for (forms::Control* control : form.Controls()) {
    controls_.push_back(MakeControlView(*control, client_, sink));
    byControl_[control] = controls_.back().get();
  }
  for (auto& view : controls_) {
    if (forms::Control* container = view->Control().Container()) {
      if (ControlView* holder = ViewOf(*container)) view->Widget()->setParent(holder->Widget());
    }
    for (QWidget* part : view->Widget()->findChildren<QWidget*>()) part->setFocusPolicy(Qt::NoFocus);
    for (QWidget* input : view->InputWidgets()) byInput_[input] = view.get();
  }
}

WindowView::~WindowView() {
  for (const auto& connection : connections_) QObject::disconnect(connection);
  controls_.clear();
  if (top_) {
    top_->hide();
    top_->deleteLater();
  }
}

void WindowView::BuildMenus(InputSink& sink) {
  // Items with items of their own open a menu; the others are commands.
  std::function<void(forms::Menu&, QWidget*)> add = [&](forms::Menu& menu, QWidget* parent) {
    QAction* action;
    if (!menu.Items().empty()) {
      auto* sub = new QMenu(parent);
      sub->setFont(menuBar_->font());
      action = sub->menuAction();
      for (forms::Menu* item : menu.Items()) add(*item, sub);
    } else {
      action = new QAction(parent);
      action->setSeparator(menu.Caption() == "-");
      forms::Menu* item = &menu;
      connections_.push_back(QObject::connect(action, &QAction::triggered,
                                              [&sink, item] { sink.Deliver([item] { forms::user::Choose(*item); }); }));
    }
    parent->addAction(action);
    actions_.emplace_back(&menu, action);
  };
  for (forms::Menu* menu : form_.Menus()) {
    if (!menu->ParentMenu()) add(*menu, menuBar_);
  }
}

bool WindowView::IsFormWindow(const QWidget* top) { return top && top->property(kFormWindow).toBool(); }

QAction* WindowView::ActionOf(const forms::Menu& menu) const {
  for (const auto& [item, action] : actions_) {
    if (item == &menu) return action;
  }
  return nullptr;
}

ControlView* WindowView::ViewOf(const forms::Control& control) const {
  auto found = byControl_.find(&control);
  return found == byControl_.end() ? nullptr : found->second;
}

ControlView* WindowView::ViewOfInput(const QWidget* widget) const {
  auto found = byInput_.find(widget);
  return found == byInput_.end() ? nullptr : found->second;
}

QWidget* WindowView::FocusTarget() const {
  forms::Control* active = form_.ActiveControl();
  if (active && active->CanTakeFocus()) {
    if (ControlView* view = ViewOf(*active)) return view->FocusWidget();
  }
  return client_;
}

void WindowView::MovedTo(QPoint place) {
  // The window's own moves to where the runtime has it change nothing.
  if (place == placed_) return;
  placed_ = place;
  form_.SetLeft(place.x() * kTwipsPerPixel);
  form_.SetTop(place.y() * kTwipsPerPixel);
}

bool WindowView::Resized() const {
  int state = windowState(top_->windowState());
  if (state != form_.WindowState()) return true;
  return state == forms::vbNormal && mainWindow_ &&
         top_->size() != ClientSize(form_.Width(), form_.Height(), kMainWindowFrame);
}

void WindowView::TellResized() {
  int state = windowState(top_->windowState());
  if (state != form_.WindowState()) form_.SetWindowState(state);
  if (state != forms::vbNormal || !mainWindow_) return;
  QSize now = top_->size();
  if (now == ClientSize(form_.Width(), form_.Height(), kMainWindowFrame)) return;
  // The outer size in twips of the window the window system made.
  int width = (now.width() + 2 * kMainWindowFrame.border) * kTwipsPerPixel;
  int height = (now.height() + kMainWindowFrame.titleBar + 2 * kMainWindowFrame.border) * kTwipsPerPixel;
  form_.Move(form_.Left(), form_.Top(), width, height);
}

void WindowView::Sync() {
  if (!top_) return;
  // A maximised or minimised window is the window system's to size and
  // place; the main window can be maximised, every other one keeps its size.
  bool normal = form_.WindowState() == forms::vbNormal || !mainWindow_;
  QSize size = ClientSize(form_.Width(), form_.Height(), mainWindow_ ? kMainWindowFrame : kDialogFrame);
  if (!normal) {
    size = top_->size();
  } else if (mainWindow_) {
    if (top_->size() != size) top_->resize(size);
  } else if (top_->size() != size || top_->minimumSize() != size) {
    top_->setFixedSize(size);
  }
  if (menuBar_ && !qobject_cast<QMainWindow*>(top_.data())) {
    int barHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, size.width(), barHeight);
    client_->setGeometry(0, barHeight, size.width(), size.height() - barHeight);
  } else if (!menuBar_ && !qobject_cast<QMainWindow*>(top_.data())) {
    client_->setGeometry(0, 0, size.width(), size.height());
  }
  QPoint place(Pixels(form_.Left()), Pixels(form_.Top()));
  if (normal && place != placed_) {
    placed_ = place;
    top_->move(place);
  }
  // The toolkit takes "[*]" in a title as the place of a mark for unsaved
  // changes; doubled, it shows as it is (a file name in the viewer's title).
  QString caption = ToQt(form_.Caption()).replace("[*]", "[*][*]");
  if (top_->windowTitle() != caption) top_->setWindowTitle(caption);

  bool active = forms::ActiveWindow() == &form_;
  for (auto& view : controls_) {
    forms::Control& control = view->Control();
    view->Sync(active && form_.ActiveControl() == &control && control.CanTakeFocus());
  }
  SyncMenus();
  SyncFocus();
}

void WindowView::SyncMenus() {
  for (const auto& [menu, action] : actions_) {
    if (action->isSeparator()) {
      action->setVisible(menu->Visible());
      continue;
    }
    QString text = menuText(*menu);
    if (action->text() != text) action->setText(text);
    if (action->isEnabled() != menu->Enabled()) action->setEnabled(menu->Enabled());
    if (action->isVisible() != menu->Visible()) action->setVisible(menu->Visible());
  }
}

// The focus is drawn as the style draws a focus moved by the keyboard, on
// buttons, check boxes, option buttons and lists as well, so that the user
// always sees where Tab went.
void WindowView::SyncFocus() {
  QWidget* target = FocusTarget();
  if (top_->focusWidget() != target) target->setFocus(Qt::TabFocusReason);
  if (!top_->testAttribute(Qt::WA_KeyboardFocusChange)) {
    top_->setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focus = top_->focusWidget()) focus->update();
  }
}

}  // namespace qtui
