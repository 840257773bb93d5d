/*
 * Writes the descendant chart file. SchrijfGenSchema opens the output, reads the Stamouder and
 * builds the page frame texts from its names. It writes the head, then lets the horizontal or
 * vertical writer draw the body according to GenVertikaal, and ends with the foot and the close.
 * The schema helpers write chart pieces through SchrijfTekst. In HTML the head and foot put the
 * chart in a PRE block between the frame's HTML head and foot; as plain text they write the title,
 * the intro and the closing lines.
 */
#include "reports/descendants/GenSchema.h"

#include "base/Hoofdmodule.h"
#include "records/PersoonMV77.h"
#include "reports/common/HtmlKader.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/common/SchrijfHulp.h"
#include "reports/descendants/GenBoom.h"
#include "reports/descendants/GenKader.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/SchemaTeksten.h"
#include "settings/IniClass.h"
#include "text/TekstSchrijver.h"

namespace schema {

// Stuk adds to the open line without ending it; EindeRegel writes an empty piece that does end it.
void Stuk(const std::string& tekst) { SchrijfTekst(tekst, 0, kwst::kWaar); }
void EindeRegel() { SchrijfTekst("", kwst::kWaar, kwst::kWaar); }

}  // namespace schema

std::string GenSchemaPad() { return IniClass().TempDir() + "/GEN_DATA.TMP"; }

namespace {

constexpr int16_t kOnbegrensd = 9999;

void SchrijfKop(const HtmlKaderTeksten& kader, bool html) {
  ZetInspringing(kwst::kWaar, 0);
  if (html) {
    SchrijfHtmlKop(kader);
    kwst::Regel("<BR>");
    kwst::Regel("<PRE>");
    return;
  }
  if (!IsBlanco(kader.titel)) {
    kwst::Regel(kader.titel);
    kwst::Regel("");
  }
  // A blank line before a filled one keeps its place.
  size_t laatste = 0;
  // laatste ends one past the last non-blank intro line, so only trailing blanks are dropped; for
  // example, filled, blank, filled, blank gives laatste 3.
  for (size_t k = 0; k < kader.inleiding.size(); ++k) {
    if (!IsBlanco(kader.inleiding[k])) laatste = k + 1;
  }
  for (size_t k = 0; k < laatste; ++k) kwst::Regel(kader.inleiding[k]);
  if (laatste > 0) kwst::Regel("");
}

void SchrijfVoet(const HtmlKaderTeksten& kader, bool html) {
  if (html) {
    SchrijfTekst("</PRE>", kwst::kWaar, kwst::kWaar);
    kwst::Regel("<BR>");
    kwst::Regel("<BR>");
    kwst::Regel("");
    kwst::Regel("<HR>");
    SchrijfHtmlVoet(kader);
  } else {
    schema::EindeRegel();
    schema::EindeRegel();
    ZetInspringing(kwst::kWaar, 1);
    SchrijfStaartRegels(kader);
  }
  kwst::Regel("");
}

}  // namespace

SchrijfUitkomst SchrijfGenSchema(const std::string& pad, Voortgang& voortgang) {
  RapportUitvoer uitvoer(pad);
  if (!uitvoer.Open()) return SchrijfUitkomst::Fout;
  PersoonMV77 stamouder;
  // When the Stamouder cannot be read, PersNr is set to -1 before the writer gives up.
  if (!stamouder.Lees(GB().GenPers[0])) {
    HM().PersNr = -1;
    return SchrijfUitkomst::Fout;
  }
  SchemaTeksten teksten;
  HtmlKaderTeksten kader = GenKaderTeksten("Genealogie", stamouder.VoorNaamTrue(), stamouder.AchterNaamTrue());
  kader.inleidingZoalsOpgeslagen = true;
  // The page texts are written as stored, their padding included, so no
  // line of the file is ever wrapped.
  HM().RegelBreedte = kOnbegrensd;
  SchrijfKop(kader, teksten.Html());
  const bool klaar = GP().GenVertikaal != 0 ? SchrijfVerticaalSchema(teksten, voortgang)
                                            : SchrijfHorizontaalSchema(teksten, voortgang);
  // A stop by the user leaves out the foot and the close check.
  if (!klaar) return SchrijfUitkomst::Afgebroken;
  SchrijfVoet(kader, teksten.Html());
  return uitvoer.SluitGoed() ? SchrijfUitkomst::Klaar : SchrijfUitkomst::Fout;
}
