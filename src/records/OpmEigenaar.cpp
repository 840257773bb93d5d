#include "records/OpmEigenaar.h"

#include <optional>

#include "base/Hoofdmodule.h"
#include "records/OpmWandeling.h"
#include "records/RecordBestand.h"
#include "records/Vlag.h"

OpmEigenaar::Record& OpmEigenaar::lees(int16_t nr) {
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

OpmEigenaar::Breuk OpmEigenaar::VoorElkeRegel(int16_t rubriek,
                                              const std::function<bool(int, const std::string&)>& regel) {
  using records::Uitkomst;
  leesfout_ = 0;
  if (!Heeft(rubriek)) return {};
  if (aantal_ < 0) aantal_ = opm_.AantalRecords();
  if (aantal_ == 0) {
    leesfout_ = eerste_;
    return {records::WandelTekst({Uitkomst::Onleesbaar, eerste_, 0}, {}), 1};
  }
  ++ronde_;
  int opmerkingen = 0;  // the category's remarks passed
  int volgende = 1;     // the number of the line to come
  Breuk breuk;
  // The record at nr the first time the pass meets it; null, with the
  // break, where the chain cannot be followed.
  const auto bereik = [&](int16_t nr) -> const Record* {
    Uitkomst fout = Uitkomst::Verkeerd;
    if (nr >= 2 && nr <= aantal_) {
      Record& record = lees(nr);
      if (!record.gelezen) {
        fout = Uitkomst::Onleesbaar;
        if (record.leesfout) leesfout_ = nr;
      } else if (record.ronde != ronde_) {
        record.ronde = ronde_;
        return &record;
      }
    }
    breuk = {records::WandelTekst({fout, nr, 0}, {}), volgende};
    return nullptr;
  };
  for (int16_t kop = eerste_; kop != 0;) {
    volgende = 10 * opmerkingen + 1;
    const Record* record = bereik(kop);
    if (record == nullptr) return breuk;
    kop = record->bijZelfde;
    if (record->rubriek != rubriek) continue;
    for (int j = 1;; ++j) {
      if (!regel(10 * opmerkingen + j, record->tekst)) return {};
      if (record->volgRegel == 0 || j == 10) break;
      volgende = 10 * opmerkingen + j + 1;
      record = bereik(record->volgRegel);
      if (record == nullptr) return breuk;
    }
    ++opmerkingen;
  }
  return {};
}
