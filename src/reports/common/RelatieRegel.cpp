/*
 * Writes one relation's marriage phrase into the open report through the text writer. A Zin is
 * built from the relation record and holds the three events (banns, civil and church) with place
 * and date, the labels chosen from the record's codes, and the position and number text; Schrijf
 * then chooses the parts to write. Each event's remarks follow its place and date, by negative
 * rubric. Two events are merged into one phrase only when no remark belongs to either of them, so
 * that each remark stays next to what it describes.
 */
#include "reports/common/RelatieRegel.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "base/Hoofdmodule.h"
#include "dates/Datum.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "reports/common/KwartierZinnen.h"
#include "reports/common/OpmerkingRegels.h"
#include "reports/common/SchrijfHulp.h"
#include "settings/IniClass.h"
#include "text/Gezindte.h"

using kwst::Aaneen;
using kwst::AaneenOmgezet;
using kwst::Los;
using kwst::LosOmgezet;

namespace {

// One event as place number, day-month and year; a zero part is absent, and a date counts when
// either date part is set.
struct Gebeurtenis3 {
  int16_t plaats, dagMaand, jaar;
  bool heeftDatum() const { return dagMaand != 0 || jaar != 0; }
  bool heeftGegevens() const { return plaats != 0 || heeftDatum(); }
};

// Which parts of the phrase are written.
struct Delen {
  // Each plain flag is one event written on its own; each "En" flag is two events merged into one
  // DatumPlaatsTekst phrase.
  bool ondertrouw = false, wettelijk = false, kerk = false;
  bool wettelijkEnKerk = false, ondertrouwEnWettelijk = false, ondertrouwEnKerk = false;
};

class Zin {
 public:
  Zin(const RelatieMV77& r, int16_t relnr, int16_t pos, int16_t aantal)
      : r_(r),
        code_(static_cast<int16_t>(std::abs(r.OpmCode()))),
        ondertrouw_{r.OtrPlaatsNr(), r.OtrDagMaand(), r.OtrJaar()},
        wettelijk_{r.WetHuwPlaatsNr(), r.WetHuwDagMaand(), r.WetHuwJaar()},
        kerk_{r.KHuwPlaatsNr(), r.KHuwDagMaand(), r.KHuwJaar()} {
    // HuwSwPs 0 gives "tr.", 1 gives "samenwonend" and any other value gives "partnerschap";
    // KHuwSch 0 gives "tr.kerk", anything else "sch.".
    burgerLabel_ = r.HuwSwPs() == 0 ? "tr." : r.HuwSwPs() == 1 ? "samenwonend" : "partnerschap";
    kerkLabel_ = r.KHuwSch() == 0 ? "tr.kerk" : "sch.";
    // Position 2 of 3 relations gives "(2)", and with numbers on it becomes "(2) " followed by
    // NummerTekst(relnr); a single relation shows only the number text.
    if (aantal != 1) nummer_ = "(" + std::to_string(pos) + ")";
    if (HuidigeZinOpties().nummers) nummer_ += " " + NummerTekst(relnr);
    corr_ = r.HuwCorr();
    // "T" is kept only when both the civil and the church date exist; otherwise it becomes " " and
    // the phrase takes the normal route.
    if (corr_ == "T" && (!wettelijk_.heeftDatum() || !kerk_.heeftDatum())) corr_ = " ";
  }

  void Schrijf(int16_t metalg) {
    // An event counts when it has a place or date, or a remark in its rubrics: banns 1 and 2,
    // civil 4, 8 and 16, church 32 and 64.
    const bool o = ondertrouw_.heeftGegevens() || opm(1 | 2);
    const bool w = wettelijk_.heeftGegevens() || opm(4 | 8 | 16);
    const bool k = kerk_.heeftGegevens() || opm(32 | 64);
    if (!o && !w && !k) {
      // With nothing known only the label and number are written, for example ", tr. (2)".
      Aaneen(", " + std::string(burgerLabel_) + nummer());
    } else if (corr_ == "T") {
      tussen(o);
    } else {
      const Delen d = kies(o, w, k);
      // A merged banns-and-civil phrase goes before a separate church part,
      // so that the events stay in the order in which they happened.
      if (d.ondertrouw) ondertrouwDeel(d.wettelijkEnKerk);
      if (d.ondertrouwEnWettelijk) samen("ondertr.", burgerlijk(), ondertrouw_, corr_, wettelijk_);
      if (d.wettelijk) wettelijkDeel();
      if (d.kerk) kerkDeel();
      if (d.wettelijkEnKerk) samen(burgerlijk(), kerkelijk(), wettelijk_, corr_, kerk_);
      if (d.ondertrouwEnKerk) samen("ondertr.", kerkelijk(), ondertrouw_, "", kerk_);
    }
    // The general remarks close the phrase whichever parts were written.
    if (metalg != 0) opmerkingen(-256);
  }

 private:
  bool opm(int bits) const { return (code_ & bits) != 0; }

  // The kind of marriage and the church's religion, looked up for the part
  // that names them.
  std::string soort() const { return GezindteNaam(r_.HuwSoort()); }
  std::string religie() const { return GezindteNaam(r_.Religie()); }
  std::string burgerlijk() const { return std::string(burgerLabel_) + soort(); }
  std::string kerkelijk() const { return std::string(kerkLabel_) + religie(); }

  // The number text goes with the first part written only.
  std::string nummer() { return std::exchange(nummer_, std::string()); }

  // Example: banns and civil both present, church absent, and remark bit 2 set. opmOW is then
  // true, so banns and civil are written as two parts; without any bit from 1 to 8 they would
  // become one merged phrase.
  Delen kies(bool o, bool w, bool k) const {
    Delen d;
    const bool opmOW = opm(1 | 2 | 4 | 8), opmOK = opm(1 | 2 | 32 | 64), opmWK = opm(4 | 8 | 32 | 64);
    const bool opmOW16 = opm(1 | 2 | 4 | 8 | 16), opmWK16 = opm(4 | 8 | 16 | 32 | 64);
    if (o && w && k) {
      // Which two of the three events are merged is the user's setting.
      const std::string huwData = IniClass().ToonTrouw();
      if (huwData == "0") {
        if (!opmOW16)
          d.ondertrouwEnWettelijk = true;
        else
          d.ondertrouw = d.wettelijk = true;
      } else if (huwData == "1") {
        if (!opmWK16)
          d.wettelijkEnKerk = true;
        else
          d.wettelijk = d.kerk = true;
      } else if (!opmWK16) {
        d.ondertrouw = d.wettelijkEnKerk = true;
      } else if (!opmOW16) {
        d.ondertrouwEnWettelijk = d.kerk = true;
      } else {
        d.ondertrouw = d.wettelijk = d.kerk = true;
      }
    } else if (o && w) {
      if (!opmOW)
        d.ondertrouwEnWettelijk = true;
      else
        d.ondertrouw = d.wettelijk = true;
    } else if (o && k) {
      if (!opmOK)
        d.ondertrouwEnKerk = true;
      else
        d.ondertrouw = d.kerk = true;
    } else if (w && k) {
      if (!opmWK)
        d.wettelijkEnKerk = true;
      else
        d.wettelijk = d.kerk = true;
    } else {
      d.ondertrouw = o;
      d.wettelijk = w;
      d.kerk = k;
    }
    return d;
  }

  // alinea 0 keeps the remarks inline in the phrase.
  void opmerkingen(int16_t rubriek) const { OpmerkingRegels(r_.OpmRecord(), r_.OpmCode(), rubriek, 0); }

  void plaats(const Gebeurtenis3& g) const {
    if (g.plaats != 0) LosOmgezet(PlaatsMV77().Naam2(g.plaats));
  }
  void datum(const Gebeurtenis3& g, const std::string& corr) const {
    if (g.heeftDatum()) Los(DatumAlleenTekst(g.dagMaand, g.jaar, corr));
  }

  void ondertrouwDeel(bool kommaErna) {
    Aaneen(", ondertr." + nummer());
    plaats(ondertrouw_);
    opmerkingen(-1);
    datum(ondertrouw_, "");
    opmerkingen(-2);
    // The comma separates the banns from a merged civil-and-church phrase that follows.
    if (kommaErna) Aaneen(",");
  }

  void wettelijkDeel() {
    AaneenOmgezet(", ", std::string(burgerLabel_) + nummer() + soort());
    // Rubric 16 follows the label and kind, before the place.
    opmerkingen(-16);
    plaats(wettelijk_);
    opmerkingen(-4);
    datum(wettelijk_, corr_);
    opmerkingen(-8);
  }

  void kerkDeel() {
    AaneenOmgezet(", ", std::string(kerkLabel_) + nummer() + religie());
    plaats(kerk_);
    opmerkingen(-32);
    datum(kerk_, "");
    opmerkingen(-64);
  }

  void samen(std::string_view label1, std::string_view label2, const Gebeurtenis3& eerste, std::string_view corr,
             const Gebeurtenis3& tweede) {
    // Both events go into one call; the date correction applies as the caller passes it, which is
    // corr_ for banns-with-civil and empty for banns-with-church.
    LosOmgezet(DatumPlaatsTekst(label1, label2, nummer(), eerste.plaats, eerste.dagMaand, eerste.jaar, corr,
                                tweede.plaats, tweede.dagMaand, tweede.jaar));
  }

  // The marriage date lies between the civil and the church date; the church
  // date is only its upper bound, so the church label is not written.
  void tussen(bool metOndertrouw) {
    // The banns come first here without a trailing comma; the civil label follows with its own ",
    // ".
    if (metOndertrouw) ondertrouwDeel(false);
    AaneenOmgezet(", ", std::string(burgerLabel_) + nummer() + soort());
    opmerkingen(-16);
    plaats(wettelijk_);
    opmerkingen(-4);
    // The civil date is the lower bound and the church place and date the upper bound, each with
    // its remarks.
    Los("tussen");
    datum(wettelijk_, "");
    opmerkingen(-8);
    Los("en");
    plaats(kerk_);
    opmerkingen(-32);
    datum(kerk_, "");
    opmerkingen(-64);
  }

  // A reference to the caller's record: a Zin must not outlive it, so RelatieRegel builds and uses
  // one in a single statement.
  const RelatieMV77& r_;
  int16_t code_;
  Gebeurtenis3 ondertrouw_, wettelijk_, kerk_;
  std::string_view burgerLabel_, kerkLabel_;
  std::string nummer_, corr_;
};

}  // namespace

void RelatieRegel(int16_t relnr, int16_t pos, int16_t aantal, int16_t metalg) {
  RelatieMV77 relatie;
  // A relation that cannot be read writes nothing.
  if (relatie.Lees(relnr)) RelatieRegel(relatie, relnr, pos, aantal, metalg);
}

void RelatieRegel(const RelatieMV77& relatie, int16_t relnr, int16_t pos, int16_t aantal, int16_t metalg) {
  Zin(relatie, relnr, pos, aantal).Schrijf(metalg);
}
