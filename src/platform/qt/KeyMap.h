#pragma once
// Keys between the toolkit and the forms runtime: a key press of the
// toolkit as the runtime's key code, modifier mask and typed character, and
// back (for the player that presses keys in tests and scenario runs).
#include <QKeyEvent>
#include <cstdint>
#include <memory>
#include <optional>

namespace qtui {

struct RuntimeKey {
  int16_t keyCode = 0;  // 0: a character no single key types (composed)
  int16_t shift = 0;
  char character = 0;  // 0: none
};

// Nothing for a modifier pressed alone or a key the runtime has no code for.
std::optional<RuntimeKey> TranslateKey(const QKeyEvent& event);

// The toolkit's key event for a runtime key; null when the toolkit has no
// key for it.
std::unique_ptr<QKeyEvent> MakeKeyEvent(QEvent::Type type, const RuntimeKey& key);

}  // namespace qtui
