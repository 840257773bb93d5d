/*
 * The jump by place name. Leaving the name box looks the name up through ControleerPlaats without
 * adding it, and on a hit fills the code and province boxes. OK turns the code box into BufPltsNr
 * through PlaatsAntwoord. The code box is cleared at every check, so OK only answers a place from
 * the last successful look-up.
 */
#include "browse/VraagPlaatsnm.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "browse/PlaatsAntwoord.h"
#include "fields/InvoerToetsen.h"
#include "fields/PlaatsControle.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PlaatsMV77.h"

namespace {

// The jump only looks places up: a name that is not in the file is refused.
constexpr int16_t kNietToevoegen = -1;

}  // namespace

VraagPlaatsnm::VraagPlaatsnm() : Form("VraagPlaatsnm") {
  PlaatsnaamTekst.KeyDown = Bind(&VraagPlaatsnm::PlaatsnaamTekst_KeyDown);
  PlaatsnaamTekst.LostFocus = Bind(&VraagPlaatsnm::PlaatsnaamTekst_LostFocus);
  OKButton.Click = Bind(&VraagPlaatsnm::OKButton_Click);
}

void VraagPlaatsnm::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption("Ga naar een Plaatsnaam");
  PlaatsnaamTekst.SetText("");
  ProvcodeTekst.SetText("");
  PlaatsnrTekst.SetText("");
}

void VraagPlaatsnm::PlaatsnaamTekst_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = PlaatsnaamTekst.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kPersoonNrVeld);
  // Clearing the name leaves the code box untouched, so OKButton_Click still reads the code of the
  // last look-up.
  if (actie == kActieAnnuleren) {
    PlaatsnaamTekst.SetText("");
    return OKButton_Click();
  }
  PlaatsnaamTekst.SetText(tekst);
  // Confirming runs the same look-up as leaving the box.
  if (actie == kActieBevestigen) PlaatsnaamTekst_LostFocus();
}

void VraagPlaatsnm::PlaatsnaamTekst_LostFocus() {
  std::string naam = rt::Trim(PlaatsnaamTekst.Text());
  PlaatsnaamTekst.SetText(naam);
  // Code and province are cleared first, so a blank or refused name leaves OK with no code.
  PlaatsnrTekst.SetText("");
  ProvcodeTekst.SetText("");
  if (naam.empty()) return;
  std::string code;
  // kNietToevoegen keeps an unknown name out of the place file; when the check refuses the name,
  // focus returns to the box.
  if (!ControleerPlaats(code, naam, kNietToevoegen)) return PlaatsnaamTekst.SetFocus();
  PlaatsnaamTekst.SetText(naam);
  PlaatsnrTekst.SetText(code);
  // The province is read from the place whose number PlaatsAntwoord makes of the code text.
  ProvcodeTekst.SetText(PlaatsMV77().Prov(PlaatsAntwoord(code)));
}

void VraagPlaatsnm::OKButton_Click() {
  // PlaatsAntwoord turns the code text into the number left in BufPltsNr.
  HM().BufPltsNr = PlaatsAntwoord(PlaatsnrTekst.Text());
  forms::Unload(*this);
}
