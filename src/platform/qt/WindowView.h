#pragma once
// The realization of one shown window: the main window with its menu bar,
// or a dialog, holding a widget for every control at its place and size. It
// lives while the window is shown; Sync brings it in step with the window
// and its controls after every action.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/qt/ControlView.h"

class QAction;
class QMenuBar;

namespace forms {
class Control;
class Form;
class Menu;
}  // namespace forms

namespace qtui {

// The frames that the windows' sizes take in, in pixels: the windows were
// laid out with Width and Height as the outer size, title bar and borders
// included. The main window, which the user can size, shows its frame: its
// status line, 9380 twips wide, spans the width inside borders of 4 pixels,
// and ends at the bottom edge under a title bar of 24 pixels and a menu bar
// of 19. Every other window is a fixed dialog, laid out for the classic
// dialog frame of a 19-pixel title bar and 3-pixel borders: the lowest
// buttons of the full-size windows (at 5880 twips, 375 high) end 3 pixels
// above the bottom edge of their client area. The window system draws its
// own frame around the area that is left.
struct ClassicFrame {
  int titleBar;
  int border;
};
inline constexpr ClassicFrame kMainWindowFrame{24, 4};
inline constexpr ClassicFrame kDialogFrame{19, 3};

// The area inside the frame of a window of this outer size in twips.
QSize ClientSize(int widthTwips, int heightTwips, const ClassicFrame& frame);

class WindowView {
 public:
  WindowView(forms::Form& form, bool mainWindow, InputSink& sink);
  // Hides the window; its widgets are deleted once the toolkit is back in
  // its event loop.
  ~WindowView();
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  // Whether the widget is the top of a window of the forms runtime (also
  // one that has closed and waits to be deleted).
  static bool IsFormWindow(const QWidget* top);

  forms::Form& Form() const { return form_; }
  QWidget* Top() const { return top_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  QAction* ActionOf(const forms::Menu& menu) const;
  ControlView* ViewOf(const forms::Control& control) const;
  // The control view whose input widget this is, or null.
  ControlView* ViewOfInput(const QWidget* widget) const;
  // The widget that holds the keyboard focus: the focused control's, or the
  // window's own when no control has the focus.
  QWidget* FocusTarget() const;

  void Sync();
  // The window was moved to this place (in pixels): by the user, or by the
  // window system when it placed it.
  void MovedTo(QPoint place);
  // Whether the window system changed the window's state or size (the user
  // maximised, restored or dragged its border) behind the runtime's back.
  bool Resized() const;
  // Tells the runtime, whose Resize may put the window back.
  void TellResized();

 private:
  void BuildMenus(InputSink& sink);
  void SyncMenus();
  void SyncFocus();

  forms::Form& form_;
  bool mainWindow_;
  QPointer<QWidget> top_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;  // the area below the menu bar holding the controls
  std::vector<std::unique_ptr<ControlView>> controls_;
  std::unordered_map<const forms::Control*, ControlView*> byControl_;
  std::unordered_map<const QWidget*, ControlView*> byInput_;
  std::vector<std::pair<forms::Menu*, QAction*>> actions_;
  std::vector<QMetaObject::Connection> connections_;
  QPoint placed_{-1000000, -1000000};  // where the window was last put, in pixels
};

}  // namespace qtui
