/*
 * Implements the shared ahnentafel option dialog and the helpers for its yes/no lists and kwartier
 * numbers. Form_Load sets the header and defaults, then calls the subclass's VulVelden. The key,
 * focus and leave handlers of all number fields share one cancel flag, annuleren_. A subclass's OK
 * ends in ZetGedeeldeOpties and BewaarKeuzes.
 */
#include "reports/ahnentafel/KwstOptieVenster.h"

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Text.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/ahnentafel/KwstProbandKop.h"
#include "reports/common/OptieTeksten.h"
#include "settings/IniClass.h"
#include "settings/dialogs/IniKeuzeLijst.h"

namespace {

// Yes in the int16_t flags and in the cancel flag; 0 is no.
constexpr int16_t kWaar = -1;

constexpr KeuzeLijst kJaTenzijNee{kJaNeeKeuzes, false, 0};

}  // namespace

void ToonJaTenzijNee(forms::ComboBox& lijst, const std::string& waarde) { ToonKeuze(lijst, kJaTenzijNee, waarde); }

void ToonNeeTenzijJa(forms::ComboBox& lijst, const std::string& waarde) { ToonKeuze(lijst, kJaNee, waarde); }

// "012" passes, while "", "000" and " 12" with its blank all fail, so callers trim first.
bool IsKwartierNummer(const std::string& tekst) {
  return !tekst.empty() && tekst.find_first_not_of("0123456789") == std::string::npos &&
         tekst.find_first_not_of('0') != std::string::npos;
}

KwstOptieVenster::KwstOptieVenster(std::string naam, std::string titel, std::string sectie)
    : Form(std::move(naam)), titel_(std::move(titel)), sectie_(std::move(sectie)) {
  for (forms::TextBox* veld : {&TitelTekst, &Inleiding1, &Inleiding2, &Inleiding3}) {
    veld->LostFocus = [this, veld] { TekstVeld_LostFocus(*veld); };
  }
  OKButton.Click = [this] { OKButton_Click(); };
  BackButton.Click = Bind(&KwstOptieVenster::BackButton_Click);
}

void KwstOptieVenster::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption(titel_);
  const ProbandNamen namen = ToonProbandKop(NrProband, VoorNmProband, AchterNmProband, Periode);
  TitelTekst.SetText("Kwartierstaat van " + namen.voornaam + " " + namen.achternaam);
  Inleiding1.SetText("");
  Inleiding2.SetText("");
  Inleiding3.SetText("");
  VulVelden();
  weergave_.Getoond();
}

void KwstOptieVenster::NummerVeld(forms::TextBox& veld, std::function<void()> verlaat) {
  // Clearing the flag on entry lets the leave step run again after an earlier cancel.
  veld.GotFocus = [this] { annuleren_ = 0; };
  veld.KeyDown = [this, &veld, verlaat](int16_t& KeyCode, int16_t Shift) {
    NummerToets(veld, KeyCode, Shift, verlaat);
  };
  // After Escape the dialog unloads, and the set flag keeps this check from running if the field
  // loses the focus on the way out.
  veld.LostFocus = [this, verlaat] {
    if (annuleren_ == 0) verlaat();
  };
}

void KwstOptieVenster::NummerToets(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift,
                                   const std::function<void()>& verlaat) {
  // The filter edits a copy of the text and reports in actie what the key asks for. The copy is
  // written back only when no cancel came.
  std::string tekst = veld.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) {
    annuleren_ = kWaar;
    return BackButton_Click();
  }
  veld.SetText(tekst);
  // Enter runs the leave step at once, without waiting for the focus to move.
  if (actie == kActieBevestigen && annuleren_ == 0) verlaat();
}

void KwstOptieVenster::Weiger(forms::TextBox& veld, const std::string& melding) {
  forms::MsgBox(melding, forms::vbExclamation);
  veld.SetFocus();
}

void KwstOptieVenster::TekstVeld_LostFocus(forms::TextBox& veld) { veld.SetText(rt::Trim(veld.Text())); }

void KwstOptieVenster::ZetGedeeldeOpties() const {
  KwstParameters& kp = KP();
  Hoofdmodule& hm = HM();
  // Ja means the first entry of the list is selected; the flags become kWaar or 0.
  hm.KwOokNummers = Ja(OokNrsBox) ? kWaar : 0;
  hm.HtmlUitvoer = Ja(InHTMLBox) ? kWaar : 0;
  kp.KwMaakTekst = Ja(OokMV77Box) ? kKwMaakTekst : "";
  kp.KwTitelTekst = rt::Trim(TitelTekst.Text());
  kp.KwInleiding1 = rt::Trim(Inleiding1.Text());
  kp.KwInleiding2 = rt::Trim(Inleiding2.Text());
  kp.KwInleiding3 = rt::Trim(Inleiding3.Text());
  kp.KwCopyrightTekst = Ja(CopyrightBox) ? CopyrightRegel() : "";
}

void KwstOptieVenster::BewaarKeuzes() const {
  IniClass ini;
  // Choices are stored only when OpslaanVelden under Systeem is exactly "J"; otherwise OK leaves
  // the settings as they were.
  if (ini.IniWaarde("Systeem", "OpslaanVelden") != "J") return;
  // Zet reaches ZetKeuzes through the callback given to weergave_, so the keys are set before
  // IniSchrijf writes the file.
  weergave_.Zet();
  ini.IniSchrijf();
}

// The copyright and made-with lines are never blank where the lists ask
// for them, so their keys follow the lists.
void KwstOptieVenster::ZetKeuzes() const {
  IniClass ini;
  ZetEigenKeuzes();
  ini.IniZet(sectie_, "OokNummers", JaNee(Ja(OokNrsBox)));
  ini.IniZet(sectie_, "HTML", JaNee(Ja(InHTMLBox)));
  ini.IniZet(sectie_, "OokCopyRt", JaNee(Ja(CopyrightBox)));
  ini.IniZet(sectie_, "OokMV77", JaNee(Ja(OokMV77Box)));
}

void KwstOptieVenster::BackButton_Click() {
  HM().PersNr = -1;
  forms::Unload(*this);
}
