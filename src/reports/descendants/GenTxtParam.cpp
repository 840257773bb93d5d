/*
 * Runs the options window of the text descendant report. On load it shows the Stamouder head, sets
 * the defaults for the maximum generation and the page texts, and fills the lists from the GEN
 * section of the ini settings. OK copies the choices into GP() as list numbers and -1/0 flags,
 * sets the page texts, saves the choices and unloads the window. Terug goes back.
 */
#include "reports/descendants/GenTxtParam.h"

#include "platform/runtime/Text.h"
#include "reports/common/OptieTeksten.h"
#include "reports/descendants/GenOpties.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/StamouderKop.h"
#include "settings/IniClass.h"

using namespace genopties;

namespace {

// A true flag is -1 and a false flag is 0.
constexpr int16_t kWaar = -1;

int16_t Vlag(const forms::ComboBox& lijst) { return IsJa(lijst) ? kWaar : int16_t{0}; }

}  // namespace

GenTxtParam::GenTxtParam() : GenOptieVenster("GenTxtParam") {
  GetalVeld(MaxGen, kMaxGenRegel);
  TekstVelden({&TitelTekst, &Inleiding1, &Inleiding2, &Inleiding3});
  OKButton.Click = Bind(&GenTxtParam::OKButton_Click);
  BackButton.Click = [this] { Terug(); };
}

void GenTxtParam::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Genealogie / Parenteel Uitvoeropties");
  const ProbandNamen namen = ToonStamouderKop(NrStamouder, VoorNmStamouder, AchterNmStamouder, Periode);
  // Each time the window loads, the maximum generation starts at 80 and the intro lines start
  // empty.
  MaxGen.SetText("80");
  TitelTekst.SetText("Genealogie van " + namen.voornaam + " " + namen.achternaam);
  for (forms::TextBox* veld : {&Inleiding1, &Inleiding2, &Inleiding3}) veld->SetText("");

  IniClass ini;
  auto waarde = [&](const char* sleutel) { return ini.IniWaarde("GEN", sleutel); };
  VulRegels(ZonenBox, DochtersBox, waarde("VolgZonen"), waarde("VolgDochters"));
  // Options tested with != "N" are on unless stored as N, and those tested with == "J" are off
  // unless stored as J.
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
  KeuzesGetoond();
}

// OK checks the last generation again: Enter reaches OK without the field's
// leave step, and the tree keeps generations in six bits.
void GenTxtParam::OKButton_Click() {
  if (!GetalGoed(MaxGen)) return;
  GenParameters& gp = GP();
  // List indexes start at 0, while the options start at 1.
  gp.GenVolgZonen = static_cast<int16_t>(ZonenBox.ListIndex() + 1);
  gp.GenVolgDochters = static_cast<int16_t>(DochtersBox.ListIndex() + 1);
  gp.GenGrensLeeftijd = Getal(GrensLeeftijd.Text());
  gp.GenVolgHerh = Vlag(PrsHerhaalBox);
  gp.GenUitsluiten = Vlag(UitsluitBox);
  // Only the second entry, "Per generatie", sets the flag.
  gp.GenPerGeneratie = PerTakBox.ListIndex() == 1 ? kWaar : int16_t{0};
  gp.GenMaxGen = Getal(MaxGen.Text());
  gp.GenOokNummers = Vlag(OokNrsBox);
  gp.GenOokOpm = Vlag(OokOpmBox);
  gp.GenVerwijzing = Vlag(VerwijsBox);
  gp.GenHtmlUitvoer = Vlag(InHTMLBox);
  ZetPaginaTeksten(TitelTekst.Text(), Inleiding1.Text(), Inleiding2.Text(), Inleiding3.Text(), IsJa(CopyrightBox),
                   IsJa(OokMV77Box));

  BewaarKeuzes();
  forms::Unload(*this);
}

void GenTxtParam::ZetKeuzes() const {
  // Verwijzing is written here separately; the other boxes are saved through ZetGenKeuzes.
  IniClass().IniZet("GEN", "Verwijzing", JaNee(IsJa(VerwijsBox)));
  ZetGenKeuzes({OokNrsBox, OokOpmBox, UitsluitBox, PerTakBox, ZonenBox, DochtersBox, PrsHerhaalBox, InHTMLBox,
                CopyrightBox, OokMV77Box});
}
