#include "reports/ahnentafel/KwstTxtParam.h"

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "reports/ahnentafel/KwartierNummer.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/ahnentafel/ProbandKop.h"
#include "settings/IniClass.h"
#include "settings/dialogs/IniKeuzeLijst.h"

namespace {

constexpr int16_t kWaar = -1;
constexpr int16_t kMaxGeneraties = 80;

// "Ja" unless the stored value is exactly "N".
constexpr KeuzeLijst kJaTenzijNee{kJaNeeKeuzes, false, 0};

const char* const kBroerZusKeuzes[] = {"Zonder Broers en Zussen", "Met Broers en Zussen van de Proband",
                                       "Met Alle Broers en Zussen"};

// Digits only, at least one of them not 0.
bool NummerVorm(const std::string& tekst) {
  return !tekst.empty() && tekst.find_first_not_of("0123456789") == std::string::npos &&
         tekst.find_first_not_of('0') != std::string::npos;
}

int16_t Generaties(const std::string& tekst) {
  const double waarde = rt::Val(tekst);
  if (waarde < 1 || waarde >= kMaxGeneraties + 1) return 0;
  return static_cast<int16_t>(waarde);
}

bool Ja(const forms::ComboBox& lijst) { return lijst.ListIndex() == 0; }

}  // namespace

KwstTxtParam::KwstTxtParam() : Form("KwstTxtParam") {
  for (forms::TextBox* veld : {&KwNrProband, &VanafKwartier, &MaxGen}) {
    veld->GotFocus = Bind(&KwstTxtParam::NummerVeld_GotFocus);
  }
  KwNrProband.KeyDown = Bind(&KwstTxtParam::KwNrProband_KeyDown);
  VanafKwartier.KeyDown = Bind(&KwstTxtParam::VanafKwartier_KeyDown);
  MaxGen.KeyDown = Bind(&KwstTxtParam::MaxGen_KeyDown);
  KwNrProband.LostFocus = Bind(&KwstTxtParam::KwNrProband_LostFocus);
  VanafKwartier.LostFocus = Bind(&KwstTxtParam::VanafKwartier_LostFocus);
  MaxGen.LostFocus = Bind(&KwstTxtParam::MaxGen_LostFocus);
  for (forms::TextBox* veld : {&TitelTekst, &Inleiding1, &Inleiding2, &Inleiding3}) {
    veld->LostFocus = [this, veld] { TekstVeld_LostFocus(*veld); };
  }
  OKButton.Click = Bind(&KwstTxtParam::OKButton_Click);
  BackButton.Click = Bind(&KwstTxtParam::BackButton_Click);
}

void KwstTxtParam::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Kwartierstaat Uitvoeropties");
  const ProbandNamen namen = ToonProbandKop(NrProband, VoorNmProband, AchterNmProband, Periode);

  KwNrProband.SetText("1");
  VanafKwartier.SetText("1");
  MaxGen.SetText("80");
  TitelTekst.SetText("Kwartierstaat van " + namen.voornaam + " " + namen.achternaam);
  Inleiding1.SetText("");
  Inleiding2.SetText("");
  Inleiding3.SetText("");

  IniClass ini;
  for (const char* keuze : kBroerZusKeuzes) BroerZusBox.AddItem(keuze);
  const double soort = rt::Val(ini.IniWaarde("KWST", "SoortUitv"));
  BroerZusBox.SetListIndex(soort == 2 ? 1 : soort == 3 ? 2 : 0);
  ToonKeuze(OokNrsBox, kJaTenzijNee, ini.IniWaarde("KWST", "OokNummers"));
  ToonKeuze(OokOpmBox, kJaTenzijNee, ini.IniWaarde("KWST", "OokOpm"));
  ToonKeuze(KwHerhaalBox, kJaTenzijNee, ini.IniWaarde("KWST", "VolgHerh"));
  ToonKeuze(CopyrightBox, kJaTenzijNee, ini.IniWaarde("KWST", "OokCopyRt"));
  ToonKeuze(OokMV77Box, kJaTenzijNee, ini.IniWaarde("KWST", "OokMV77"));
  ToonKeuze(InHTMLBox, kJaNee, ini.IniWaarde("KWST", "HTML"));
  BroerZusBox.SetFocus();
}

void KwstTxtParam::NummerVeld_GotFocus() { annuleren_ = 0; }

void KwstTxtParam::NummerToets(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift, void (KwstTxtParam::*verlaat)()) {
  std::string tekst = veld.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) {
    annuleren_ = kWaar;
    return BackButton_Click();
  }
  veld.SetText(tekst);
  if (actie == kActieBevestigen) (this->*verlaat)();
}

void KwstTxtParam::KwNrProband_KeyDown(int16_t& KeyCode, int16_t Shift) {
  NummerToets(KwNrProband, KeyCode, Shift, &KwstTxtParam::KwNrProband_LostFocus);
}

void KwstTxtParam::VanafKwartier_KeyDown(int16_t& KeyCode, int16_t Shift) {
  NummerToets(VanafKwartier, KeyCode, Shift, &KwstTxtParam::VanafKwartier_LostFocus);
}

void KwstTxtParam::MaxGen_KeyDown(int16_t& KeyCode, int16_t Shift) {
  NummerToets(MaxGen, KeyCode, Shift, &KwstTxtParam::MaxGen_LostFocus);
}

void KwstTxtParam::Weiger(forms::TextBox& veld, const std::string& melding) {
  forms::MsgBox(melding, forms::vbExclamation);
  veld.SetFocus();
}

// Leaving the proband number always resets the first number to write.
void KwstTxtParam::KwNrProband_LostFocus() {
  if (annuleren_ != 0) return;
  const std::string tekst = rt::Trim(KwNrProband.Text());
  KwNrProband.SetText(tekst);
  if (tekst.empty()) {
    KwNrProband.SetText("1");
    Weiger(KwNrProband, "Het kwartiernummer van de proband is verplicht");
  } else if (!NummerVorm(tekst)) {
    Weiger(KwNrProband, "Onjuist kwartiernummer (geen getal)");
  }
  VanafKwartier.SetText(KwNrProband.Text());
}

void KwstTxtParam::VanafKwartier_LostFocus() {
  if (annuleren_ != 0) return;
  const std::string tekst = rt::Trim(VanafKwartier.Text());
  VanafKwartier.SetText(tekst);
  if (tekst.empty()) {
    VanafKwartier.SetText(KwNrProband.Text());
    return Weiger(VanafKwartier, "Het eerst uit te voeren kwartiernummer is verplicht");
  }
  if (!NummerVorm(tekst)) Weiger(VanafKwartier, "Onjuist kwartiernummer (geen getal)");
  if (KwstVergelijk(tekst, KwNrProband.Text()) == 0) {
    Weiger(VanafKwartier, "Het eerst uit te voeren kwartiernummer mag niet kleiner zijn dan dat van de proband");
  }
}

void KwstTxtParam::MaxGen_LostFocus() {
  if (annuleren_ != 0) return;
  const std::string tekst = rt::Trim(MaxGen.Text());
  MaxGen.SetText(tekst);
  if (tekst.empty()) {
    MaxGen.SetText("80");
    return Weiger(MaxGen, "Het maximum aantal generaties is verplicht");
  }
  if (Generaties(tekst) == 0) Weiger(MaxGen, "Onjuist aantal generaties (1-80)");
}

void KwstTxtParam::TekstVeld_LostFocus(forms::TextBox& veld) { veld.SetText(rt::Trim(veld.Text())); }

bool KwstTxtParam::ProbandGoed() const { return NummerVorm(rt::Trim(KwNrProband.Text())); }

bool KwstTxtParam::VanafGoed() const {
  const std::string tekst = rt::Trim(VanafKwartier.Text());
  return NummerVorm(tekst) && KwstVergelijk(tekst, KwNrProband.Text()) != 0;
}

bool KwstTxtParam::MaxGenGoed() const { return Generaties(rt::Trim(MaxGen.Text())) != 0; }

// OK checks the three number fields again: it can be reached without their
// leave steps having passed, and the build needs sound numbers.
void KwstTxtParam::OKButton_Click() {
  if (!ProbandGoed()) return KwNrProband_LostFocus();
  if (!VanafGoed()) return VanafKwartier_LostFocus();
  if (!MaxGenGoed()) return MaxGen_LostFocus();

  KwstParameters& kp = KP();
  Hoofdmodule& hm = HM();
  kp.KwNrProband = rt::Trim(KwNrProband.Text());
  kp.KwVanafKwartier = rt::Trim(VanafKwartier.Text());
  kp.KwSoortUitv = static_cast<int16_t>(BroerZusBox.ListIndex() + 1);
  kp.KwOokOpm = Ja(OokOpmBox) ? kWaar : 0;
  hm.KwOokNummers = Ja(OokNrsBox) ? kWaar : 0;
  kp.KwVolgHerh = Ja(KwHerhaalBox) ? kWaar : 0;
  hm.HtmlUitvoer = Ja(InHTMLBox) ? kWaar : 0;
  kp.KwMaakTekst = Ja(OokMV77Box) ? kKwMaakTekst : "";
  kp.KwTitelTekst = rt::Trim(TitelTekst.Text());
  kp.KwInleiding1 = Inleiding1.Text();
  kp.KwInleiding2 = Inleiding2.Text();
  kp.KwInleiding3 = Inleiding3.Text();
  kp.KwMaxGen = Generaties(rt::Trim(MaxGen.Text()));
  kp.KwCopyrightTekst = Ja(CopyrightBox) ? CopyrightRegel() : "";

  IniClass ini;
  if (ini.IniWaarde("Systeem", "OpslaanVelden") == "J") {
    ini.IniZet("KWST", "SoortUitv", rt::CStr(kp.KwSoortUitv));
    ini.IniZet("KWST", "OokNummers", JaNee(hm.KwOokNummers != 0));
    ini.IniZet("KWST", "OokOpm", JaNee(kp.KwOokOpm != 0));
    ini.IniZet("KWST", "VolgHerh", JaNee(kp.KwVolgHerh != 0));
    ini.IniZet("KWST", "HTML", JaNee(hm.HtmlUitvoer != 0));
    ini.IniZet("KWST", "OokCopyRt", JaNee(!IsBlanco(kp.KwCopyrightTekst.Tekst())));
    ini.IniZet("KWST", "OokMV77", JaNee(!IsBlanco(kp.KwMaakTekst.Tekst())));
    ini.IniSchrijf();
  }
  forms::Unload(*this);
}

void KwstTxtParam::BackButton_Click() {
  HM().PersNr = -1;
  forms::Unload(*this);
}
