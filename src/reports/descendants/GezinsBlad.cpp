/*
 * Writes the compact and extended family sheets, and chooses between them and the F6 writer.
 * SchrijfGezinsblad opens the file and holds the sentence options. Uitgebreid::Schrijf then writes
 * the head, the head's parents, the chosen relation's betrothal and marriages, the partner, the
 * general remarks and the children. The readers persoon_, relatie_ and plaats_ are shared by every
 * step, so a record still needed after other reads is copied or read again. Each indentation a
 * step adds is taken back before it returns.
 */
#include "reports/descendants/GezinsBlad.h"

#include <cstdlib>

#include "base/Hoofdmodule.h"
#include "dates/Datum.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "reports/common/OpmerkingRegels.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/common/SchrijfHulp.h"
#include "reports/common/ZinOpties.h"
#include "reports/descendants/GezinParameters.h"
#include "settings/IniClass.h"
#include "text/Gezindte.h"
#include "text/TekstSchrijver.h"

using kwst::Aaneen;
using kwst::EindeAlinea;
using kwst::Los;

std::string GezinsbladPad() { return IniClass().TempDir() + "/GEZINTMP.TMP"; }

// Day, month and year are read at positions 0, 3 and 6, and a part past the end counts as 0.
// Examples: "05-03-1890" gives "5-3-1890", "00-00-1890" gives "1890" and "05-00-1890" keeps
// "5-0-1890". An empty string ends as "0" and so returns empty.
std::string GezinDatumTekst(const std::string& datum) {
  auto deel = [&](size_t van, size_t lengte) {
    return van < datum.size() ? rt::Trim(rt::CStr(static_cast<int32_t>(rt::Val(datum.substr(van, lengte))))) : "0";
  };
  std::string tekst = deel(0, 2) + "-" + deel(3, 2) + "-" + deel(6, 4);
  for (int k = 0; k < 2 && !tekst.empty() && tekst[0] == '0'; ++k) tekst.erase(0, 2);
  return !tekst.empty() && tekst[0] == '0' ? "" : tekst;
}

namespace {

constexpr int16_t kWaar = -1;
// The rubric bit of a person's general remarks; Schrijf also tests this bit in a remark code to
// decide whether to start a new paragraph first.
constexpr int16_t kAlgemeen = 4096;
// Relation rubrics are passed negative. This one selects the relation's general remarks, and
// Schrijf checks for them as bit 256 of the absolute code.
constexpr int16_t kRelatieAlgemeen = -256;
constexpr int16_t kVoorGezinsblad = 16;

void RegelTekst(const std::string& tekst) { SchrijfTekst(tekst, kWaar, kWaar); }
void Inspringen(int16_t n) { ZetInspringing(0, n); }
std::string Nummer(int16_t nr) { return "[" + rt::Trim(rt::CStr(nr)) + "]"; }
std::string DatumZin(int16_t dagMaand, int16_t jaar, const std::string& corr) {
  return DatumAlleenTekst(dagMaand, jaar, corr);
}

// The remark record and code of one person or relation. A code of 0 marks no rubric, and it is
// used this way to leave that owner's remarks out when GezinOokOpm is off.
struct Opmerkingen {
  int16_t record = 0;
  int16_t code = 0;
};

class Uitgebreid {
 public:
  void Schrijf();

 private:
  void Opm(const Opmerkingen& o, int16_t rubriek, bool alinea = false) {
    OpmerkingRegels(o.record, o.code, rubriek, alinea ? kWaar : 0);
  }
  void PersoonBlok(int16_t nr, int16_t relatie);
  void OudersRegel(int16_t nr);
  void Kinderen(int16_t relatie, const std::string& achternaamHoofd, bool compact);

  PersoonMV77 persoon_;
  RelatieMV77 relatie_;
  PlaatsMV77 plaats_;
};

// Writes one person: the first names with rubric 2 remarks, then the surname, the number and
// rubric 1 remarks. Then, indented by 4, it writes a line for each of birth, baptism, death,
// burial and occupation that has data. An unreadable number writes nothing.
void Uitgebreid::PersoonBlok(int16_t nr, int16_t relatie) {
  const GezinParameters& gz = GZ();
  if (!persoon_.Lees(nr)) return;
  PersoonMV77 p = persoon_;
  Opmerkingen o{p.OpmRecord(), gz.GezinOokOpm != 0 ? p.OpmCode() : int16_t{0}};
  const std::string geslacht = p.Geslacht();
  std::string voornamen = p.VoorNaamTrue();
  if (voornamen.empty()) voornamen = geslacht == "M" ? "een man" : geslacht == "V" ? "een vrouw" : "een persoon";
  Aaneen(voornamen);
  Opm(o, 2);
  Los(p.AchterNaamTrue());
  if (gz.GezinOokNummers != 0) Los(Nummer(nr));
  Opm(o, 1);
  if (gz.GezinOokNummers != 0 && relatie >= 1) Aaneen(" [rel.nr. " + rt::Trim(rt::CStr(relatie)) + "]");
  Inspringen(4);

  struct Paar {
    const char* label1;
    const char* label2;
    int16_t plaats1, dm1, jaar1;
    std::string corr;
    int16_t plaats2, dm2, jaar2;
    int16_t rub1, rub2, rub3, rub4;
    bool metGezindte;
  };
  // Each row pairs an event with its follow-up and gives the rubrics of place 1, date 1, place 2
  // and date 2. Only the birth row adds the religion after "ged.", with rubric 64.
  const Paar paren[] = {
      {"geb.", "ged.", p.GebPlaatsNr(), p.GebDagMaand(), p.GebJaar(), p.GebCorr(), p.DoopPlaatsNr(), p.DoopDagMaand(),
       p.DoopJaar(), 4, 8, 16, 32, true},
      {"ovl.", "begr.", p.OvlPlaatsNr(), p.OvDagMaand(), p.OvJaar(), p.OvlCorr(), p.BegrPlaatsNr(), p.BegrDagMaand(),
       p.BegrJaar(), 128, 256, 512, 1024, false},
  };
  const std::string gezindte = GezindteNaam(p.Religie());
  for (const Paar& e : paren) {
    std::string corr = e.corr;
    // "Between" needs both dates.
    const bool eerste = e.dm1 != 0 || e.jaar1 != 0;
    const bool tweede = e.dm2 != 0 || e.jaar2 != 0;
    // Example: a birth marked T that has a birth year but no baptism date is written as a plain
    // date without a qualifier.
    if (corr == "T" && (!eerste || !tweede)) corr = "";
    // With T both parts share one line, "geb. <place> tussen <date 1> en <place 2> <date 2>", with
    // the follow-up's date as the upper bound; label2 and the religion are not written.
    if (corr == "T") {
      EindeAlinea();
      Aaneen(e.label1);
      if (e.plaats1 > 0) Los(plaats_.Naam2(e.plaats1));
      Opm(o, e.rub1);
      Los("tussen");
      Los(DatumZin(e.dm1, e.jaar1, ""));
      Opm(o, e.rub2);
      Los("en");
      if (e.plaats2 > 0) Los(plaats_.Naam2(e.plaats2));
      Opm(o, e.rub3);
      if (const std::string d = DatumZin(e.dm2, e.jaar2, ""); !d.empty()) Los(d);
      Opm(o, e.rub4);
      continue;
    }
    // Without T, each half gets its own line only when it has a place or a date, and the qualifier
    // applies to the first date alone.
    if (e.plaats1 != 0 || e.dm1 != 0 || e.jaar1 != 0) {
      EindeAlinea();
      Aaneen(e.label1);
      if (e.plaats1 > 0) Los(plaats_.Naam2(e.plaats1));
      Opm(o, e.rub1);
      if (const std::string d = DatumZin(e.dm1, e.jaar1, corr); !d.empty()) Los(d);
      Opm(o, e.rub2);
    }
    if (e.plaats2 != 0 || e.dm2 != 0 || e.jaar2 != 0) {
      EindeAlinea();
      Aaneen(std::string(e.label2) + (e.metGezindte ? gezindte : ""));
      if (e.metGezindte) Opm(o, 64);
      if (e.plaats2 > 0) Los(plaats_.Naam2(e.plaats2));
      Opm(o, e.rub3);
      if (const std::string d = DatumZin(e.dm2, e.jaar2, ""); !d.empty()) Los(d);
      Opm(o, e.rub4);
    }
  }
  if (const std::string beroep = p.beroep(); !beroep.empty()) {
    EindeAlinea();
    RegelTekst(beroep);
    Opm(o, 2048);
  }
  EindeAlinea();
  Inspringen(-4);
}

// Writes "zn. v.", "dr. v." or "kind v." with the parents' full names; when there is a father, the
// mother follows on a new line after "en van". Without a parents relation nothing is written.
// persoon_ may be left holding a parent's record.
void Uitgebreid::OudersRegel(int16_t nr) {
  const GezinParameters& gz = GZ();
  if (!persoon_.Lees(nr)) return;
  const std::string geslacht = persoon_.Geslacht();
  const std::string voor = geslacht == "M" ? "zn. v." : geslacht == "V" ? "dr. v." : "kind v.";
  const int16_t ouders = persoon_.RelNrOuders();
  if (ouders == 0) return;
  Inspringen(4);
  Aaneen(voor);
  if (relatie_.Lees(ouders)) {
    const int16_t vader = relatie_.ManNr();
    const int16_t moeder = relatie_.VrouwNr();
    if (vader != 0 && persoon_.Lees(vader)) {
      Los(persoon_.NaamVoluit());
      if (gz.GezinOokNummers != 0) Los(Nummer(vader));
    }
    if (moeder != 0) {
      if (vader != 0) {
        EindeAlinea();
        Los("en van");
      }
      if (persoon_.Lees(moeder)) {
        Los(persoon_.NaamVoluit());
        if (gz.GezinOokNummers != 0) Los(Nummer(moeder));
      }
    }
  }
  EindeAlinea();
  Inspringen(-4);
}

// Only the relation RelNr of the head PersNr is written. The head's surname and remark code are
// taken before any other read replaces persoon_.
void Uitgebreid::Schrijf() {
  Hoofdmodule& hm = HM();
  const GezinParameters& gz = GZ();
  const int16_t hoofd = hm.PersNr;
  if (!persoon_.Lees(hoofd)) return;
  const std::string achternaamHoofd = persoon_.AchterNaamTrue();
  const Opmerkingen hoofdOpm{persoon_.OpmRecord(), persoon_.OpmCode()};
  const int16_t relNr = hm.RelNr;
  PersoonBlok(hoofd, relNr);
  OudersRegel(hoofd);

  // Without a relation, the sheet ends with the head's general remarks, two paragraph ends and
  // "geen relatie aanwezig"; no children are written.
  if (relNr == 0) {
    EindeAlinea();
    Opm(hoofdOpm, kAlgemeen, true);
    EindeAlinea();
    EindeAlinea();
    RegelTekst("geen relatie aanwezig");
    return;
  }
  if (!relatie_.Lees(relNr)) return;
  Opmerkingen relOpm;
  if (gz.GezinOokOpm != 0) relOpm = {relatie_.OpmRecord(), relatie_.OpmCode()};

  // The partner; a relation without a man seen from the woman is the family
  // of an unmarried mother.
  int16_t partner = relatie_.ManNr();
  if (partner == hoofd) partner = relatie_.VrouwNr();
  // partner ends as 0 when the other side of the relation is empty. zonderMan then decides between
  // writing "N.N." and writing nothing.
  const bool zonderMan = relatie_.ManNr() == 0;

  const std::string otrPlaats = plaats_.Naam2(relatie_.OtrPlaatsNr());
  const std::string otrDatum = DatumZin(relatie_.OtrDagMaand(), relatie_.OtrJaar(), "");
  // The betrothal line appears only when there is a place or a date; rubrics -1 and -2 are its
  // place and date remarks.
  if (!otrPlaats.empty() || !otrDatum.empty()) {
    EindeAlinea();
    Aaneen("ondertr.");
    Los(otrPlaats);
    Opm(relOpm, -1, true);
    Los(otrDatum);
    Opm(relOpm, -2, true);
  }
  const std::string wetPlaats = plaats_.Naam2(relatie_.WetHuwPlaatsNr());
  const std::string wetDatum = DatumZin(relatie_.WetHuwDagMaand(), relatie_.WetHuwJaar(), "");
  const std::string kerkDatum = DatumZin(relatie_.KHuwDagMaand(), relatie_.KHuwJaar(), "");
  const std::string corr = relatie_.HuwCorr();
  if (!zonderMan) {
    EindeAlinea();
    Aaneen("tr.");
  }
  if (!wetDatum.empty() || !wetPlaats.empty()) {
    if (const std::string soort = GezindteNaam(relatie_.HuwSoort()); !soort.empty()) Los(soort);
    Opm(relOpm, -16);
    Los(wetPlaats);
    Opm(relOpm, -4);
    // The qualifier word goes before the civil date. With T, the church date follows as the upper
    // bound: "tussen <civil date> en <church date>".
    if (corr == "V") Los("voor");
    if (corr == "N") Los("na");
    if (corr == "C") Los("ca.");
    if (corr == "T") Los("tussen");
    Los(wetDatum);
    if (corr == "T") {
      Los("en");
      Los(kerkDatum);
    }
    Opm(relOpm, -8);
    EindeAlinea();
  }
  // With T the church date has already been used as the upper bound above, so the church line is
  // left out.
  if (corr != "T") {
    const std::string kerkPlaats = plaats_.Naam2(relatie_.KHuwPlaatsNr());
    if (!kerkDatum.empty() || !kerkPlaats.empty()) {
      EindeAlinea();
      Aaneen("tr.k.");
      if (const std::string gezindte = GezindteNaam(relatie_.Religie()); !gezindte.empty()) Los(gezindte);
      Opm(relOpm, -128);
      Los(kerkPlaats);
      Opm(relOpm, -32);
    }
    Los(kerkDatum);
    Opm(relOpm, -64);
    EindeAlinea();
  }
  EindeAlinea();
  // "N.N." marks a relation that has a man but whose other side is empty; a relation without a man
  // gets no partner line.
  if (partner != 0) {
    PersoonBlok(partner, relNr);
    OudersRegel(partner);
  } else if (!zonderMan) {
    RegelTekst("N.N.");
  }

  if (gz.GezinOokOpm != 0) {
    if ((hoofdOpm.code & kAlgemeen) != 0) EindeAlinea();
    Opm(hoofdOpm, kAlgemeen);
    // PersoonBlok and OudersRegel have replaced persoon_, so the partner is read again to get its
    // remark code.
    if (partner != 0 && persoon_.Lees(partner)) {
      const Opmerkingen partnerOpm{persoon_.OpmRecord(), persoon_.OpmCode()};
      if ((partnerOpm.code & kAlgemeen) != 0) EindeAlinea();
      Opm(partnerOpm, kAlgemeen);
    }
    // The paragraph end is added only when the relation has general remarks; for example, both
    // -256 and 256 set bit 256.
    if ((std::abs(relOpm.code) & 256) != 0) EindeAlinea();
    Opm(relOpm, kRelatieAlgemeen);
  }
  Kinderen(relNr, achternaamHoofd, gz.GezinSoortUitv == 0);
}

// Fills the table of children of relNr and writes nothing when there are none. relatie_ is later
// reused for each child's own relations; this works because the table is filled first.
void Uitgebreid::Kinderen(int16_t relNr, const std::string& achternaamHoofd, bool compact) {
  const GezinParameters& gz = GZ();
  if (!relatie_.Lees(relNr)) return;
  Kindtab kinderen{};
  const int16_t aantal = relatie_.VulKindtab(relNr, kinderen);
  if (aantal < 1) return;
  EindeAlinea();
  EindeAlinea();
  // Compact: each number is right-aligned in 5 characters, with a paragraph end before the 12th
  // and the 24th child. For example, 37 becomes "   37".
  if (compact) {
    RegelTekst("Persoonsnummers van kinderen :");
    for (int i = 1; i <= aantal; ++i) {
      if (i == 12 || i == 24) EindeAlinea();
      const std::string nummer = "     " + rt::Trim(rt::CStr(kinderen[i]));
      Aaneen(nummer.substr(nummer.size() - 5));
    }
    return;
  }
  // When the setting FamNaamWeerg is "1", every child's surname is shown; otherwise only a surname
  // that differs from the head's.
  const bool altijdAchternaam = IniClass().IniWaarde("Genealogie", "FamNaamWeerg") == "1";
  Aaneen("Kinderen:");
  for (int i = 1; i <= aantal; ++i) {
    const int16_t kind = kinderen[i];
    if (!persoon_.Lees(kind)) continue;
    // A copy, because persoon_ is read again below for each partner of the child.
    const PersoonMV77 k = persoon_;
    const Opmerkingen o{k.OpmRecord(), gz.GezinOokOpm != 0 ? k.OpmCode() : int16_t{0}};
    EindeAlinea();
    // The number with its blank after it in one piece: a number held back
    // as a word would be moved to the indentation that follows.
    const std::string volgnr = "  " + std::to_string(i);
    // Right-aligned in two characters: child 3 gives " 3. " and child 12 gives "12. ".
    Aaneen(volgnr.substr(volgnr.size() - 2) + ". ");
    Inspringen(4);
    std::string voornamen = k.VoorNaamTrue();
    const std::string geslacht = k.Geslacht();
    if (voornamen.empty()) voornamen = geslacht == "M" ? "een zoon" : geslacht == "V" ? "een dochter" : "een kind";
    Los(voornamen);
    Opm(o, 2);
    if (altijdAchternaam || k.AchterNaamTrue() != achternaamHoofd) Los(k.AchterNaamTrue());
    if (gz.GezinOokNummers != 0) Los(Nummer(kind));
    Opm(o, 1);

    struct Gebeurtenis {
      const char* label;
      bool aaneen;
      int32_t eerste;
      std::string datum1, datum2;
      bool jaarBekend;
      int16_t r1, r2, r3, r4;
    };
    const Gebeurtenis gebeurtenissen[] = {
        {"geb.", false, k.GebDatum(), k.GebDatum10(), k.DoopDatum10(), k.GebJaar() != 0, 4, 8, 16, 32},
        {"ovl.", true, k.OvlDatum(), k.OvlDatum10(), k.BegrDatum10(), k.OvJaar() != 0, 128, 256, 512, 1024},
    };
    // The full date is used when it is known (GebDatum or OvlDatum nonzero), otherwise the baptism
    // or burial date. An event whose text comes out empty writes no line.
    for (const Gebeurtenis& g : gebeurtenissen) {
      const std::string datum = GezinDatumTekst(g.eerste != 0 ? g.datum1 : g.datum2);
      if (datum.empty()) continue;
      EindeAlinea();
      Inspringen(2);
      if (g.aaneen) {
        Aaneen(g.label + datum);
      } else {
        Los(g.label + datum);
      }
      // With a known year the birth or death rubrics are written, otherwise the baptism or burial
      // ones; for birth, rubric 64, the religion, is added as well.
      if (g.jaarBekend) {
        Opm(o, g.r1);
        Opm(o, g.r2);
      } else {
        Opm(o, g.r3);
        Opm(o, g.r4);
        if (g.r1 == 4) Opm(o, 64);
      }
      Inspringen(-2);
    }

    Huwtab relaties{};
    const int16_t aantalRelaties = persoon_.VulHuwtab(kind, relaties);
    if (aantalRelaties > 0) {
      Inspringen(2);
      // One line per readable relation: "tr.", with "(j)" when the child has more than one, then
      // the partner's names and number, or "N.N." as in Schrijf.
      for (int j = 1; j <= aantalRelaties; ++j) {
        if (!relatie_.Lees(relaties[j])) continue;
        int16_t partner = relatie_.ManNr();
        if (partner == kind) partner = relatie_.VrouwNr();
        const bool zonderMan = relatie_.ManNr() == 0;
        if (!zonderMan) {
          EindeAlinea();
          Aaneen("tr.");
          if (aantalRelaties > 1) Aaneen("(" + std::to_string(j) + ")");
        }
        if (partner != 0 && persoon_.Lees(partner)) {
          const Opmerkingen po{persoon_.OpmRecord(), gz.GezinOokOpm != 0 ? persoon_.OpmCode() : int16_t{0}};
          EindeAlinea();
          Aaneen(persoon_.VoorNaamTrue());
          Opm(po, 2);
          Los(persoon_.AchterNaamTrue());
          Opm(po, 1);
          if (gz.GezinOokNummers != 0) Los(Nummer(partner));
        } else if (partner == 0 && !zonderMan) {
          EindeAlinea();
          Los("N.N.");
        }
      }
      Inspringen(-2);
    }
    Inspringen(-4);
  }
}

}  // namespace

void SchrijfUitgebreidBlad() { Uitgebreid().Schrijf(); }

SchrijfUitkomst SchrijfGezinsblad(const std::string& pad) {
  RapportUitvoer uitvoer(pad);
  if (!uitvoer.Open()) return SchrijfUitkomst::Fout;
  // The remarks marked for the family sheet, in plain text.
  const GezinParameters& gz = GZ();
  const ZinOptiesVoor opties({false, gz.GezinOokOpm != 0, gz.GezinOokNummers != 0, gz.GezinAantalOpm, kVoorGezinsblad});
  // Kinds 0 (compact) and 1 (extended) share one writer; any other value writes the F6 form.
  if (GZ().GezinSoortUitv == 0 || GZ().GezinSoortUitv == 1) {
    SchrijfUitgebreidBlad();
  } else {
    SchrijfF6Blad();
  }
  // The last word held back is written; a sheet that ended its last line
  // gets no further empty line.
  if (HM().UitvoerKolom != 0 || !HM().RestTekst.empty()) EindeAlinea();
  return uitvoer.SluitGoed() ? SchrijfUitkomst::Klaar : SchrijfUitkomst::Fout;
}
