#include "records/OpmEigenaar.h"

#include <optional>

#include "base/Hoofdmodule.h"
#include "records/OpmWandeling.h"
#include "records/RecordBestand.h"
#include "records/Vlag.h"

const OpmEigenaar::Record& OpmEigenaar::lees(int16_t nr) {
  auto [plek, nieuw] = records_.try_emplace(nr);
  Record& record = plek->second;
  if (!nieuw) return record;
  HM().OpmNr = nr;
  const records::Gelezen gelezen = opm_.LeesMetUitkomst();
  record.gelezen = gelezen == records::Gelezen::Ja;
  record.leesfout = gelezen == records::Gelezen::Leesfout;
  if (record.gelezen) {
    record.rubriek = opm_.Rubriek();
    record.bijZelfde = opm_.BijZelfde();
    record.volgRegel = opm_.VolgRegel();
    record.alleenHtml = opm_.AlleenHTML() == Waar;
    record.tekst = opm_.Tekstregel();
  }
  return record;
}

bool OpmEigenaar::Heeft(int16_t rubriek) const { return records::HeeftRubriek(code_, eerste_, rubriek); }

std::string OpmEigenaar::OpmerkingTekst(int16_t wil_rubriek, int16_t wil_regel, int16_t voor_html) {
  using records::Uitkomst;
  leesfout_ = 0;
  if (!Heeft(wil_rubriek)) return {};
  if (aantal_ < 0) aantal_ = opm_.AantalRecords();
  // A file that could not be counted: the chain cannot be told from a broken one.
  if (aantal_ == 0) {
    leesfout_ = eerste_;
    return records::WandelTekst({Uitkomst::Onleesbaar, eerste_, 0}, {});
  }
  const records::Wandeling w = records::Wandel(aantal_, eerste_, wil_rubriek, wil_regel, voor_html, [this](int16_t nr) {
    const Record& record = lees(nr);
    return record.gelezen ? std::optional<records::Schakel>(
                                {record.rubriek, record.bijZelfde, record.volgRegel, record.alleenHtml})
                          : std::nullopt;
  });
  if (w.uitkomst == Uitkomst::Onleesbaar && records_.at(w.nr).leesfout) leesfout_ = w.nr;
  return records::WandelTekst(w, w.uitkomst == Uitkomst::Gevonden ? records_.at(w.nr).tekst : std::string());
}
