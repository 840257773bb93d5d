/*
 * Turns text values, sexes and places into GEDCOM lines in ANSEL. Each value is then decoded as
 * the program's own import would read it (gelezen) and compared with the stored text (komtTerug),
 * and any difference goes to the export log under the record's label and tag. GedcomTekst flattens
 * and converts a value, and GedcomWaardeRegel joins a tag and a value into a line. GedcomPlaatsVan
 * reads a place code into its name, its mark offset and its province. GedcomPlaatsRegel adds the
 * mark words, checks each marked name once through the log's Eerste, and hands the province notice
 * to Achteraf.
 */
#include "exchange/GedcomWaarden.h"

#include <algorithm>

#include "base/CodePage.h"
#include "exchange/Ansel.h"
#include "exchange/ExpRegelbreuk.h"
#include "exchange/ExpVerslag.h"
#include "exchange/GedcomPlaats.h"
#include "exchange/GedcomTekenset.h"
#include "platform/runtime/Text.h"
#include "records/PlaatsMV77.h"

namespace {

// These are the offsets GedcomPlaats.offset holds for a presumed and an uncertain place, and they
// are compared with the offset gedcom::LeesPlaatsTekens reads back in GedcomPlaatsRegel.
constexpr int kVermoedelijk = 10000;
constexpr int kOnzeker = 20000;

// What the import makes of an ANSEL value, in the program's character set.
std::string gelezen(const std::string& ansel) { return gedcom::DecodeerWaarde(gedcom::Tekenset::Ansel, ansel); }

// Whether a text comes back as the record files would hold it.
bool komtTerug(std::string_view tekst, std::string_view terug) {
  // Both sides are trimmed and put through WindowsNaarDos, so a difference that vanishes in the
  // record files' character set, or in blanks at the ends, is not reported.
  return WindowsNaarDos(rt::Trim(tekst)) == WindowsNaarDos(rt::Trim(terug));
}

// Most values are written as they are, in characters the import reads as
// themselves.
bool zoalsGeschreven(std::string_view tekst, std::string_view ansel) {
  // When the ANSEL conversion changed nothing and the text has no '^' or '~', the decode check is
  // skipped; a text with either of those characters always takes the full round trip.
  return ansel == tekst && ansel.find_first_of("^~") == std::string_view::npos;
}

// For example, label "P12" and tag "2 PLAC" give "P12 - <problem>: 2 PLAC : <value>".
std::string regelTekst(std::string_view label, const char* wat, std::string_view kop, std::string_view tekst) {
  return std::string(label) + " - " + wat + ": " + std::string(kop) + " : " + std::string(tekst);
}

std::string benaderd(std::string_view label, std::string_view kop, std::string_view tekst, std::string_view terug) {
  return regelTekst(label, "Tekens die het GEDCOM-bestand (ANSEL) niet kent, benaderd", kop, tekst) +
         " (geschreven als " + std::string(terug) + ")";
}

}  // namespace

// The text is flattened before the ANSEL conversion, so the conversion only ever sees a single
// line.
std::string GedcomTekst(std::string_view tekst) { return WindowsNaarAnsel(OpEenRegel(tekst)); }

std::string GedcomNaamTekst(std::string_view tekst) {
  std::string naam = GedcomTekst(tekst);
  std::replace(naam.begin(), naam.end(), '/', '|');
  return naam;
}

std::string GedcomWaardeRegel(std::string_view kop, std::string_view waarde) {
  std::string regel(kop);
  regel += ' ';
  // For example, "a@b" under "1 NOTE" gives "1 NOTE a@@b"; an empty value gives the tag followed
  // by one blank.
  for (const char c : waarde) {
    if (c == '@') regel += '@';
    regel += c;
  }
  return regel;
}

std::string GedcomTekstRegel(ExpVerslag& log, std::string_view label, std::string_view kop, std::string_view tekst) {
  const std::string ansel = GedcomTekst(tekst);
  // This is the fast path: the value is written without being decoded.
  if (zoalsGeschreven(tekst, ansel)) return GedcomWaardeRegel(kop, ansel);
  // Otherwise only a value whose decoded form differs from the stored text is logged; in both
  // cases the same ANSEL line is written.
  if (const std::string terug = gelezen(ansel); !komtTerug(tekst, terug)) log.Regel(benaderd(label, kop, tekst, terug));
  return GedcomWaardeRegel(kop, ansel);
}

std::string GedcomGeslachtRegel(ExpVerslag& log, std::string_view label, std::string_view geslacht) {
  // The stored V becomes GEDCOM F. O and any other value give U, and only a value other than M, V
  // or O is logged, an empty one included.
  if (geslacht == "M") return "1 SEX M";
  if (geslacht == "V") return "1 SEX F";
  if (geslacht != "O")
    log.Regel(regelTekst(label, "Geslacht dat GEDCOM niet kent, geschreven als U", "1 SEX", geslacht));
  return "1 SEX U";
}

GedcomPlaats GedcomPlaatsVan(int16_t code, ExpVerslag& log) {
  // The place code's qualification picks the offset: Vermoedelijk gives 10000, Onzeker 20000, and
  // anything else 0.
  const records::Kwalificatie kwalificatie = records::OntleedPlaatscode(code).kwalificatie;
  const int offset = kwalificatie == records::Kwalificatie::Vermoedelijk ? kVermoedelijk
                     : kwalificatie == records::Kwalificatie::Onzeker    ? kOnzeker
                                                                         : 0;
  GedcomPlaats plaats;
  plaats.offset = offset;
  // ExpPlaatsNaam fills the province through the pointer and logs a code it cannot read. The name
  // is trimmed, so a name of blanks counts as Leeg.
  plaats.naam = rt::Trim(ExpPlaatsNaam(code, log, &plaats.provincie));
  return plaats;
}

std::string GedcomPlaatsRegel(ExpVerslag& log, std::string_view label, std::string_view kop,
                              const GedcomPlaats& plaats) {
  std::string waarde = plaats.naam;
  // For example, "Delft" presumed is written "verm. Delft" and uncertain is written "Delft (?)";
  // an empty place gets no mark.
  if (!plaats.Leeg() && plaats.offset == kVermoedelijk) waarde = "verm. " + waarde;
  if (!plaats.Leeg() && plaats.offset == kOnzeker) waarde += " (?)";
  const std::string ansel = GedcomTekst(waarde);
  // A place stands in many records: what it loses is told once.
  if (!plaats.Leeg() && log.Eerste("PLAC " + waarde)) {
    // Both checks below work on this decoded text.
    const std::string terug = gelezen(ansel);
    if (!komtTerug(waarde, terug)) log.Regel(benaderd(label, kop, waarde, terug));
    // The import reads a "?" at the end of this program's own file as the
    // name's.
    const gedcom::PlaatsTekens tekens = gedcom::LeesPlaatsTekens(terug, false);
    // A mismatch means the stored name itself holds text that the import takes as a mark, or a
    // mark that is not there, once it is decoded.
    if (tekens.offset != plaats.offset || tekens.naam != rt::Trim(gelezen(GedcomTekst(plaats.naam)))) {
      log.Regel(regelTekst(
          label, "Plaatsnaam met een teken dat bij het inlezen als \"verm. \" of \"(?)\" wordt gelezen", kop, waarde));
    }
  }
  // This runs for every place that has a province code, each time under the same key
  // "provinciecode".
  if (!plaats.Leeg() && !plaats.provincie.empty()) {
    log.Achteraf("provinciecode",
                 regelTekst(label,
                            "Provinciecode niet in het GEDCOM-bestand, een PLAC heeft alleen de plaatsnaam; dit geldt "
                            "voor elke plaats met een provinciecode, die bij het inlezen leeg blijft",
                            kop, waarde) +
                     " (provinciecode " + plaats.provincie + ")");
  }
  // The checks above only log; they never change the line that is written.
  return GedcomWaardeRegel(kop, ansel);
}
