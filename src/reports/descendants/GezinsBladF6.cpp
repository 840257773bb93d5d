// The F6 family sheet: a fixed form with the man's data in the left half
// and the woman's in the right half of one set of labelled lines, the
// parents of both, the relation's places and dates, and a table of the
// children. It writes no remarks.
#include <array>
#include <string>

#include "base/Hoofdmodule.h"
#include "dates/Datum.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "reports/common/SchrijfHulp.h"
#include "reports/descendants/GezinParameters.h"
#include "reports/descendants/GezinsBlad.h"
#include "settings/IniClass.h"
#include "text/Gezindte.h"
#include "text/TekstSchrijver.h"

namespace {

constexpr int16_t kWaar = -1;
// The width of the man's half; the woman's values start at this column.
constexpr size_t kHelft = 48;

void RegelTekst(const std::string& tekst) { SchrijfTekst(tekst, kWaar, kWaar); }

// Pads with blanks or cuts to exactly breedte characters, so a man's value longer than 48
// characters is cut.
std::string Breed(std::string tekst, size_t breedte) {
  tekst.resize(breedte, ' ');
  return tekst;
}

std::string Getal(int16_t n) { return rt::Trim(rt::CStr(n)); }

// The date with its qualifier; a second date is the upper bound of a period.
std::string DatumZin(int16_t dm, int16_t jaar, const std::string& corr, int16_t dm2 = 0, int16_t jaar2 = 0) {
  return DatumPlaatsTekst("", "", "", -1, dm, jaar, corr, 0, dm2, jaar2);
}

class F6 {
 public:
  void Schrijf();

 private:
  void Waarden(const PersoonMV77& p, int16_t nr);
  void Ouders(int16_t ouders, size_t vader, size_t moeder);

  std::array<std::string, 35> r_;
  PersoonMV77 persoon_;
  RelatieMV77 relatie_;
  PlaatsMV77 plaats_;
};

void F6::Waarden(const PersoonMV77& p, int16_t nr) {
  const bool nummers = GZ().GezinOokNummers != 0;
  r_[2] += p.AchterNaamTrue() + (nummers ? " [" + Getal(nr) + "]" : "");
  r_[3] += p.VoorNaamTrue();
  r_[5] += plaats_.Naam2(p.GebPlaatsNr());
  r_[6] += DatumZin(p.GebDagMaand(), p.GebJaar(), p.GebCorr(), p.DoopDagMaand(), p.DoopJaar());
  r_[8] += plaats_.Naam2(p.DoopPlaatsNr());
  r_[9] += DatumZin(p.DoopDagMaand(), p.DoopJaar(), "");
  r_[11] += plaats_.Naam2(p.OvlPlaatsNr());
  r_[12] += DatumZin(p.OvDagMaand(), p.OvJaar(), p.OvlCorr(), p.BegrDagMaand(), p.BegrJaar());
  r_[14] += plaats_.Naam2(p.BegrPlaatsNr());
  r_[15] += DatumZin(p.BegrDagMaand(), p.BegrJaar(), "");
  r_[17] += GezindteNaam(p.Religie());
  r_[18] += p.beroep();
}

// Appends the father and mother of the parents relation ouders to the given lines. It reads
// relatie_, which is why Schrijf reads the relation again before the relation lines.
void F6::Ouders(int16_t ouders, size_t vaderRegel, size_t moederRegel) {
  if (ouders == 0 || !relatie_.Lees(ouders)) return;
  const bool nummers = GZ().GezinOokNummers != 0;
  const int16_t vader = relatie_.ManNr();
  const int16_t moeder = relatie_.VrouwNr();
  if (vader != 0 && persoon_.Lees(vader)) {
    r_[vaderRegel] += persoon_.NaamVoluit() + (nummers ? "[" + Getal(vader) + "]" : "");
  }
  if (moeder != 0 && persoon_.Lees(moeder)) {
    r_[moederRegel] += persoon_.NaamVoluit() + (nummers ? "[" + Getal(moeder) + "]" : "");
  }
}

void F6::Schrijf() {
  Hoofdmodule& hm = HM();
  const GezinParameters& gz = GZ();
  const bool nummers = gz.GezinOokNummers != 0;
  const int16_t relNr = hm.RelNr;
  int16_t man = 0;
  int16_t vrouw = 0;
  // With a relation, the man and woman come from it. Without one, the head is put on the man's
  // side when the sex is "M" and on the woman's side otherwise.
  if (relNr != 0) {
    if (!relatie_.Lees(relNr)) return;
    man = relatie_.ManNr();
    vrouw = relatie_.VrouwNr();
  } else {
    if (!persoon_.Lees(gz.GezinshoofdNr)) return;
    (persoon_.Geslacht() == "M" ? man : vrouw) = gz.GezinshoofdNr;
  }

  // Twenty-five preset labels; entries 25–34 start empty.
  r_ = {"GEZINSBLAD ",     "", "Achternaam   : ", "Voornamen    : ", "", "Geb. plaats  : ",
        "     datum   : ", "", "Ged. plaats  : ", "     datum   : ", "", "Ovl. plaats  : ",
        "     datum   : ", "", "Beg. plaats  : ", "     datum   : ", "", "Geloof       : ",
        "Beroep       : ", "", "Ouders(man)  : ", "             : ", "", "Ouders(vrouw): ",
        "             : "};

  std::string referentie;
  int16_t oudersMan = 0;
  int16_t oudersVrouw = 0;
  PersoonMV77 manRecord;
  const bool manGelezen = man != 0 && manRecord.Lees(man);
  if (manGelezen) {
    r_[0] += manRecord.AchterNaamTrue() + "-";
    oudersMan = manRecord.RelNrOuders();
    // The man's surname is the reference for whether a child's surname is shown; the woman's takes
    // its place only when there is no man.
    referentie = manRecord.AchterNaamTrue();
  }
  PersoonMV77 vrouwRecord;
  const bool vrouwGelezen = vrouw != 0 && vrouwRecord.Lees(vrouw);
  if (vrouwGelezen) {
    r_[0] += vrouwRecord.AchterNaamTrue();
    oudersVrouw = vrouwRecord.RelNrOuders();
  }
  // Title example with numbers on: "GEZINSBLAD <man's surname>-<woman's surname> [rel.nr. 12]".
  if (relNr != 0 && nummers) r_[0] += " [rel.nr. " + Getal(relNr) + "]";
  if (manGelezen) Waarden(manRecord, man);
  if (vrouw != 0) {
    for (size_t k = 2; k <= 18; ++k) r_[k] = Breed(r_[k], kHelft);
    if (!vrouwGelezen) return;
    if (man == 0) referentie = vrouwRecord.AchterNaamTrue();
    Waarden(vrouwRecord, vrouw);
  }
  if (man != 0) Ouders(oudersMan, 20, 21);
  if (vrouw != 0) Ouders(oudersVrouw, 23, 24);
  for (size_t k = 0; k <= 24; ++k) RegelTekst(r_[k]);
  if (relNr == 0) {
    kwst::EindeAlinea();
    return;
  }

  // Read again because Ouders has used relatie_ for the parents' relations.
  if (!relatie_.Lees(relNr)) return;
  r_[25] = "";
  r_[26] = Breed("Ondertr. plaats  : " + plaats_.Naam2(relatie_.OtrPlaatsNr()), kHelft) +
           "datum : " + DatumZin(relatie_.OtrDagMaand(), relatie_.OtrJaar(), "");
  // The civil date takes the marriage qualifier, with the church date as the upper bound of a
  // period.
  r_[27] = Breed("Tr. plaats   : " + plaats_.Naam2(relatie_.WetHuwPlaatsNr()), kHelft) + "datum : " +
           DatumZin(relatie_.WetHuwDagMaand(), relatie_.WetHuwJaar(), relatie_.HuwCorr(), relatie_.KHuwDagMaand(),
                    relatie_.KHuwJaar());
  r_[28] = Breed("Tr. plaats(K): " + plaats_.Naam2(relatie_.KHuwPlaatsNr()), kHelft) +
           "datum : " + DatumZin(relatie_.KHuwDagMaand(), relatie_.KHuwJaar(), "  ");
  for (size_t k = 25; k <= 28; ++k) RegelTekst(r_[k]);
  r_[29] = "";
  r_[30] = "Kinderen: ";
  r_[31] = "Nr  z/d Voornamen ";
  r_[32] = "        geb. plaats/datum                      ovl. plaats/datum";
  r_[33] = "";
  for (size_t k = 29; k <= 33; ++k) RegelTekst(r_[k]);

  const bool altijdAchternaam = IniClass().IniWaarde("Genealogie", "FamNaamWeerg") == "1";
  Kindtab kinderen{};
  const int16_t aantal = relatie_.VulKindtab(relNr, kinderen);
  // For each readable child: "3. zn.", "dr." or " ? ", then, indented by 8, the names, then birth
  // and baptism padded to 40 followed by death and burial, and one line for each partner that can
  // be read.
  for (int i = 1; i <= aantal; ++i) {
    const int16_t kind = kinderen[i];
    if (!persoon_.Lees(kind)) continue;
    // A copy, since persoon_ is read again for each partner.
    const PersoonMV77 k = persoon_;
    const std::string geslacht = k.Geslacht();
    r_[1] = std::to_string(i) + ". " + (geslacht == "M" ? "zn." : geslacht == "V" ? "dr." : " ? ");
    RegelTekst(r_[1]);
    ZetInspringing(0, 8);
    r_[2] = k.VoorNaamTrue();
    // The surname follows only when it differs from the reference or FamNaamWeerg is "1".
    if (k.AchterNaamTrue() != referentie || altijdAchternaam) r_[2] += " " + k.AchterNaamTrue();
    if (nummers) r_[2] += " [" + Getal(kind) + "]";
    RegelTekst(r_[2]);
    r_[3] = Breed(DatumPlaatsTekst("geb.", "ged.", "", k.GebPlaatsNr(), k.GebDagMaand(), k.GebJaar(), k.GebCorr(),
                                   k.DoopPlaatsNr(), k.DoopDagMaand(), k.DoopJaar()),
                  40) +
            DatumPlaatsTekst("ovl.", "begr.", "", k.OvlPlaatsNr(), k.OvDagMaand(), k.OvJaar(), k.OvlCorr(),
                             k.BegrPlaatsNr(), k.BegrDagMaand(), k.BegrJaar());
    RegelTekst(r_[3]);
    Huwtab relaties{};
    const int16_t aantalRelaties = persoon_.VulHuwtab(kind, relaties);
    for (int j = 1; j <= aantalRelaties; ++j) {
      if (!relatie_.Lees(relaties[j])) continue;
      int16_t partner = relatie_.ManNr();
      if (partner == kind) partner = relatie_.VrouwNr();
      if (partner == 0 || !persoon_.Lees(partner)) continue;
      // A single relation gives "tr. <name>", several give "tr.(2) <name>"; relations without a
      // readable partner are skipped.
      r_[4] = "tr." + (aantalRelaties == 1 ? std::string(" ") : "(" + std::to_string(j) + ") ") +
              persoon_.NaamVoluit() + (nummers ? " [" + Getal(partner) + "]" : "");
      RegelTekst(r_[4]);
    }
    ZetInspringing(0, -8);
  }
  kwst::EindeAlinea();
}

}  // namespace

void SchrijfF6Blad() { F6().Schrijf(); }
