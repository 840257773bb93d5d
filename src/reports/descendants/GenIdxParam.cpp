#include "reports/descendants/GenIdxParam.h"

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/descendants/GenOpties.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/StamouderKop.h"
#include "settings/IniClass.h"

using namespace genopties;

GenIdxParam::GenIdxParam() : Form("GenIdxParam") {
  MaxGen.GotFocus = [this] { terug_ = false; };
  MaxGen.KeyDown = Bind(&GenIdxParam::MaxGen_KeyDown);
  MaxGen.LostFocus = Bind(&GenIdxParam::MaxGen_LostFocus);
  for (forms::TextBox* veld : {&TitelTekst, &Inleiding1, &Inleiding2, &Inleiding3}) {
    veld->LostFocus = [this, veld] { Tekst_LostFocus(*veld); };
  }
  OKButton.Click = Bind(&GenIdxParam::OKButton_Click);
  BackButton.Click = Bind(&GenIdxParam::BackButton_Click);
}

void GenIdxParam::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Index Genealogie / Parenteel Uitvoeropties");
  HTMLfileTekst.SetText("GEN_DATA.HTM");
  const ProbandNamen namen = ToonStamouderKop(NrStamouder, VoorNmStamouder, AchterNmStamouder, Periode);
  MaxGen.SetText("80");
  GrensLeeftijd.SetText("15");
  TitelTekst.SetText("Genealogie van " + namen.voornaam + " " + namen.achternaam);
  for (forms::TextBox* veld : {&Inleiding1, &Inleiding2, &Inleiding3}) veld->SetText("");

  IniClass ini;
  auto waarde = [&](const char* sleutel) { return ini.IniWaarde("GEN", sleutel); };
  VulRegels(ZonenBox, DochtersBox, waarde("VolgZonen"), waarde("VolgDochters"));
  VulLijst(PerTakBox, {"Per tak", "Per generatie"}, waarde("PerGeneratie") == "J" ? 1 : 0);
  VulJaNee(UitsluitBox, waarde("Uitsluiten") == "J");
  VulJaNee(InHTMLBox, waarde("HTML") == "J");
  VulJaNee(OokNrsBox, waarde("OokNummers") != "N");
  VulJaNee(OokOpmBox, waarde("OokOpm") != "N");
  VulJaNee(PrsHerhaalBox, waarde("VolgHerh") != "N");
  VulJaNee(CopyrightBox, waarde("OokCopyRt") != "N");
  VulJaNee(OokMV77Box, waarde("OokMV77") != "N");
  GrensLeeftijd.SetText(genopties::GrensLeeftijd());
}

void GenIdxParam::MaxGen_KeyDown(int16_t& KeyCode, int16_t Shift) {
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

bool GenIdxParam::MaxGen_Controle() { return ControleerGetal(MaxGen, kMaxGenRegel); }

void GenIdxParam::MaxGen_LostFocus() {
  if (terug_) return;
  if (!MaxGen_Controle()) MaxGen.SetFocus();
}

void GenIdxParam::Tekst_LostFocus(forms::TextBox& veld) { veld.SetText(rt::Trim(veld.Text())); }

// The number of generations is checked again: OK can be reached without
// leaving its field.
void GenIdxParam::OKButton_Click() {
  if (!MaxGen_Controle()) return MaxGen.SetFocus();
  GenParameters& gp = GP();
  gp.GenOokOpm = IsJa(OokOpmBox) ? -1 : 0;
  gp.GenOokNummers = IsJa(OokNrsBox) ? -1 : 0;
  gp.GenVolgHerh = IsJa(PrsHerhaalBox) ? -1 : 0;
  gp.GenUitsluiten = IsJa(UitsluitBox) ? -1 : 0;
  gp.GenHtmlUitvoer = IsJa(InHTMLBox) ? -1 : 0;
  gp.GenPerGeneratie = PerTakBox.ListIndex() == 1 ? -1 : 0;
  gp.GenVolgZonen = static_cast<int16_t>(ZonenBox.ListIndex() + 1);
  gp.GenVolgDochters = static_cast<int16_t>(DochtersBox.ListIndex() + 1);
  gp.GenHTMLfile = rt::Trim(HTMLfileTekst.Text());
  ZetPaginaTeksten(TitelTekst.Text(), Inleiding1.Text(), Inleiding2.Text(), Inleiding3.Text(), IsJa(CopyrightBox),
                   IsJa(OokMV77Box));
  gp.GenMaxGen = Getal(MaxGen.Text());
  gp.GenGrensLeeftijd = Getal(GrensLeeftijd.Text());

  IniClass ini;
  if (ini.IniWaarde("Systeem", "OpslaanVelden") == "J") {
    BewaarGenKeuzes();
  }
  forms::Unload(*this);
}

void GenIdxParam::BackButton_Click() {
  terug_ = true;
  HM().PersNr = -1;
  forms::Unload(*this);
}
