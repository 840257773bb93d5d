#pragma once
#include <stdexcept>
#include <string>

#include "platform/forms/Guard.h"

namespace headless {

// Something happened that the script of the headless user did not expect
// (a message box or window nobody answers, a step that does not fit). It
// stops the run: no guard of a user's action takes it for a handler's fault.
struct Unexpected : std::runtime_error, forms::DriverStop {
  using std::runtime_error::runtime_error;
  // A step that does not fit where the program is: the message names it first.
  Unexpected(const std::string& step, const std::string& problem)
      : std::runtime_error(step + ": " + problem), step(step), problem(problem) {}

  std::string step;  // empty when the problem is not one step's
  std::string problem;
};

}  // namespace headless
