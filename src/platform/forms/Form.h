#pragma once
// A window: caption, place and size in twips, the controls and menus it
// owns, and its events. A window class derives from Form, declares its
// controls as members and binds their handlers in its constructor; the
// window's own events are the virtual Form_... functions it overrides.
// Windows are reached through their single default instance (Windows.h).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Control;
class Menu;

inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

// Window states as the runtime numbered them.
inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;

class Form {
 public:
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  // The window's class name ("ToonPersoon"): how scenarios and records name it.
  const std::string& Name() const { return name_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { caption_ = caption; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { left_ = left; }
  void SetTop(int top) { top_ = top; }
  // A change of size raises Resize while the window is shown.
  void SetWidth(int width);
  void SetHeight(int height);
  void Move(int left, int top, int width, int height);
  int WindowState() const { return windowState_; }
  // Set by the backend when the user minimises, maximises or restores.
  void SetWindowState(int state);

  // With KeyPreview the window's KeyDown and KeyPress see every key first.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }

  // Loading or loaded (not yet unloaded).
  bool Loaded() const;
  bool Visible() const { return visible_; }

  // Shows the window. Modal: returns when the window is hidden or unloaded.
  // Showing a window that has been unloaded does nothing: it is not loaded
  // again by accident (the next forms::get loads a fresh one).
  void Show(int modal = vbModeless);
  // Hides the window and keeps its state; ends its modal showing.
  void Hide();
  void Refresh();

  // The control that has the focus, or that will get it when shown.
  Control* ActiveControl() const { return active_; }

  // The file this window shows (the text viewer sets it when it loads), so
  // that a recording backend can keep what was shown.
  const std::string& DocumentFile() const { return documentFile_; }
  void SetDocumentFile(const std::string& path) { documentFile_ = path; }

  // Controls and menus by name (and index in a control array); null if absent.
  Control* FindControl(std::string_view name, int index = -1) const;
  Menu* FindMenu(std::string_view name) const;
  const std::vector<Control*>& Controls() const { return controls_; }
  const std::vector<Menu*>& Menus() const { return menus_; }

 protected:
  explicit Form(std::string name);

  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Resize() {}
  // Setting Cancel to a value other than 0 keeps the window loaded.
  virtual void Form_Unload(int16_t& Cancel) { (void)Cancel; }
  virtual void Form_KeyDown(int16_t& KeyCode, int16_t Shift) { (void)KeyCode, (void)Shift; }
  virtual void Form_KeyPress(int16_t& KeyAscii) { (void)KeyAscii; }

  // A handler bound to a member function of the window:
  //   OKButton.Click = Bind(&VraagNummer::OKButton_Click);
  template <class Window, class... Args>
  std::function<void(Args...)> Bind(void (Window::*method)(Args...)) {
    Window* self = static_cast<Window*>(this);
    return [self, method](Args... args) { (self->*method)(std::forward<Args>(args)...); };
  }

 private:
  friend class Runtime;
  friend class EventScope;
  enum class State { Created, Loading, Loaded, Unloaded };

  void ResizeTo(int width, int height);

  std::string name_;
  std::string caption_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  int windowState_ = vbNormal;
  bool keyPreview_ = false;
  bool visible_ = false;
  bool shownBefore_ = false;
  State state_ = State::Created;
  int busy_ = 0;  // handlers of this window on the stack
  Control* active_ = nullptr;
  bool movingFocus_ = false;     // a LostFocus of a focus move is running
  Control* redirect_ = nullptr;  // where that LostFocus sent the focus
  std::vector<Control*> controls_;
  std::vector<Menu*> menus_;
  std::string documentFile_;
};

}  // namespace forms
