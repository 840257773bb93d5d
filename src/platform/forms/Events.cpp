/*
 * Each scope raises its window's busy count for its lifetime; Live reports whether the window is
 * loaded.
 */
#include "platform/forms/Events.h"

#include "platform/forms/Form.h"

namespace forms {

EventScope::EventScope(Form& form) : form_(form) { ++form_.busy_; }
EventScope::~EventScope() { --form_.busy_; }
bool EventScope::Live() const { return form_.Loaded(); }

}  // namespace forms
