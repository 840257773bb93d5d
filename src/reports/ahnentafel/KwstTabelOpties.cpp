/*
 * Checks and stores the options shared by the ahnentafel text and index dialogs. VulVelden fills
 * the fields from fixed defaults and from section KWST, and each number field's leave step checks
 * it with Weiger. OKButton_Click checks all three number fields again, in order, before copying
 * them into KP(); the derived dialog then adds its own option and the choices are saved. The
 * first-number field follows the proband field, because every leave of the proband field copies
 * its text over.
 */
#include "reports/ahnentafel/KwstTabelOpties.h"

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "reports/ahnentafel/KwartierNummer.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/common/OptieTeksten.h"
#include "settings/IniClass.h"

namespace {

// The flag value stored for yes, as in KwVolgHerh.
constexpr int16_t kWaar = -1;
constexpr int16_t kMaxGeneraties = 80;

const char* const kBroerZusKeuzes[] = {"Zonder Broers en Zussen", "Met Broers en Zussen van de Proband",
                                       "Met Alle Broers en Zussen"};

// The number at the start of the text, 0 when it lies outside 1-80.
int16_t Generaties(const std::string& tekst) {
  const double waarde = rt::Val(tekst);
  // The upper bound is exclusive at 81, so 80.9 passes. The cast truncates, so 12.7 gives 12, and
  // 0.5 is refused by the lower bound.
  if (waarde < 1 || waarde >= kMaxGeneraties + 1) return 0;
  return static_cast<int16_t>(waarde);
}

bool VanafGoed(const std::string& vanaf, const std::string& proband) {
  // Sound only when the text is a number and KwstVergelijk against the proband's number does not
  // give 0, the case the leave step refuses.
  return IsKwartierNummer(vanaf) && KwstVergelijk(vanaf, proband) != 0;
}

}  // namespace

KwstTabelOpties::KwstTabelOpties(std::string naam, std::string titel)
    : KwstOptieVenster(std::move(naam), std::move(titel), "KWST") {
  NummerVeld(KwNrProband, [this] { KwNrProband_LostFocus(); });
  NummerVeld(VanafKwartier, [this] { VanafKwartier_LostFocus(); });
  NummerVeld(MaxGen, [this] { MaxGen_LostFocus(); });
}

void KwstTabelOpties::VulVelden() {
  KwNrProband.SetText("1");
  VanafKwartier.SetText("1");
  MaxGen.SetText("80");

  IniClass ini;
  for (const char* keuze : kBroerZusKeuzes) BroerZusBox.AddItem(keuze);
  const double soort = rt::Val(ini.IniWaarde("KWST", "SoortUitv"));
  // SoortUitv 2 and 3 select the second and third choice, while 1, an empty setting or any other
  // value selects the first. OK stores the index plus 1, so a saved choice comes back here.
  BroerZusBox.SetListIndex(soort == 2 ? 1 : soort == 3 ? 2 : 0);
  ToonJaTenzijNee(OokNrsBox, ini.IniWaarde("KWST", "OokNummers"));
  ToonJaTenzijNee(KwHerhaalBox, ini.IniWaarde("KWST", "VolgHerh"));
  ToonJaTenzijNee(CopyrightBox, ini.IniWaarde("KWST", "OokCopyRt"));
  ToonJaTenzijNee(OokMV77Box, ini.IniWaarde("KWST", "OokMV77"));
  ToonNeeTenzijJa(InHTMLBox, ini.IniWaarde("KWST", "HTML"));
  BroerZusBox.SetFocus();
}

// Leaving the proband number always resets the first number to write.
void KwstTabelOpties::KwNrProband_LostFocus() {
  const std::string tekst = rt::Trim(KwNrProband.Text());
  KwNrProband.SetText(tekst);
  if (tekst.empty()) {
    KwNrProband.SetText("1");
    Weiger(KwNrProband, "Het kwartiernummer van de proband is verplicht");
  } else if (!IsKwartierNummer(tekst)) {
    Weiger(KwNrProband, "Onjuist kwartiernummer (geen getal)");
  }
  // This also runs after a refusal, so an emptied proband field puts 1 here too.
  VanafKwartier.SetText(KwNrProband.Text());
}

void KwstTabelOpties::VanafKwartier_LostFocus() {
  const std::string tekst = rt::Trim(VanafKwartier.Text());
  VanafKwartier.SetText(tekst);
  if (tekst.empty()) {
    VanafKwartier.SetText(KwNrProband.Text());
    return Weiger(VanafKwartier, "Het eerst uit te voeren kwartiernummer is verplicht");
  }
  if (!IsKwartierNummer(tekst)) Weiger(VanafKwartier, "Onjuist kwartiernummer (geen getal)");
  if (KwstVergelijk(tekst, KwNrProband.Text()) == 0) {
    Weiger(VanafKwartier, "Het eerst uit te voeren kwartiernummer mag niet kleiner zijn dan dat van de proband");
  }
}

void KwstTabelOpties::MaxGen_LostFocus() {
  const std::string tekst = rt::Trim(MaxGen.Text());
  MaxGen.SetText(tekst);
  if (tekst.empty()) {
    MaxGen.SetText("80");
    return Weiger(MaxGen, "Het maximum aantal generaties is verplicht");
  }
  // Text that reads as below 1 or above 80 is refused but left in the field.
  if (Generaties(tekst) == 0) Weiger(MaxGen, "Onjuist aantal generaties (1-80)");
}

// OK checks the three number fields again: it can be reached without their
// leave steps having passed, and the build needs sound numbers.
void KwstTabelOpties::OKButton_Click() {
  // The first failing field's leave step shows its message, and nothing is stored while the dialog
  // stays open.
  if (!IsKwartierNummer(rt::Trim(KwNrProband.Text()))) return KwNrProband_LostFocus();
  if (!VanafGoed(rt::Trim(VanafKwartier.Text()), KwNrProband.Text())) return VanafKwartier_LostFocus();
  if (Generaties(rt::Trim(MaxGen.Text())) == 0) return MaxGen_LostFocus();

  KwstParameters& kp = KP();
  kp.KwNrProband = rt::Trim(KwNrProband.Text());
  kp.KwVanafKwartier = rt::Trim(VanafKwartier.Text());
  // List index 0-2 becomes SoortUitv 1-3.
  kp.KwSoortUitv = static_cast<int16_t>(BroerZusBox.ListIndex() + 1);
  kp.KwVolgHerh = Ja(KwHerhaalBox) ? kWaar : 0;
  kp.KwMaxGen = Generaties(rt::Trim(MaxGen.Text()));
  // The shared options come first, then the derived dialog's own option, then the stored choices.
  ZetGedeeldeOpties();
  ZetEigenOpties();
  BewaarKeuzes();
  forms::Unload(*this);
}

void KwstTabelOpties::ZetEigenKeuzes() const {
  IniClass ini;
  // Uses the same index-plus-1 mapping as KwSoortUitv, which VulVelden reads back.
  ini.IniZet("KWST", "SoortUitv", rt::CStr(static_cast<int16_t>(BroerZusBox.ListIndex() + 1)));
  ini.IniZet("KWST", "VolgHerh", JaNee(Ja(KwHerhaalBox)));
  BewaarEigenKeuze();
}
