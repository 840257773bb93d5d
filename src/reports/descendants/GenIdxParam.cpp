/*
 * Fills the index options dialog from fixed defaults and the GEN section, and on OK copies its
 * choices into the shared descendant options. Yes/no boxes become -1 or 0, list indexes become
 * codes from 1, and the page texts go through ZetPaginaTeksten. ZetKeuzes hands the boxes to
 * ZetGenKeuzes for storing.
 */
#include "reports/descendants/GenIdxParam.h"

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "reports/descendants/GenOpties.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/StamouderKop.h"
#include "settings/IniClass.h"

using namespace genopties;

GenIdxParam::GenIdxParam() : GenOptieVenster("GenIdxParam") {
  GetalVeld(MaxGen, kMaxGenRegel);
  TekstVelden({&TitelTekst, &Inleiding1, &Inleiding2, &Inleiding3});
  OKButton.Click = Bind(&GenIdxParam::OKButton_Click);
  BackButton.Click = [this] { Terug(); };
}

void GenIdxParam::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Index Genealogie / Parenteel Uitvoeropties");
  HTMLfileTekst.SetText("GEN_DATA.HTM");
  // The names come back for the default title.
  const ProbandNamen namen = ToonStamouderKop(NrStamouder, VoorNmStamouder, AchterNmStamouder, Periode);
  // Defaults first; the GEN values read below overwrite what they cover.
  MaxGen.SetText("80");
  GrensLeeftijd.SetText("15");
  TitelTekst.SetText("Genealogie van " + namen.voornaam + " " + namen.achternaam);
  for (forms::TextBox* veld : {&Inleiding1, &Inleiding2, &Inleiding3}) veld->SetText("");

  IniClass ini;
  auto waarde = [&](const char* sleutel) { return ini.IniWaarde("GEN", sleutel); };
  VulRegels(ZonenBox, DochtersBox, waarde("VolgZonen"), waarde("VolgDochters"));
  // Index 1 (per generation) is chosen only by a stored J.
  VulLijst(PerTakBox, {"Per tak", "Per generatie"}, waarde("PerGeneratie") == "J" ? 1 : 0);
  VulJaNee(UitsluitBox, waarde("Uitsluiten") == "J");
  VulJaNee(InHTMLBox, waarde("HTML") == "J");
  // These default to yes: only a stored N turns them off.
  VulJaNee(OokNrsBox, waarde("OokNummers") != "N");
  VulJaNee(OokOpmBox, waarde("OokOpm") != "N");
  VulJaNee(PrsHerhaalBox, waarde("VolgHerh") != "N");
  VulJaNee(CopyrightBox, waarde("OokCopyRt") != "N");
  VulJaNee(OokMV77Box, waarde("OokMV77") != "N");
  // Replaces the 15 set above with the value from genopties.
  GrensLeeftijd.SetText(genopties::GrensLeeftijd());
  KeuzesGetoond();
}

// The number of generations is checked again: OK can be reached without
// leaving its field.
void GenIdxParam::OKButton_Click() {
  if (!GetalGoed(MaxGen)) return;
  GenParameters& gp = GP();
  // -1 for yes and 0 for no, the true and false of the options.
  gp.GenOokOpm = IsJa(OokOpmBox) ? -1 : 0;
  gp.GenOokNummers = IsJa(OokNrsBox) ? -1 : 0;
  gp.GenVolgHerh = IsJa(PrsHerhaalBox) ? -1 : 0;
  gp.GenUitsluiten = IsJa(UitsluitBox) ? -1 : 0;
  gp.GenHtmlUitvoer = IsJa(InHTMLBox) ? -1 : 0;
  gp.GenPerGeneratie = PerTakBox.ListIndex() == 1 ? -1 : 0;
  // List index 0 becomes code 1, so the codes match the cases in VolgKind.
  gp.GenVolgZonen = static_cast<int16_t>(ZonenBox.ListIndex() + 1);
  gp.GenVolgDochters = static_cast<int16_t>(DochtersBox.ListIndex() + 1);
  gp.GenHTMLfile = rt::Trim(HTMLfileTekst.Text());
  ZetPaginaTeksten(TitelTekst.Text(), Inleiding1.Text(), Inleiding2.Text(), Inleiding3.Text(), IsJa(CopyrightBox),
                   IsJa(OokMV77Box));
  // Read only after the check above has passed.
  gp.GenMaxGen = Getal(MaxGen.Text());
  gp.GenGrensLeeftijd = Getal(GrensLeeftijd.Text());

  BewaarKeuzes();
  forms::Unload(*this);
}

void GenIdxParam::ZetKeuzes() const {
  ZetGenKeuzes({OokNrsBox, OokOpmBox, UitsluitBox, PerTakBox, ZonenBox, DochtersBox, PrsHerhaalBox, InHTMLBox,
                CopyrightBox, OokMV77Box});
}
