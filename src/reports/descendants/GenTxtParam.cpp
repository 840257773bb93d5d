#include "reports/descendants/GenTxtParam.h"

#include <string>

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Text.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/descendants/GenOpties.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/StamouderKop.h"
#include "settings/IniClass.h"

using namespace genopties;

namespace {

constexpr int16_t kWaar = -1;

int16_t Vlag(const forms::ComboBox& lijst) { return IsJa(lijst) ? kWaar : int16_t{0}; }

}  // namespace

GenTxtParam::GenTxtParam() : Form("GenTxtParam") {
  MaxGen.GotFocus = [this] { terug_ = false; };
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
  const ProbandNamen namen = ToonStamouderKop(NrStamouder, VoorNmStamouder, AchterNmStamouder, Periode);
  MaxGen.SetText("80");
  TitelTekst.SetText("Genealogie van " + namen.voornaam + " " + namen.achternaam);
  for (forms::TextBox* veld : {&Inleiding1, &Inleiding2, &Inleiding3}) veld->SetText("");

  IniClass ini;
  auto waarde = [&](const char* sleutel) { return ini.IniWaarde("GEN", sleutel); };
  VulRegels(ZonenBox, DochtersBox, waarde("VolgZonen"), waarde("VolgDochters"));
  VulJaNee(PrsHerhaalBox, waarde("VolgHerh") != "N");
  VulJaNee(UitsluitBox, waarde("Uitsluiten") == "J");
  VulLijst(PerTakBox, {"Per tak", "Per generatie"}, waarde("PerGeneratie") == "J" ? 1 : 0);
  VulJaNee(OokNrsBox, waarde("OokNummers") != "N");
  VulJaNee(OokOpmBox, waarde("OokOpm") != "N");
  VulJaNee(VerwijsBox, waarde("Verwijzing") != "N");
  VulJaNee(CopyrightBox, waarde("OokCopyRt") != "N");
  VulJaNee(OokMV77Box, waarde("OokMV77") != "N");
  VulJaNee(InHTMLBox, waarde("HTML") == "J");
  GrensLeeftijd.SetText(genopties::GrensLeeftijd());
  ZonenBox.SetFocus();
}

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

bool GenTxtParam::MaxGenGoed() { return ControleerGetal(MaxGen, kMaxGenRegel); }

void GenTxtParam::MaxGen_LostFocus() {
  if (terug_) return;
  if (!MaxGenGoed()) MaxGen.SetFocus();
}

void GenTxtParam::TekstVeld_LostFocus(forms::TextBox& veld) { veld.SetText(rt::Trim(veld.Text())); }

// OK checks the last generation again: Enter reaches OK without the field's
// leave step, and the tree keeps generations in six bits.
void GenTxtParam::OKButton_Click() {
  if (!MaxGenGoed()) return MaxGen.SetFocus();
  GenParameters& gp = GP();
  gp.GenVolgZonen = static_cast<int16_t>(ZonenBox.ListIndex() + 1);
  gp.GenVolgDochters = static_cast<int16_t>(DochtersBox.ListIndex() + 1);
  gp.GenGrensLeeftijd = Getal(GrensLeeftijd.Text());
  gp.GenVolgHerh = Vlag(PrsHerhaalBox);
  gp.GenUitsluiten = Vlag(UitsluitBox);
  gp.GenPerGeneratie = PerTakBox.ListIndex() == 1 ? kWaar : int16_t{0};
  gp.GenMaxGen = Getal(MaxGen.Text());
  gp.GenOokNummers = Vlag(OokNrsBox);
  gp.GenOokOpm = Vlag(OokOpmBox);
  gp.GenVerwijzing = Vlag(VerwijsBox);
  gp.GenHtmlUitvoer = Vlag(InHTMLBox);
  ZetPaginaTeksten(TitelTekst.Text(), Inleiding1.Text(), Inleiding2.Text(), Inleiding3.Text(), IsJa(CopyrightBox),
                   IsJa(OokMV77Box));

  IniClass ini;
  if (ini.IniWaarde("Systeem", "OpslaanVelden") == "J") {
    ini.IniZet("GEN", "Verwijzing", JaNee(gp.GenVerwijzing != 0));
    BewaarGenKeuzes();
  }
  forms::Unload(*this);
}

void GenTxtParam::BackButton_Click() {
  HM().PersNr = -1;
  forms::Unload(*this);
}
