/*
 * Takes the range from the two boxes, narrows it with KaartReeks, opens the card output, lets
 * schrijf write each number and shows the result.
 */
#include "reports/lists/KaartDialoog.h"

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/Kaarten.h"
#include "viewer/ToonBestand.h"

namespace {

int16_t Grens(const forms::TextBox& box) {
  const std::string tekst = rt::Trim(box.Text());
  // Anything but digits, a blank box included, gives 0, as does a number beyond int16; KaartReeks
  // then raises a start of 0 to 2.
  if (tekst.empty() || tekst.find_first_not_of("0123456789") != std::string::npos) return 0;
  return rt::ToInt16(rt::Val(tekst)).value_or(0);
}

}  // namespace

void MaakKaarten(forms::Form& dialoog, forms::TextBox& vanBox, forms::TextBox& totBox, int16_t laatste,
                 const std::string& bestand, const std::string& titel, void (*schrijf)(int16_t), int16_t& bijFout) {
  int16_t van = Grens(vanBox);
  int16_t tot = Grens(totBox);
  const int16_t getypt = van;
  if (!KaartReeks(van, tot, laatste)) {
    forms::MsgBox("Ongeldige reeks: 2e recordnummer is kleiner dan het 1e", forms::vbExclamation);
    return totBox.SetFocus();
  }
  // An empty or invalid start box is shown as the 2 it stood for.
  if (getypt == 0) vanBox.SetText("2");
  RapportUitvoer rapport(TijdelijkPad(bestand), RapportUitvoer::Kaarten);
  if (!rapport.Open()) {
    bijFout = -1;
    return forms::Unload(dialoog);
  }
  // An int counter, so a range ending at 32767 does not wrap around.
  for (int nr = van; nr <= tot; ++nr) schrijf(static_cast<int16_t>(nr));
  if (rapport.SluitGoed()) ToonBestand(rapport.Pad(), titel);
  forms::Unload(dialoog);
}
