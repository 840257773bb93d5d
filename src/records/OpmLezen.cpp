// Reading remarks: the owner's chain of remarks and the lines of one remark,
// addressed by category and line number, all along the one walk of
// OpmWandeling.h.
#include <array>
#include <cstdlib>

#include "base/Hoofdmodule.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "records/OpmKetting.h"
#include "records/OpmMV77.h"
#include "records/OpmWandeling.h"
#include "records/Vlag.h"

namespace records {

void MeldVerkeerdeVerwijzing(int16_t nr) {
  forms::MsgBox("Verkeerde verwijzing: opm-record " + rt::CStr(nr) + " bestaat niet", forms::vbExclamation);
}

KettingCode BepaalKettingCode(OpmMV77& opm, int16_t start, int16_t aantal, int16_t van, int16_t naar) {
  if (aantal == 0) return {0, false};  // not counted: the read has shown its message
  if (start < 2 || start > aantal) {
    MeldVerkeerdeVerwijzing(start);
    return {0, false};
  }
  int code = 0;
  Ontmoet ontmoet(aantal);
  const std::optional<Breuk> breuk = LoopOpmerkingen<Schakel>(
      ontmoet, start,
      [&](int16_t nr) -> std::optional<Schakel> {
        HM().OpmNr = nr;
        if (!opm.Lees()) return std::nullopt;
        return Schakel{opm.Rubriek(), (van != 0 && nr == van) ? naar : opm.BijZelfde(), 0, false};
      },
      [&](int16_t, const Schakel& kop) {
        code = kop.rubriek >= 0 ? (code | kop.rubriek) : -((-code) | (-kop.rubriek));
      });
  if (!breuk) return {static_cast<int16_t>(code), true};
  MeldVerkeerdeVerwijzing(breuk->nr);
  return {static_cast<int16_t>(breuk->uitkomst == Uitkomst::Onleesbaar ? 0 : code), false};
}

bool HeeftRubriek(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek) {
  return opm_record != 0 && (std::abs(opm_code) & std::abs(wil_rubriek)) != 0;
}

std::string BreukTekst(const Breuk& breuk) {
  if (breuk.uitkomst == Uitkomst::Onleesbaar)
    return ">> Leesfout opm-record " + rt::CStr(breuk.nr) + " bestaat niet <<";
  return ">> Verkeerde verwijzing: opm-record " + rt::CStr(breuk.nr) + " bestaat niet <<";
}

}  // namespace records

namespace {

using records::Breuk;
using records::Stap;
using records::Uitkomst;

// A remark record as the readers by line number take it: its links and its
// bytes, which the buffer gets back when it is the line wanted.
struct Regelrecord : records::Schakel {
  std::array<char, OpmMV77::kLengte> bytes;
};

// Line wil_regel of the remarks of category wil_rubriek along the walk:
// lines 1 to 10 are the first such remark, 11 to 20 the second, and so on;
// a remark of another category, or one for HTML only when voor_html is set,
// is passed over. Only a break on the way to the line counts: in the remark
// that holds it, or in the chain before that remark.
template <class Lees>
Uitkomst zoekRegel(int16_t aantal, int16_t opm_record, int16_t wil_rubriek, int16_t wil_regel, bool voor_html,
                   Lees&& lees, int16_t& nr, int16_t& vorige, Regelrecord& gevonden) {
  int gezocht = wil_regel;
  int voorbij = -1;  // the remark passed over
  std::optional<Uitkomst> uitkomst;
  vorige = 0;
  const std::optional<Breuk> ketting = records::LoopKetting<Regelrecord>(
      aantal, opm_record, lees, [&](const Regelrecord& kop, const Stap& stap, const Regelrecord* regel) {
        if (stap.opmerking == voorbij) return true;
        bool voorbijGaan = regel != nullptr && voor_html && regel->alleenHtml;
        if (stap.regel == 1 && !voorbijGaan) {
          voorbijGaan = kop.rubriek != wil_rubriek;
          // A remark of the category before the one that holds the line.
          if (!voorbijGaan && gezocht > 10) {
            gezocht -= 10;
            voorbijGaan = true;
          }
        }
        if (voorbijGaan) {
          voorbij = stap.opmerking;
          vorige = stap.nr;
          return true;
        }
        vorige = stap.vorige;
        nr = stap.nr;
        if (stap.breuk) {
          uitkomst = stap.breuk->uitkomst;
          return false;
        }
        if (stap.regel == gezocht) {
          gevonden = *regel;
          uitkomst = Uitkomst::Gevonden;
          return false;
        }
        vorige = stap.nr;
        if (regel->volgRegel == 0 || stap.regel == 10) {
          nr = 0;
          uitkomst = Uitkomst::RegelAfwezig;
          return false;
        }
        return true;
      });
  if (uitkomst) return *uitkomst;
  if (ketting) {
    nr = ketting->nr;
    return ketting->uitkomst;
  }
  nr = 0;
  return Uitkomst::KettingEinde;
}

}  // namespace

records::Uitkomst OpmMV77::zoek(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek, int16_t wil_regel,
                                int16_t voor_html, int16_t& nr, int16_t& vorige) {
  nr = 0;
  vorige = 0;
  const int16_t aantal = AantalRecords();
  if (!records::HeeftRubriek(opm_code, opm_record, wil_rubriek)) return Uitkomst::Geen;
  // A file that could not be counted: the chain cannot be told from a broken one.
  if (aantal == 0) {
    nr = opm_record;
    return Uitkomst::Onleesbaar;
  }
  Regelrecord gevonden{};
  const Uitkomst uitkomst = zoekRegel(
      aantal, opm_record, wil_rubriek, wil_regel, voor_html == Waar,
      [this](int16_t r) -> std::optional<Regelrecord> {
        HM().OpmNr = r;
        if (!Lees()) return std::nullopt;
        return Regelrecord{{Rubriek(), BijZelfde(), VolgRegel(), AlleenHTML() == Waar}, buffer_};
      },
      nr, vorige, gevonden);
  // The walk reads on past a first line before it comes back to its lines:
  // the buffer gets the line found.
  if (uitkomst == Uitkomst::Gevonden) {
    buffer_ = gevonden.bytes;
    HM().OpmNr = nr;
  }
  return uitkomst;
}

int16_t OpmMV77::RecordnrEindeKetting(int16_t opm_record) {
  const int16_t aantal = AantalRecords();
  if (opm_record == 0) return 0;
  if (aantal == 0) return -1;  // not counted: the read has shown its message
  records::Ontmoet ontmoet(aantal);
  int16_t laatste = 0;
  const std::optional<Breuk> breuk = records::LoopOpmerkingen<records::Schakel>(
      ontmoet, opm_record,
      [this](int16_t nr) -> std::optional<records::Schakel> {
        HM().OpmNr = nr;
        if (!Lees()) return std::nullopt;
        return records::Schakel{Rubriek(), BijZelfde(), 0, false};
      },
      [&](int16_t nr, const records::Schakel&) { laatste = nr; });
  if (!breuk) return laatste;
  if (breuk->uitkomst == Uitkomst::Onleesbaar) {
    forms::MsgBox("Leesfout opm-record " + rt::CStr(breuk->nr) + " bestaat niet", forms::vbExclamation);
  } else {
    records::MeldVerkeerdeVerwijzing(breuk->nr);
  }
  return -1;
}

int16_t OpmMV77::BepaalOpmCode(int16_t opm_record) {
  int16_t aantal = AantalRecords();
  return records::BepaalKettingCode(*this, opm_record, aantal).code;
}

std::string OpmMV77::OpmerkingTekst(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek, int16_t wil_regel,
                                    int16_t voor_html) {
  int16_t nr = 0, vorige = 0;
  switch (const Uitkomst uitkomst = zoek(opm_code, opm_record, wil_rubriek, wil_regel, voor_html, nr, vorige)) {
    case Uitkomst::Gevonden: return Tekstregel();
    case Uitkomst::Verkeerd:
    case Uitkomst::Onleesbaar: return records::BreukTekst({uitkomst, nr});
    default: return {};
  }
}

std::string OpmMV77::OpmerkingProgs(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek, int16_t wil_regel,
                                    int16_t voor_html) {
  int16_t nr = 0, vorige = 0;
  switch (zoek(opm_code, opm_record, wil_rubriek, wil_regel, voor_html, nr, vorige)) {
    case Uitkomst::Gevonden: return rt::CStr(BijProg());
    case Uitkomst::KettingEinde: return "255";
    default: return "0";
  }
}

void OpmMV77::OpmRecordNr(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek, int16_t wil_regel,
                          int16_t& recordNr, int16_t& VorigeRecord, int16_t voor_html) {
  int16_t nr = 0;
  switch (zoek(opm_code, opm_record, wil_rubriek, wil_regel, voor_html, nr, VorigeRecord)) {
    case Uitkomst::Gevonden: recordNr = nr; break;
    case Uitkomst::KettingEinde: break;  // the caller's value stays
    case Uitkomst::Geen:
    case Uitkomst::RegelAfwezig: recordNr = 0; break;
    case Uitkomst::Verkeerd:
    case Uitkomst::Onleesbaar: recordNr = -1; break;
  }
}
