#include "exchange/GedcomUitvoer.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "exchange/ExpBestand.h"
#include "exchange/ExpOpmerking.h"
#include "exchange/ExpRegelbreuk.h"
#include "exchange/ExpSelectie.h"
#include "exchange/ExpVerslag.h"
#include "exchange/ExpVervolg.h"
#include "exchange/GedcomNaam.h"
#include "exchange/GedcomTekenset.h"
#include "exchange/GedcomWaarden.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/LineBreak.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/OpmEigenaar.h"
#include "records/PersoonMV77.h"
#include "settings/IniClass.h"
#include "text/Gezindte.h"

namespace {

const char* const kMaanden[13] = {"   ", "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

std::string Cijfers(const char* formaat, int a, int b, int c) {
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, formaat, a, b, c);
  return tekst;
}

std::string Vandaag() {
  const rt::DateTime nu = rt::Now();
  return Cijfers("%04d%02d%02d", nu.year, nu.month, nu.day);
}

// A set's name as part of a cross-reference, which holds no "@", no blank
// and nothing outside ASCII: its ASCII letters, digits and underscores.
std::string XrefDeel(std::string_view naam) {
  std::string deel;
  for (char c : naam) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') deel += c;
  }
  return deel;
}

std::string DatumTekst(int32_t datum) { return datum == 0 ? std::string() : rt::CStr(datum); }

// The pieces of a remark line between its breaks, each a NOTE or CONT line
// of its own. Where the line meets the one before it at a break, the CONT
// line it starts is that break: the break it ends with, or one it begins
// with after a line that ends without one, gives no piece of its own; a
// line that holds only such a break gives none at all. A break it begins
// with after one that ended the line before, or at the start of the remark,
// is an empty line.
std::vector<std::string_view> NoteStukken(bool naBreuk, std::string_view tekst) {
  std::vector<std::string_view> stukken = Regelstukken(tekst);
  if (rt::EndsWithLineBreak(tekst)) stukken.pop_back();
  if (!naBreuk && rt::StartsWithLineBreak(tekst)) stukken.erase(stukken.begin());
  return stukken;
}

}  // namespace

std::string GedcomDatum(const std::string& datum) {
  if (datum.empty()) return {};
  const std::string vol = ("00000000" + datum).substr(datum.size());
  int maand = static_cast<int>(rt::Val(vol.substr(4, 2)));
  if (maand < 1 || maand > 12) maand = 0;
  const std::string dag = vol.substr(6, 2) == "00" ? std::string() : vol.substr(6, 2);
  return rt::LTrim(dag + " " + kMaanden[maand] + " ") + vol.substr(0, 4);
}

std::string GedcomDatumPrefix(const std::string& corr) {
  if (corr == "V") return "BEF ";
  if (corr == "C") return "ABT ";
  if (corr == "N") return "AFT ";
  if (corr == "T") return "BET ";
  return {};
}

namespace {

bool isOpenPeriode(const std::string& corr, int32_t datum, int32_t bovengrens) {
  return corr == "T" && (datum == 0) != (bovengrens == 0);
}

}  // namespace

std::string GedcomDatumMet(const std::string& corr, int32_t datum, int32_t bovengrens) {
  if (isOpenPeriode(corr, datum, bovengrens)) {
    return bovengrens == 0 ? GedcomDatumMet("N", datum, 0) : GedcomDatumMet("V", bovengrens, 0);
  }
  const std::string prefix = GedcomDatumPrefix(corr);
  if (datum == 0 && !prefix.empty()) return "(" + rt::RTrim(prefix) + ")";
  std::string tekst = prefix + GedcomDatum(DatumTekst(datum));
  if (corr == "T") tekst += " AND " + GedcomDatum(rt::CStr(bovengrens));
  return tekst;
}

bool GedcomHeeftDatum(const std::string& corr, int32_t datum) { return datum != 0 || !GedcomDatumPrefix(corr).empty(); }

void MeldGedcomDatum(ExpVerslag& log, const std::string& label, const std::string& kwalificatie, int32_t datum,
                     int32_t bovengrens) {
  const std::string corr = rt::Trim(kwalificatie);
  if (isOpenPeriode(corr, datum, bovengrens)) {
    log.Regel(label + " - Periode met een onbekende grens, geschreven als wat ervan bekend is: 2 DATE : " +
              GedcomDatumMet(corr, datum, bovengrens));
  } else if (!corr.empty() && GedcomDatumPrefix(corr).empty()) {
    log.Regel(label + " - Kwalificatie van de datum die GEDCOM niet kent, weggelaten: 2 DATE : " + corr);
  }
}

GedcomNaamDelen SplitsGedcomAchternaam(const std::string& achternaam, const std::string& vvc) {
  const size_t komma = vvc.rfind(", ");
  if (vvc == achternaam || komma == std::string::npos) return {achternaam, {}};
  std::string naamdeel = vvc.substr(0, komma);
  if (!achternaam.ends_with(naamdeel)) return {achternaam, {}};
  std::string voorvoegsel = rt::RTrim(achternaam.substr(0, achternaam.size() - naamdeel.size()));
  // The import puts the two together again: a surname it would not give
  // back so ("de  Lacy", two blanks) stays whole, without a prefix.
  const auto tekst = [](const std::string& t) { return gedcom::GedcomTekst{t, {}, {}}; };
  if (gedcom::MetVoorvoegsel(tekst(naamdeel), tekst(voorvoegsel)).tekst != achternaam) return {achternaam, {}};
  return {std::move(naamdeel), std::move(voorvoegsel)};
}

bool GedcomRubriekAanwezig(int16_t code, int16_t rubriek) { return (std::abs(code) & std::abs(rubriek)) != 0; }

void GedcomGebeurtenis::Kop() {
  if (!geschreven_) ged_.Regel(kop_);
  geschreven_ = true;
}

void GedcomGebeurtenis::Regel(const std::string& regel) {
  Kop();
  ged_.Regel(regel);
}

void SchrijfGedcomNotes(ExpBestand& ged, ExpVerslag& log, const std::string& label, int niveau, int16_t rubriek,
                        OpmEigenaar& opmerkingen) {
  if (!opmerkingen.Heeft(rubriek)) return;  // most fields have none
  // Each remark is a note of its own; its lines are the note's lines.
  const std::string note = rt::CStr(niveau) + " NOTE";
  const std::string cont = rt::CStr(niveau + 1) + " CONT";
  const auto kop = [&](int nummer) -> const std::string& { return IsEersteOpmRegel(nummer) ? note : cont; };
  bool naBreuk = true;  // the remark's line before ends with a break, or it is the first
  VoorElkeOpmRegel(
      opmerkingen, rubriek, log, [&](int nummer) { return kop(nummer) + " " + label; },
      [&](int nummer, const std::string& tekst) {
        if (IsEersteOpmRegel(nummer)) naBreuk = true;
        const std::string* regelKop = &kop(nummer);
        for (const std::string_view stuk : NoteStukken(naBreuk, tekst)) {
          if (!ged.Regel(GedcomTekstRegel(log, label, *regelKop, stuk))) return false;
          regelKop = &cont;
        }
        naBreuk = rt::EndsWithLineBreak(tekst);
        return true;
      });
}

void SchrijfGedcomKop(ExpBestand& ged, ExpVerslag& log, const std::string& bestandsnaam) {
  IniClass ini;
  const rt::DateTime nu = rt::Now();
  const std::string vandaag = GedcomDatum(Vandaag());
  const auto gebruiker = [&](const char* sleutel) { return rt::Trim(ini.IniWaarde("Gebruiker", sleutel)); };
  const std::string naam = rt::LTrim(ini.IniWaarde("Gebruiker", "Voornaam") + " " + ini.IniWaarde("Gebruiker", "Naam"));
  const auto kopWaarde = [&](const char* kop, const std::string& tekst) {
    return GedcomTekstRegel(log, "HEAD", kop, tekst);
  };
  const auto waarde = [&](const char* kop, const std::string& tekst) {
    return GedcomTekstRegel(log, "SUBM", kop, tekst);
  };
  for (const std::string& regel :
       {std::string("0 HEAD"), "1 SOUR " + std::string(gedcom::kEigenBron), std::string("2 VERS 2.2.2"),
        std::string("1 DEST Any GEDCOM 5.5 supporting software package"), "1 DATE " + vandaag,
        "2 TIME " + Cijfers("%02d:%02d:%02d", nu.hour, nu.minute, nu.second),
        kopWaarde("1 FILE", rt::Trim(bestandsnaam)), kopWaarde("1 COPR", naam), std::string("1 GEDC"),
        std::string("2 VERS 5.5"), std::string("2 FORM LINEAGE-LINKED"), std::string("1 CHAR ANSEL"),
        std::string("1 LANG DUTCH"),
        "0 @" + XrefDeel(ini.ActieveSet()) + Vandaag() + Cijfers("%02d%02d%02d", nu.hour, nu.minute, nu.second) +
            "@ SUBN",
        std::string("1 SUBM @SUBM0001@"), std::string("0 @SUBM0001@ SUBM"), waarde("1 NAME", naam)}) {
    ged.Regel(regel);
  }
  const std::string adres = gebruiker("Adres");
  const std::string postcode = gebruiker("Postcode");
  const std::string plaats = gebruiker("Plaats");
  const std::string land = gebruiker("Land");
  if (!adres.empty()) {
    const bool postcodeOfPlaats = !postcode.empty() || !plaats.empty();
    ged.Regel(waarde("1 ADDR", adres));
    if (postcodeOfPlaats) ged.Regel(waarde("2 CONT", rt::Trim(postcode + " " + plaats)));
    if (!land.empty()) ged.Regel(waarde("2 CONT", land));
    ged.Regel(waarde("2 ADR1", adres));
    if (postcodeOfPlaats) ged.Regel(waarde("2 ADR2", rt::Trim(postcode + "; " + plaats)));
    if (!postcode.empty()) ged.Regel(waarde("2 POST", postcode));
    if (!plaats.empty()) ged.Regel(waarde("2 CITY", plaats));
    if (!land.empty()) ged.Regel(waarde("2 CTRY", land));
  }
  const std::string telefoon = rt::LTrim(ini.IniWaarde("Gebruiker", "Telefoon"));
  if (!telefoon.empty()) ged.Regel(waarde("1 PHON", telefoon));
  for (const char* regel : {"1 LANG DUTCH", "1 LANG ENGLISH", "1 LANG FRENCH", "1 CHAN"}) ged.Regel(regel);
  ged.Regel("2 DATE " + vandaag);
}

void SchrijfGedcomTrailer(ExpBestand& ged) { ged.Regel("0 TRLR"); }

bool SchrijfGedcomPersoon(int16_t nr, ExpBestand& ged, ExpVerslag& log) {
  const std::string kop = "0 @I" + rt::CStr(nr) + "@ INDI";
  PersoonMV77 p;
  if (!p.Lees(nr)) {
    // The record stays, empty, so that what refers to it still finds it.
    ged.Regel(kop);
    log.NietGelezen(kLeesfoutPersoon, nr);
    return true;
  }
  if (p.IsVolgRecord()) return false;
  ged.Regel(kop);

  const std::string label = "P" + rt::CStr(nr);
  const int16_t code = p.OpmCode();
  OpmEigenaar opmerkingen(code, p.OpmRecord());
  const auto heeft = [&](int16_t rubriek) { return GedcomRubriekAanwezig(code, rubriek); };
  const auto notes = [&](int niveau, int16_t rubriek) {
    SchrijfGedcomNotes(ged, log, label, niveau, rubriek, opmerkingen);
  };

  const std::string voornaam = p.VoorNaamTrue();
  const std::string achternaam = p.AchterNaamTrue();
  const auto [naamdeel, voorvoegsel] = SplitsGedcomAchternaam(achternaam, p.AchterNaamVVC());
  const std::string geslacht(p.GeslachtOpgeslagen());
  const std::string gebCorr = p.GebCorr();
  const std::string ovlCorr = p.OvlCorr();
  const int32_t geb = p.GebDatum(), doop = p.DoopDatum(), ovl = p.OvlDatum(), begr = p.BegrDatum();
  const std::string religie = GezindteNaam(p.Religie());
  const std::string beroep = p.beroep();
  const bool gecremeerd = p.BegrCrem() == 1;
  const int16_t ouders = p.RelNrOuders();
  const int16_t gebPlaats = p.GebPlaatsNr(), doopPlaats = p.DoopPlaatsNr(), ovlPlaats = p.OvlPlaatsNr(),
                begrPlaats = p.BegrPlaatsNr();
  const std::array<int16_t, 6> relaties = ExpRelaties(p, log);

  const auto tekst = [&](std::string_view kop, std::string_view waarde) {
    return GedcomTekstRegel(log, label, kop, waarde);
  };
  const auto plaatsRegel = [&](const GedcomPlaats& plaats) { return GedcomPlaatsRegel(log, label, "2 PLAC", plaats); };

  // NAME carries the names for a reader that takes no parts; GIVN and SURN
  // carry them as stored.
  GedcomGebeurtenis naam(
      ged, GedcomWaardeRegel("1 NAME", (voornaam.empty() ? std::string() : GedcomNaamTekst(voornaam) + " ") +
                                           (achternaam.empty() ? "//" : "/" + GedcomNaamTekst(achternaam) + "/")));
  if (!voornaam.empty() || !achternaam.empty()) naam.Kop();
  if (!voornaam.empty() || heeft(2)) {
    naam.Regel(tekst("2 GIVN", voornaam));
    notes(3, 2);
  }
  // SURN holds the name without its prefix, which SPFX gives: a reader puts
  // the two together again.
  if (!naamdeel.empty()) {
    naam.Regel(tekst("2 SURN", naamdeel));
    if (!voorvoegsel.empty()) ged.Regel(tekst("2 SPFX", voorvoegsel));
  }
  // GEDCOM has no notes under SURN, or under an event's DATE: the remarks
  // on the surname are notes of the name, those on the birth, baptism and
  // death dates notes of their events, which is where the import reads them
  // back. The import reads the given names' and the burial date's only
  // where they stand.
  const auto eigenNotes = [&](GedcomGebeurtenis& onder, int16_t rubriek) {
    if (!heeft(rubriek)) return;
    onder.Kop();
    notes(2, rubriek);
  };
  eigenNotes(naam, 1);
  if (!geslacht.empty()) ged.Regel(GedcomGeslachtRegel(log, label, geslacht));
  notes(1, 4096);

  const GedcomPlaats gebPlaatsNaam = GedcomPlaatsVan(gebPlaats, log);
  GedcomGebeurtenis geboorte(ged, "1 BIRT");
  if (GedcomHeeftDatum(gebCorr, geb)) geboorte.Regel("2 DATE " + GedcomDatumMet(gebCorr, geb, doop));
  MeldGedcomDatum(log, label, gebCorr, geb, doop);
  eigenNotes(geboorte, 8);
  if (!gebPlaatsNaam.Leeg() || heeft(4)) {
    geboorte.Regel(plaatsRegel(gebPlaatsNaam));
    notes(3, 4);
  }
  // With a birth between two dates the baptism date is the upper bound: the
  // baptism has no date of its own then, while the remarks on that date and
  // its place still stand under it.
  const GedcomPlaats doopPlaatsNaam = GedcomPlaatsVan(doopPlaats, log);
  GedcomGebeurtenis doopsel(ged, "1 BAPM");
  if (gebCorr != "T" && doop != 0) doopsel.Regel("2 DATE " + GedcomDatum(DatumTekst(doop)));
  eigenNotes(doopsel, 32);
  if (!doopPlaatsNaam.Leeg() || heeft(16)) {
    doopsel.Regel(plaatsRegel(doopPlaatsNaam));
    notes(3, 16);
  }
  // The religion's remarks follow its own line below, once.
  if (gebCorr != "T" && (!religie.empty() || heeft(64))) doopsel.Regel(tekst("2 RELI", religie));
  if (!religie.empty() || heeft(64)) {
    ged.Regel(tekst("1 RELI", religie));
    notes(2, 64);
  }

  const GedcomPlaats ovlPlaatsNaam = GedcomPlaatsVan(ovlPlaats, log);
  GedcomGebeurtenis overlijden(ged, "1 DEAT");
  if (GedcomHeeftDatum(ovlCorr, ovl)) overlijden.Regel("2 DATE " + GedcomDatumMet(ovlCorr, ovl, begr));
  MeldGedcomDatum(log, label, ovlCorr, ovl, begr);
  eigenNotes(overlijden, 256);
  if (!ovlPlaatsNaam.Leeg() || heeft(128)) {
    overlijden.Regel(plaatsRegel(ovlPlaatsNaam));
    notes(3, 128);
  }
  // The same for a death between two dates and the burial date, whose
  // remarks stand under an empty date then: the import reads a note
  // directly under a burial as the person's. A cremation is always written,
  // "Y" when nothing follows it, as a divorce is.
  const GedcomPlaats begrPlaatsNaam = GedcomPlaatsVan(begrPlaats, log);
  const bool begrDatum = (ovlCorr != "T" && begr != 0) || heeft(1024);
  const bool begrPlaatsRegel = !begrPlaatsNaam.Leeg() || heeft(512);
  GedcomGebeurtenis begrafenis(ged, !gecremeerd ? "1 BURI" : begrDatum || begrPlaatsRegel ? "1 CREM" : "1 CREM Y");
  if (gecremeerd) begrafenis.Kop();
  if (begrDatum) {
    begrafenis.Regel("2 DATE " + (ovlCorr == "T" ? std::string() : GedcomDatum(DatumTekst(begr))));
    notes(3, 1024);
  }
  if (begrPlaatsRegel) {
    begrafenis.Regel(plaatsRegel(begrPlaatsNaam));
    notes(3, 512);
  }
  if (!beroep.empty() || heeft(2048)) {
    ged.Regel(tekst("1 OCCU", beroep));
    notes(2, 2048);
  }

  const Selectielijst& gekozen = GeselecteerdeRelaties();
  if (ouders > 0 && InSelectie(gekozen, ouders)) ged.Regel("1 FAMC @F" + rt::CStr(ouders) + "@");
  for (int i = 1; i <= 5; ++i) {
    if (relaties[i] > 0 && InSelectie(gekozen, relaties[i])) {
      ged.Regel("1 FAMS @F" + rt::CStr(relaties[i]) + "@");
    }
  }
  return true;
}
