#pragma once
// The province prompt of the place lookup as the tests play it: the test
// queues what the user types, and the prompt records the place it was shown
// for. It stands in for the prompt window until that comes with the forms
// runtime; the window itself is then played through the headless backend
// and this file goes.
#include <string>
#include <vector>

namespace testsupport {

struct ProvincieVraag {
  std::string plaats;  // ProvPlaatsNm when the prompt was shown
  std::string code;    // ProvCode when the prompt was shown
};

// The user types this into the next province prompt and presses OK.
void TypProvincie(const std::string& getypt);
// The prompts shown since the last call.
std::vector<ProvincieVraag> ProvincieVragen();

}  // namespace testsupport
