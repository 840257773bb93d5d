#include "browse/VraagFilter.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "platform/runtime/Text.h"

namespace {

constexpr int kVoorNaamBreedte = 30;
constexpr int kAchterNaamBreedte = 25;

// The pattern as the box shows it: padded with blanks to the field's width.
std::string Opgevuld(const std::string& patroon, int breedte) {
  std::string tekst = rt::Left(rt::Trim(patroon), breedte);
  tekst.resize(breedte, ' ');
  return tekst;
}

std::string Patroon(const std::string& tekst, int breedte) { return rt::Trim(rt::Left(rt::Trim(tekst), breedte)); }

}  // namespace

VraagFilter::VraagFilter() : Form("VraagFilter") { OKButton.Click = Bind(&VraagFilter::OKButton_Click); }

void VraagFilter::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption("Zoek Persoon - Filter op Naam");
  VoorNm.SetText(Opgevuld(HM().FilterVoorNm, kVoorNaamBreedte));
  AchterNm.SetText(Opgevuld(HM().FilterAchterNm, kAchterNaamBreedte));
}

void VraagFilter::OKButton_Click() { forms::Unload(*this); }

// Every way out of the dialog confirms it, the close box included.
void VraagFilter::Form_Unload(int16_t&) {
  HM().FilterVoorNm = Patroon(VoorNm.Text(), kVoorNaamBreedte);
  HM().FilterAchterNm = Patroon(AchterNm.Text(), kAchterNaamBreedte);
}
