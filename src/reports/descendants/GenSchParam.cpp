#include "reports/descendants/GenSchParam.h"

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "reports/common/OptieTeksten.h"
#include "reports/common/VasteTekst.h"
#include "reports/descendants/GenOpties.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/StamouderKop.h"
#include "settings/IniClass.h"

using namespace genopties;

namespace {

// A stored value of a list: its number when it names an entry, else the
// first entry.
int Keuze(const std::string& waarde, int aantal) {
  const int16_t n = Getal(waarde);
  return n >= 0 && n < aantal && !rt::Trim(waarde).empty() ? n : 0;
}

}  // namespace

GenSchParam::GenSchParam() : GenOptieVenster("GenSchParam") {
  GetalVeld(GrensLeeftijd, {1, 50, "De grensleeftijd is verplicht", "18", "Onjuiste grensleeftijd (1-50)"});
  // Enter only confirms the number of generations; it is checked when left.
  GetalVeld(MaxGen, kMaxGenRegel, false);
  GetalVeld(PosVNamen, {5, 30, nullptr, "", "Onjuist aantal posities voor voornamen (5-30)"});
  GetalVeld(PosANamen, {0, 25, nullptr, "", "Onjuist aantal posities voor achternamen (0-25)"});
  TekstVelden({&TitelTekst, &Inleiding1, &Inleiding2, &Inleiding3});
  OKButton.Click = Bind(&GenSchParam::OKButton_Click);
  BackButton.Click = [this] { Terug(); };
}

void GenSchParam::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Genealogie / Parenteel Schema Uitvoeropties");
  const ProbandNamen namen = ToonStamouderKop(NrStamouder, VoorNmStamouder, AchterNmStamouder, Periode);
  MaxGen.SetText("80");
  GrensLeeftijd.SetText("15");
  TitelTekst.SetText("Genealogie van " + namen.voornaam + " " + namen.achternaam);
  for (forms::TextBox* veld : {&Inleiding1, &Inleiding2, &Inleiding3}) veld->SetText("");

  IniClass ini;
  auto waarde = [&](const char* sleutel) { return ini.IniWaarde("GENB", sleutel); };
  VulRegels(ZonenBox, DochtersBox, waarde("VolgZonen"), waarde("VolgDochters"));
  VulJaNee(UitsluitBox, waarde("Uitsluiten") == "J");
  VulLijst(HorVerBox, {"Horizontaal", "Verticaal"}, waarde("Vertikaal") == "N" ? 0 : 1);
  VulJaNee(CentreerBox, waarde("Centreren") != "N");
  VulLijst(OokVNamenBox, {"Nee", "Alleen 1e", "Voorletters", "Volledig"}, Keuze(waarde("VoorNamen"), 4));
  PosVNamen.SetText(waarde("PosVNamen"));
  PosANamen.SetText(waarde("PosANamen"));
  VulLijst(OokPartnersBox, {"Nee", "Onder elkaar", "Naast elkaar"}, Keuze(waarde("Partners"), 3));
  VulLijst(OokDatumsBox, {"Nee", "Jaartallen", "Volledig"}, Keuze(waarde("ToonDatums"), 3));
  VulJaNee(OokPNrsBox, waarde("OokPrsNrs") != "N");
  VulJaNee(OokVNrsBox, waarde("OokVolgNrs") != "N");
  VulJaNee(OokRNrsBox, waarde("OokRelNrs") != "N");
  VulJaNee(InHTMLBox, waarde("HTML") == "J");
  VulJaNee(CopyrightBox, waarde("OokCopyRt") != "N");
  VulJaNee(OokMV77Box, waarde("OokMV77") != "N");
  grensVanInstellingen_ = genopties::GrensLeeftijd();
  GrensLeeftijd.SetText(grensVanInstellingen_);
  ZonenBox.SetFocus();
  KeuzesGetoond();
}

// The number fields are checked again: OK can be reached without leaving
// them, and the chart cannot draw values outside their ranges. The age limit
// the settings gave (79 by default, above what may be typed) is taken as it
// stands: default settings must not be refused.
void GenSchParam::OKButton_Click() {
  for (forms::TextBox* veld : {&GrensLeeftijd, &MaxGen, &PosVNamen, &PosANamen}) {
    if (veld == &GrensLeeftijd && veld->Text() == grensVanInstellingen_) continue;
    if (!GetalGoed(*veld)) return;
  }
  GenParameters& gp = GP();
  gp.GenVolgZonen = static_cast<int16_t>(ZonenBox.ListIndex() + 1);
  gp.GenVolgDochters = static_cast<int16_t>(DochtersBox.ListIndex() + 1);
  gp.GenGrensLeeftijd = Getal(GrensLeeftijd.Text());
  gp.GenUitsluiten = IsJa(UitsluitBox) ? -1 : 0;
  gp.GenVertikaal = HorVerBox.ListIndex() == 1 ? -1 : 0;
  gp.GenCentreren = IsJa(CentreerBox) ? -1 : 0;
  gp.GenMaxGen = Getal(MaxGen.Text());
  gp.GenVoorNamen = static_cast<int16_t>(OokVNamenBox.ListIndex());
  gp.GenPosVNamen = Getal(PosVNamen.Text());
  gp.GenPosANamen = Getal(PosANamen.Text());
  gp.GenPartners = static_cast<int16_t>(OokPartnersBox.ListIndex());
  gp.GenToonDatums = static_cast<int16_t>(OokDatumsBox.ListIndex());
  gp.GenOokPrsNrs = IsJa(OokPNrsBox) ? -1 : 0;
  gp.GenOokVolgNrs = IsJa(OokVNrsBox) ? -1 : 0;
  gp.GenOokRelNrs = IsJa(OokRNrsBox) ? -1 : 0;
  gp.GenHtmlUitvoer = IsJa(InHTMLBox) ? -1 : 0;
  ZetPaginaTeksten(TitelTekst.Text(), Inleiding1.Text(), Inleiding2.Text(), Inleiding3.Text(), IsJa(CopyrightBox),
                   IsJa(OokMV77Box));

  BewaarKeuzes();
  forms::Unload(*this);
}

// The copyright and made-with lines are never blank where the lists ask
// for them, so their keys follow the lists. The repetition rule has no
// list here: it is stored as the options hold it.
void GenSchParam::ZetKeuzes() const {
  IniClass ini;
  auto zet = [&](const char* sleutel, const std::string& waarde) { ini.IniZet("GENB", sleutel, waarde); };
  auto getal = [](int n) { return rt::Trim(rt::CStr(static_cast<int16_t>(n))); };
  zet("OokPrsNrs", JaNee(IsJa(OokPNrsBox)));
  zet("OokRelNrs", JaNee(IsJa(OokRNrsBox)));
  zet("OokVolgNrs", JaNee(IsJa(OokVNrsBox)));
  zet("Uitsluiten", JaNee(IsJa(UitsluitBox)));
  zet("Vertikaal", JaNee(HorVerBox.ListIndex() == 1));
  zet("Centreren", JaNee(IsJa(CentreerBox)));
  zet("VolgZonen", getal(ZonenBox.ListIndex() + 1));
  zet("VolgDochters", getal(DochtersBox.ListIndex() + 1));
  zet("VolgHerh", JaNee(GP().GenVolgHerh != 0));
  zet("HTML", JaNee(IsJa(InHTMLBox)));
  zet("OokCopyRt", JaNee(IsJa(CopyrightBox)));
  zet("OokMV77", JaNee(IsJa(OokMV77Box)));
  zet("VoorNamen", getal(OokVNamenBox.ListIndex()));
  zet("PosVNamen", getal(Getal(PosVNamen.Text())));
  zet("PosANamen", getal(Getal(PosANamen.Text())));
  zet("ToonDatums", getal(OokDatumsBox.ListIndex()));
  zet("Partners", getal(OokPartnersBox.ListIndex()));
}
