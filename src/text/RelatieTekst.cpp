/*
 * Writes one relation as a phrase: the kind of union, then the betrothal, civil marriage and
 * church marriage, each given when it has data or a remark. RelatieTekst reads the record and
 * handles the two simple cases itself; otherwise kiesZinnen decides which events stand alone and
 * which pair is joined through DatumPlaatsTekst. The sequence mark travels with the text and goes
 * to whichever label is written first.
 */
#include <cstdlib>
#include <string_view>
#include <utility>

#include "base/Hoofdmodule.h"
#include "dates/Datum.h"
#include "dates/Gebeurtenis.h"
#include "platform/runtime/Number.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"
#include "settings/IniClass.h"
#include "text/Gezindte.h"
#include "text/RelatieTekst.h"
#include "text/TekstSchrijver.h"

namespace {

// Remark categories of a relation's events.
constexpr int kOtrPlaats = 1, kOtrDatum = 2, kWetPlaats = 4, kWetDatum = 8, kWetSoort = 16, kKerkPlaats = 32,
              kKerkDatum = 64;

// The phrases a relation is written in: the events on their own (betrothal,
// civil and church marriage) and at most one pair of them in one phrase.
enum class Samen { Geen, OtrWet, OtrKerk, WetKerk };
// Which events get their own phrase, and which pair, if any, is joined in one.
struct Keuze {
  bool otr = false, wet = false, kerk = false;
  Samen samen = Samen::Geen;
};

// Events with a remark are written on their own, so that the remark keeps
// its place; the setting HuwData shortens a relation with all three events.
Keuze kiesZinnen(bool o, bool w, bool k, int opm) {
  const bool rO = opm & (kOtrPlaats | kOtrDatum);
  const bool rW = opm & (kWetPlaats | kWetDatum | kWetSoort);
  // Without the kind remark: when two events are present, a remark on only the civil marriage's
  // kind does not keep them apart.
  const bool rWDatum = opm & (kWetPlaats | kWetDatum);
  const bool rK = opm & (kKerkPlaats | kKerkDatum);
  if (o && w && k) {
    const std::string huwData = IniClass().ToonTrouw();
    // Setting "0" never writes the church marriage and "1" never the betrothal, whatever the
    // remarks.
    if (huwData == "0") return rO || rW ? Keuze{true, true, false} : Keuze{false, false, false, Samen::OtrWet};
    if (huwData == "1") return rW || rK ? Keuze{false, true, true} : Keuze{false, false, false, Samen::WetKerk};
    // Other settings, all three events and no marriage remarks: betrothal alone, then civil and
    // church marriage joined.
    if (!rW && !rK) return {true, false, false, Samen::WetKerk};
    if (rK && !rO && !rW) return {false, false, true, Samen::OtrWet};
    return {true, true, true};
  }
  if (o && w) return rO || rWDatum ? Keuze{true, true, false} : Keuze{false, false, false, Samen::OtrWet};
  if (o && k) return rO || rK ? Keuze{true, false, true} : Keuze{false, false, false, Samen::OtrKerk};
  if (w && k) return rWDatum || rK ? Keuze{false, true, true} : Keuze{false, false, false, Samen::WetKerk};
  return {o, w, k};
}

}  // namespace

std::string RelatieTekst(int16_t relatieNr, int16_t volgnr, int16_t aantal) {
  RelatieMV77 r;
  if (!r.Lees(relatieNr)) return {};

  // HuwSwPs 0 gives "tr.", 1 "samenwonend", any other value "partnerschap".
  const std::string verbintenis = r.HuwSwPs() == 0 ? "tr." : r.HuwSwPs() == 1 ? "samenwonend" : "partnerschap";
  const std::string derde = r.KHuwSch() != 0 ? "sch." : "tr.kerk";

  // The sequence mark goes after the first label written, and only there.
  std::string merk = aantal != 1 ? "(" + rt::CStr(volgnr) + ")" : "";
  if (HM().KwOokNummers == Waar) merk += " [" + rt::CStr(relatieNr) + "]";
  // The first call takes the mark and leaves it empty, so later labels get nothing.
  auto neemMerk = [&merk] { return std::exchange(merk, {}); };

  const Gebeurtenis otr{r.OtrPlaatsNr(), r.OtrDagMaand(), r.OtrJaar()};
  const Gebeurtenis wet{r.WetHuwPlaatsNr(), r.WetHuwDagMaand(), r.WetHuwJaar()};
  const Gebeurtenis kerk{r.KHuwPlaatsNr(), r.KHuwDagMaand(), r.KHuwJaar()};
  // Only the bits of OpmCode are tested, so its sign is dropped.
  const int opm = std::abs(static_cast<int>(r.OpmCode()));
  const bool o = otr.heeftGegevens() || (opm & (kOtrPlaats | kOtrDatum));
  const bool w = wet.heeftGegevens() || (opm & (kWetPlaats | kWetDatum | kWetSoort));
  const bool k = kerk.heeftGegevens() || (opm & (kKerkPlaats | kKerkDatum));
  // No event: the second of three relations gives ", tr.(2)" when numbers are not shown.
  if (!o && !w && !k) return ", " + verbintenis + neemMerk();

  const std::string soort = GezindteNaam(r.HuwSoort());
  const std::string kerkNaam = GezindteNaam(r.Religie());
  std::string corr = r.HuwCorr();
  // "T" stays only when both marriages have a date; a blank otherwise goes on to the date
  // routines.
  if (corr == "T" && !(wet.heeftDatum() && kerk.heeftDatum())) corr = " ";

  std::string tekst;
  if (corr == "T") {
    if (o) tekst += ", ondertr." + neemMerk() + PlaatsEnDatum(otr, otr.plaats != 0, "");
    std::string label = ", " + verbintenis + neemMerk() + soort;
    // The label goes through HtmlTekst when HTML output is on.
    tekst += HM().HtmlUitvoer == Waar ? HtmlTekst(label) : label;
    if (wet.plaats != 0) tekst += " " + PlaatsMV77().Naam2(wet.plaats);
    tekst += " tussen " + DatumAlleenTekst(wet.dagMaand, wet.jaar, "") + " en";
    if (kerk.plaats != 0) tekst += " " + PlaatsMV77().Naam2(kerk.plaats);
    tekst += " " + DatumAlleenTekst(kerk.dagMaand, kerk.jaar, "");
    return tekst;
  }

  const Keuze keuze = kiesZinnen(o, w, k, opm);
  if (keuze.otr) {
    tekst += ", ondertr." + neemMerk() + PlaatsEnDatum(otr, otr.plaats != 0, "");
    // A comma closes the betrothal when the joined civil and church phrase follows.
    if (keuze.samen == Samen::WetKerk) tekst += ",";
  }
  if (keuze.wet) tekst += ", " + verbintenis + neemMerk() + soort + PlaatsEnDatum(wet, wet.plaats != 0, corr);
  if (keuze.kerk) {
    tekst += ", " + derde + neemMerk() + kerkNaam + PlaatsEnDatum(kerk, kerk.plaats != 0, "");
    if (keuze.samen == Samen::OtrWet) tekst += ",";
  }
  const std::string wetLabel = verbintenis + soort;
  const std::string kerkLabel = derde + kerkNaam;
  // The joined phrase gets the mark only when no label before it took it.
  switch (keuze.samen) {
    case Samen::WetKerk:
      tekst += " " + DatumPlaatsTekst(wetLabel, kerkLabel, neemMerk(), wet.plaats, wet.dagMaand, wet.jaar, corr,
                                      kerk.plaats, kerk.dagMaand, kerk.jaar);
      break;
    case Samen::OtrWet:
      tekst += " " + DatumPlaatsTekst("ondertr.", wetLabel, neemMerk(), otr.plaats, otr.dagMaand, otr.jaar, corr,
                                      wet.plaats, wet.dagMaand, wet.jaar);
      break;
    case Samen::OtrKerk:
      // The relation's correction is not passed on when the betrothal is joined with the church
      // marriage.
      tekst += " " + DatumPlaatsTekst("ondertr.", kerkLabel, neemMerk(), otr.plaats, otr.dagMaand, otr.jaar, "",
                                      kerk.plaats, kerk.dagMaand, kerk.jaar);
      break;
    case Samen::Geen: break;
  }
  return tekst;
}
