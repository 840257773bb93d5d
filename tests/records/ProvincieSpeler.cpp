#include "ProvincieSpeler.h"

#include <deque>

#include "core/Hoofdmodule.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/runtime/Text.h"
#include "records/VraagProvincie.h"

namespace testsupport {

namespace {

std::deque<std::string>& getypt() {
  static std::deque<std::string> teksten;
  return teksten;
}

std::vector<ProvincieVraag>& getoond() {
  static std::vector<ProvincieVraag> vragen;
  return vragen;
}

}  // namespace

void TypProvincie(const std::string& tekst) { getypt().push_back(tekst); }

std::vector<ProvincieVraag> ProvincieVragen() {
  std::vector<ProvincieVraag> vragen;
  vragen.swap(getoond());
  return vragen;
}

}  // namespace testsupport

// The prompt keeps what was typed with spaces removed at both ends, filled
// with spaces or cut to two characters.
void VraagProvincie() {
  Hoofdmodule& hm = HM();
  testsupport::getoond().push_back({hm.ProvPlaatsNm, hm.ProvCode});
  if (testsupport::getypt().empty()) throw headless::Unexpected("unexpected province prompt for " + hm.ProvPlaatsNm);
  std::string code = rt::Trim(testsupport::getypt().front());
  testsupport::getypt().pop_front();
  code.resize(2, ' ');
  hm.ProvCode = code;
}
