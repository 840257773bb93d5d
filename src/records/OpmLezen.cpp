// Reading remarks: the owner's chain of remarks and the lines of one remark,
// addressed by category and line number.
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
  int stappen = 0;
  for (int16_t nr = start; nr != 0;) {
    // A chain never holds more remarks than the file has records: more
    // steps than that means it runs in a circle.
    if (nr < 2 || nr > aantal || ++stappen > aantal) {
      MeldVerkeerdeVerwijzing(nr);
      return {static_cast<int16_t>(code), false};
    }
    HM().OpmNr = nr;
    if (!opm.Lees()) {
      MeldVerkeerdeVerwijzing(nr);
      return {0, false};
    }
    int rubriek = opm.Rubriek();
    code = rubriek >= 0 ? (code | rubriek) : -((-code) | (-rubriek));
    nr = (van != 0 && nr == van) ? naar : opm.BijZelfde();
  }
  return {static_cast<int16_t>(code), true};
}

bool HeeftRubriek(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek) {
  return opm_record != 0 && (std::abs(opm_code) & std::abs(wil_rubriek)) != 0;
}

std::string WandelTekst(const Wandeling& w, const std::string& gevonden) {
  switch (w.uitkomst) {
    case Uitkomst::Gevonden: return gevonden;
    case Uitkomst::Verkeerd: return ">> Verkeerde verwijzing: opm-record " + rt::CStr(w.nr) + " bestaat niet <<";
    case Uitkomst::Onleesbaar: return ">> Leesfout opm-record " + rt::CStr(w.nr) + " bestaat niet <<";
    default: return {};
  }
}

}  // namespace records

namespace {

using records::Uitkomst;
using records::Wandeling;

// Follows the owner's remarks of the wanted category and their lines to the
// wanted line, on the file; `OpmNr` and the buffer are left at the last
// record read.
Wandeling wandel(OpmMV77& opm, int16_t opm_code, int16_t opm_record, int16_t wil_rubriek, int16_t wil_regel,
                 int16_t voor_html) {
  int16_t aantal = opm.AantalRecords();
  if (!records::HeeftRubriek(opm_code, opm_record, wil_rubriek)) return {Uitkomst::Geen, 0, 0};
  // A file that could not be counted: the chain cannot be told from a broken one.
  if (aantal == 0) return {Uitkomst::Onleesbaar, opm_record, 0};
  return records::Wandel(
      aantal, opm_record, wil_rubriek, wil_regel, voor_html, [&opm](int16_t nr) -> std::optional<records::Schakel> {
        HM().OpmNr = nr;
        if (!opm.Lees()) return std::nullopt;
        return records::Schakel{opm.Rubriek(), opm.BijZelfde(), opm.VolgRegel(), opm.AlleenHTML() == Waar};
      });
}

}  // namespace

int16_t OpmMV77::RecordnrEindeKetting(int16_t opm_record) {
  int16_t aantal = AantalRecords();
  if (opm_record == 0) return 0;
  if (aantal == 0) return -1;  // not counted: the read has shown its message
  int stappen = 0;
  for (int16_t nr = opm_record;;) {
    if (nr < 2 || nr > aantal || ++stappen > aantal) {
      records::MeldVerkeerdeVerwijzing(nr);
      return -1;
    }
    HM().OpmNr = nr;
    if (!Lees()) {
      forms::MsgBox("Leesfout opm-record " + rt::CStr(nr) + " bestaat niet", forms::vbExclamation);
      return -1;
    }
    if (BijZelfde() == 0) return nr;
    nr = BijZelfde();
  }
}

int16_t OpmMV77::BepaalOpmCode(int16_t opm_record) {
  int16_t aantal = AantalRecords();
  return records::BepaalKettingCode(*this, opm_record, aantal).code;
}

std::string OpmMV77::OpmerkingTekst(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek, int16_t wil_regel,
                                    int16_t voor_html) {
  Wandeling w = wandel(*this, opm_code, opm_record, wil_rubriek, wil_regel, voor_html);
  return records::WandelTekst(w, w.uitkomst == Uitkomst::Gevonden ? Tekstregel() : std::string());
}

std::string OpmMV77::OpmerkingProgs(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek, int16_t wil_regel,
                                    int16_t voor_html) {
  Wandeling w = wandel(*this, opm_code, opm_record, wil_rubriek, wil_regel, voor_html);
  switch (w.uitkomst) {
    case Uitkomst::Gevonden: return rt::CStr(BijProg());
    case Uitkomst::KettingEinde: return "255";
    default: return "0";
  }
}

void OpmMV77::OpmRecordNr(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek, int16_t wil_regel,
                          int16_t& recordNr, int16_t& VorigeRecord, int16_t voor_html) {
  Wandeling w = wandel(*this, opm_code, opm_record, wil_rubriek, wil_regel, voor_html);
  VorigeRecord = w.vorige;
  switch (w.uitkomst) {
    case Uitkomst::Gevonden: recordNr = w.nr; break;
    case Uitkomst::KettingEinde: break;  // the caller's value stays
    case Uitkomst::Geen:
    case Uitkomst::RegelAfwezig: recordNr = 0; break;
    case Uitkomst::Verkeerd:
    case Uitkomst::Onleesbaar: recordNr = -1; break;
  }
}
