#pragma once
#include <stdexcept>

namespace headless {

// Something happened that the script of the headless user did not expect
// (a message box or window nobody answers, a step that does not fit).
struct Unexpected : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace headless
