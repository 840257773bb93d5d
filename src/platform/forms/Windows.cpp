/*
 * Keeps the runtime's single table of windows: one loaded instance per window class, the unloaded
 * windows waiting to be destroyed, the stack of shown windows, and the main window. Load, Show and
 * Unload raise the window's events under an EventScope. Release is the one path from loaded to
 * unloaded, and it moves ownership from instances to unloaded. Destruction is deferred to Collect,
 * which runs from Load, UnloadAll and Idle and frees only windows with no handler running, so a
 * window can unload itself inside its own handler.
 */
#include "platform/forms/Windows.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "platform/forms/Backend.h"
#include "platform/forms/Events.h"
#include "platform/forms/Runtime.h"

namespace forms {

namespace {

// All window state lives in one function-local static, created on first use.
struct Windows {
  std::map<std::type_index, std::unique_ptr<Form>> instances;
  // Unloaded windows, destroyed once none of their handlers runs any more.
  std::vector<std::unique_ptr<Form>> unloaded;
  // The shown windows in the order they were shown; the last is active.
  std::vector<Form*> shown;
  // A window that became active again when a window above it closed; its
  // Activate runs once control is back in the event loop, so that the
  // handler that showed the closed window finishes first.
  Form* pendingActivate = nullptr;
  // Cleared when the main window is released.
  Form* mainWindow = nullptr;
};

Windows& windows() {
  static Windows state;
  return state;
}

}  // namespace

namespace detail {
Form* Instance(std::type_index type) { return Runtime::Instance(type); }
Form& Load(std::type_index type, std::unique_ptr<Form> form) { return Runtime::Load(type, std::move(form)); }
}  // namespace detail

void Unload(Form& form) { Runtime::Unload(form, true); }
Form* ActiveWindow() { return Runtime::ActiveWindow(); }

void Runtime::Register(Form& form, Control& control) { form.controls_.push_back(&control); }
void Runtime::Register(Form& form, Menu& menu) { form.menus_.push_back(&menu); }

Form* Runtime::Instance(std::type_index type) {
  auto found = windows().instances.find(type);
  return found == windows().instances.end() ? nullptr : found->second.get();
}

Form& Runtime::Load(std::type_index type, std::unique_ptr<Form> owned) {
  // Collecting first destroys earlier unloaded windows of any class whose handlers have finished.
  Collect();
  Form& form = *owned;
  // The instance is entered before Form_Load runs, so a get<> of the same class inside Load finds
  // this window instead of loading another.
  windows().instances[type] = std::move(owned);
  form.state_ = Form::State::Loading;
  {
    EventScope scope(form);
    form.Form_Load();
  }
  // Form_Load may unload the window; the state becomes Loaded only if it is still Loading, and the
  // form is returned either way.
  if (form.state_ == Form::State::Loading) form.state_ = Form::State::Loaded;
  return form;
}

void Runtime::Unload(Form& form, bool raiseEvents) {
  if (!form.Loaded()) return;
  if (raiseEvents) {
    int16_t cancel = 0;
    {
      EventScope scope(form);
      form.Form_Unload(cancel);
    }
    // A nonzero cancel keeps the window; a window that is no longer loaded after the handler has
    // already been released.
    if (cancel != 0 || !form.Loaded()) return;
  }
  Release(form);
}

void Runtime::Release(Form& form) {
  // The window already counts as unloaded while it is being hidden.
  form.state_ = Form::State::Unloaded;
  Hide(form);
  Windows& w = windows();
  if (w.mainWindow == &form) w.mainWindow = nullptr;
  // The entry is found by pointer because the class key is not known here; ownership moves to
  // unloaded, so the object lives until Collect frees it.
  for (auto it = w.instances.begin(); it != w.instances.end(); ++it) {
    if (it->second.get() == &form) {
      w.unloaded.push_back(std::move(it->second));
      w.instances.erase(it);
      break;
    }
  }
}

void Runtime::UnloadAll() {
  Windows& w = windows();
  while (!w.instances.empty()) Release(*w.instances.begin()->second);
  w.pendingActivate = nullptr;
  Collect();
}

void Runtime::Show(Form& form, int modal) {
  // An unloaded window cannot be shown, and the call does nothing.
  if (!form.Loaded()) return;
  EventScope scope(form);
  Windows& w = windows();
  if (!form.visible_) {
    form.visible_ = true;
    // Pushing the window makes it the active window, and any pending Activate of another window is
    // dropped.
    w.shown.push_back(&form);
    w.pendingActivate = nullptr;
    CurrentBackend().WindowShown(form, modal == vbModal);
    bool firstShow = !form.shownBefore_;
    form.shownBefore_ = true;
    // Resize is raised only on the first Show of this instance.
    if (firstShow) RaiseResize(form);
    // Each handler may hide or unload the window or show another, so visibility, activeness and
    // the loaded state are checked again before Activate and before the focus is placed.
    if (form.visible_ && ActiveWindow() == &form && form.Loaded()) form.Form_Activate();
    if (form.visible_ && form.Loaded()) FocusOnShow(form, firstShow);
  } else if (modal == vbModal) {
    // Showing a visible window modally is an error; showing it again modelessly does nothing.
    throw std::logic_error("window " + form.Name() + " is shown already and cannot be shown modally");
  }
  // The backend's modal loop runs only if the window is still visible after its Show handlers.
  if (modal == vbModal && form.visible_) CurrentBackend().RunModal(form);
}

void Runtime::Hide(Form& form) {
  if (!form.visible_) return;
  form.visible_ = false;
  Windows& w = windows();
  // Whether the window was active must be read before it is erased from the stack.
  bool wasActive = ActiveWindow() == &form;
  std::erase(w.shown, &form);
  if (w.pendingActivate == &form) w.pendingActivate = nullptr;
  // Hide works with no backend installed, unlike Show.
  if (Backend* backend = InstalledBackend()) backend->WindowHidden(form);
  // When the active window hides, the one below it becomes active and its Activate is deferred to
  // Idle; with A and B shown, hiding B leaves A pending.
  if (wasActive && !w.shown.empty()) w.pendingActivate = w.shown.back();
}

Form* Runtime::ActiveWindow() {
  const auto& shown = windows().shown;
  return shown.empty() ? nullptr : shown.back();
}

void Runtime::Collect() {
  // A window is freed only when busy_ is zero, meaning none of its handlers is running.
  std::erase_if(windows().unloaded, [](const std::unique_ptr<Form>& form) { return form->busy_ == 0; });
}

void Runtime::Idle() {
  Collect();
  Windows& w = windows();
  Form* form = w.pendingActivate;
  // The Activate runs only if that window is still the active one.
  if (form && form == ActiveWindow()) {
    w.pendingActivate = nullptr;
    EventScope scope(*form);
    if (scope.Live()) form->Form_Activate();
  }
}

void Runtime::SetMainWindow(Form* form) { windows().mainWindow = form; }
Form* Runtime::MainWindow() { return windows().mainWindow; }

void Runtime::RaiseResize(Form& form) {
  EventScope scope(form);
  if (scope.Live()) form.Form_Resize();
}

}  // namespace forms
