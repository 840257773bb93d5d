#include "reports/descendants/GenTxtParam.h"

#include <algorithm>
#include <string>

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/ahnentafel/ProbandKop.h"
#include "reports/descendants/GenParameters.h"
#include "settings/IniClass.h"
#include "settings/dialogs/IniKeuzeLijst.h"

namespace {

constexpr int16_t kWaar = -1;
constexpr int16_t kMaxGeneraties = 80;

// "Ja" unless the stored value is exactly "N".
constexpr KeuzeLijst kJaTenzijNee{kJaNeeKeuzes, false, 0};
constexpr Keuze kPerTakKeuzes[] = {{"Per tak", "N"}, {"Per generatie", "J"}};
constexpr KeuzeLijst kPerTak{kPerTakKeuzes, false, 0};

const char* const kZonen[] = {"Geen Zonen", "Zonen met nageslacht", "Zonen met Relatie(s)", "Zonen ouder dan .. jaar",
                              "Alle Zonen"};
const char* const kDochters[] = {"Geen Dochters",     "Dochters met nageslacht",    "Dochters met Relatie(s)",
                                 "Ongehuwde Moeders", "Dochters ouder dan .. jaar", "Alle Dochters"};

bool Ja(const forms::ComboBox& lijst) { return lijst.ListIndex() == 0; }
int16_t Vlag(const forms::ComboBox& lijst) { return Ja(lijst) ? kWaar : int16_t{0}; }

// The whole-number part of a text, held within 16 bits.
int16_t HeelGetal(const std::string& tekst) {
  const double waarde = rt::Val(tekst);
  return static_cast<int16_t>(std::clamp(waarde, -32768.0, 32767.0));
}

// A rule list shows the stored rule number; a number outside the list (an
// empty value among them) leaves it without a choice.
template <size_t N>
void VulRegels(forms::ComboBox& lijst, const char* const (&regels)[N], const std::string& waarde) {
  for (const char* regel : regels) lijst.AddItem(regel);
  const double nummer = rt::Val(waarde);
  lijst.SetListIndex(nummer >= 1 && nummer <= N ? static_cast<int>(nummer) - 1 : -1);
}

bool MaxGenGoed(const std::string& tekst) {
  const double waarde = rt::Val(tekst);
  return waarde >= 1 && waarde < kMaxGeneraties + 1;
}

}  // namespace

GenTxtParam::GenTxtParam() : Form("GenTxtParam") {
  MaxGen.GotFocus = Bind(&GenTxtParam::MaxGen_GotFocus);
  MaxGen.KeyDown = Bind(&GenTxtParam::MaxGen_KeyDown);
  MaxGen.LostFocus = Bind(&GenTxtParam::MaxGen_LostFocus);
  for (forms::TextBox* veld : {&TitelTekst, &Inleiding1, &Inleiding2, &Inleiding3}) {
    veld->LostFocus = [this, veld] { TekstVeld_LostFocus(*veld); };
  }
  OKButton.Click = Bind(&GenTxtParam::OKButton_Click);
  BackButton.Click = Bind(&GenTxtParam::BackButton_Click);
}

void GenTxtParam::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Genealogie / Parenteel Uitvoeropties");
  const ProbandNamen namen = ToonPersoonKop(GP().StamouderNr, NrStamouder, VoorNmStamouder, AchterNmStamouder, Periode);

  MaxGen.SetText("80");
  GrensLeeftijd.SetText("15");
  TitelTekst.SetText("Genealogie van " + namen.voornaam + " " + namen.achternaam);
  Inleiding1.SetText("");
  Inleiding2.SetText("");
  Inleiding3.SetText("");

  IniClass ini;
  VulRegels(ZonenBox, kZonen, ini.IniWaarde("GEN", "VolgZonen"));
  VulRegels(DochtersBox, kDochters, ini.IniWaarde("GEN", "VolgDochters"));
  ToonKeuze(PrsHerhaalBox, kJaTenzijNee, ini.IniWaarde("GEN", "VolgHerh"));
  ToonKeuze(UitsluitBox, kJaNee, ini.IniWaarde("GEN", "Uitsluiten"));
  ToonKeuze(PerTakBox, kPerTak, ini.IniWaarde("GEN", "PerGeneratie"));
  ToonKeuze(OokNrsBox, kJaTenzijNee, ini.IniWaarde("GEN", "OokNummers"));
  ToonKeuze(OokOpmBox, kJaTenzijNee, ini.IniWaarde("GEN", "OokOpm"));
  ToonKeuze(VerwijsBox, kJaTenzijNee, ini.IniWaarde("GEN", "Verwijzing"));
  ToonKeuze(CopyrightBox, kJaTenzijNee, ini.IniWaarde("GEN", "OokCopyRt"));
  ToonKeuze(OokMV77Box, kJaTenzijNee, ini.IniWaarde("GEN", "OokMV77"));
  ToonKeuze(InHTMLBox, kJaNee, ini.IniWaarde("GEN", "HTML"));
  // Following nobody at all makes no report: such stored rules give way to
  // the usual ones.
  if (ZonenBox.ListIndex() == 0 && DochtersBox.ListIndex() == 0) {
    ZonenBox.SetListIndex(1);
    DochtersBox.SetListIndex(3);
  }
  // An age limit that does not fit the numbers of the build leaves the
  // field at its default.
  const double leeftijd = rt::Val(ini.IniWaarde("GEN", "Leeftijd"));
  if (leeftijd > 10 && leeftijd <= 32767) GrensLeeftijd.SetText(rt::CStr(static_cast<int16_t>(leeftijd)));
  ZonenBox.SetFocus();
}

void GenTxtParam::MaxGen_GotFocus() { terug_ = false; }

void GenTxtParam::MaxGen_KeyDown(int16_t& KeyCode, int16_t Shift) {
  std::string tekst = MaxGen.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) {
    terug_ = true;
    return BackButton_Click();
  }
  MaxGen.SetText(tekst);
  if (actie == kActieBevestigen) MaxGen_LostFocus();
}

void GenTxtParam::MaxGen_LostFocus() {
  if (terug_) return;
  const std::string tekst = rt::Trim(MaxGen.Text());
  MaxGen.SetText(tekst);
  if (tekst.empty()) {
    forms::MsgBox("Het maximum aantal generaties is verplicht", forms::vbExclamation);
    MaxGen.SetText("80");
    return MaxGen.SetFocus();
  }
  if (!MaxGenGoed(tekst)) {
    forms::MsgBox("Onjuist aantal generaties (1-80)", forms::vbExclamation);
    MaxGen.SetFocus();
  }
}

void GenTxtParam::TekstVeld_LostFocus(forms::TextBox& veld) { veld.SetText(rt::Trim(veld.Text())); }

// OK checks the last generation again: Enter reaches OK without the field's
// leave step, and the tree keeps generations in six bits.
void GenTxtParam::OKButton_Click() {
  if (!MaxGenGoed(rt::Trim(MaxGen.Text()))) return MaxGen_LostFocus();

  GenParameters& gp = GP();
  gp.GenVolgZonen = static_cast<int16_t>(ZonenBox.ListIndex() + 1);
  gp.GenVolgDochters = static_cast<int16_t>(DochtersBox.ListIndex() + 1);
  gp.GenGrensLeeftijd = HeelGetal(GrensLeeftijd.Text());
  gp.GenVolgHerh = Vlag(PrsHerhaalBox);
  gp.GenUitsluiten = Vlag(UitsluitBox);
  gp.GenPerGeneratie = PerTakBox.ListIndex() == 1 ? kWaar : int16_t{0};
  gp.GenMaxGen = HeelGetal(rt::Trim(MaxGen.Text()));
  gp.GenOokNummers = Vlag(OokNrsBox);
  gp.GenOokOpm = Vlag(OokOpmBox);
  gp.GenVerwijzing = Vlag(VerwijsBox);
  gp.GenHtmlUitvoer = Vlag(InHTMLBox);
  gp.GenTitelTekst = rt::Trim(TitelTekst.Text());
  gp.GenInleiding1 = Inleiding1.Text();
  gp.GenInleiding2 = Inleiding2.Text();
  gp.GenInleiding3 = Inleiding3.Text();
  gp.GenMaakTekst = Ja(OokMV77Box) ? kKwMaakTekst : "";
  gp.GenCopyrightTekst = Ja(CopyrightBox) ? CopyrightRegel() : "";

  IniClass ini;
  if (ini.IniWaarde("Systeem", "OpslaanVelden") == "J") {
    ini.IniZet("GEN", "OokNummers", JaNee(gp.GenOokNummers != 0));
    ini.IniZet("GEN", "OokOpm", JaNee(gp.GenOokOpm != 0));
    ini.IniZet("GEN", "Verwijzing", JaNee(gp.GenVerwijzing != 0));
    ini.IniZet("GEN", "Uitsluiten", JaNee(gp.GenUitsluiten != 0));
    ini.IniZet("GEN", "PerGeneratie", JaNee(gp.GenPerGeneratie != 0));
    ini.IniZet("GEN", "VolgZonen", rt::CStr(gp.GenVolgZonen));
    ini.IniZet("GEN", "VolgDochters", rt::CStr(gp.GenVolgDochters));
    ini.IniZet("GEN", "VolgHerh", JaNee(gp.GenVolgHerh != 0));
    ini.IniZet("GEN", "HTML", JaNee(gp.GenHtmlUitvoer != 0));
    ini.IniZet("GEN", "OokCopyRt", JaNee(!IsBlanco(gp.GenCopyrightTekst.Tekst())));
    ini.IniZet("GEN", "OokMV77", JaNee(!IsBlanco(gp.GenMaakTekst.Tekst())));
    ini.IniSchrijf();
  }
  forms::Unload(*this);
}

void GenTxtParam::BackButton_Click() {
  HM().PersNr = -1;
  forms::Unload(*this);
}
