#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "records/Vlag.h"
#include "tables/TabelHulp.h"
#include "tables/TabelSchrijven.h"

namespace {

// Where a table lives: the record class, the shared variable that names the
// record Schrijf writes, the number of slots in the owner record (the last
// of which refers to the continuation record when the table outgrows it),
// the field keys of the slots and of the continuation marker.
template <class Record>
struct Opslag {
  int16_t Hoofdmodule::*nummer;
  int velden;
  const char* veld;
  const char* merkVeld;
  int16_t (*laatsteVeld)(const Record&);
};

const Opslag<PersoonMV77> kRelaties{&Hoofdmodule::PersNr, 3, "Relatie", "GebCorr",
                                    [](const PersoonMV77& p) { return VeldGetal(p.relatie3()); }};
const Opslag<RelatieMV77> kKinderen{&Hoofdmodule::RelNr, 15, "Kind", "HuwCorr",
                                    [](const RelatieMV77& r) { return VeldGetal(r.kind(15)); }};

template <class Record, size_t N>
int16_t schrijfTabel(const Opslag<Record>& opslag, int16_t eigenaar, std::array<int16_t, N>& tabel) {
  Ontdubbel(tabel);
  MaakCompact(tabel);
  int16_t& nummer = HM().*opslag.nummer;
  const int k = opslag.velden;
  auto klaar = [&](int16_t resultaat) {
    nummer = eigenaar;
    return resultaat;
  };
  auto zet = [&](Record& record, int slot, int16_t waarde) {
    record.Zet(opslag.veld + std::to_string(slot), rt::CStr(waarde));
  };

  Record record;
  nummer = eigenaar;
  if (!record.Lees(eigenaar)) return klaar(Onwaar);
  const bool vervolgNodig = tabel[k + 1] > 0;
  int16_t verwijzing = opslag.laatsteVeld(record);
  // Once made, a continuation record is reused for as long as the owner
  // refers to it.
  if (verwijzing >= 0 && vervolgNodig) {
    // No count (its read failed and said so): a continuation record made
    // from a wrong count would overwrite a record in use.
    const int16_t aantal = record.AantalRecords();
    if (aantal < 1) return klaar(Onwaar);
    const auto nieuw = static_cast<int16_t>(aantal + 1);
    nummer = nieuw;
    if (!record.Nieuw(nieuw)) return klaar(Onwaar);
    verwijzing = static_cast<int16_t>(-nieuw);
  }
  const auto vervolg = static_cast<int16_t>(-verwijzing);

  nummer = eigenaar;
  if (!record.Lees(eigenaar)) return klaar(Onwaar);
  for (int slot = 1; slot < k; ++slot) zet(record, slot, tabel[slot]);
  zet(record, k, vervolgNodig ? verwijzing : tabel[k]);
  if (!record.Schrijf()) return klaar(Onwaar);

  if (vervolgNodig) {
    nummer = vervolg;
    if (!record.Lees(vervolg)) return klaar(Onwaar);
    record.Zet(opslag.merkVeld, "Z");
    for (int slot = 1; slot <= k; ++slot) zet(record, slot, tabel[k - 1 + slot]);
    if (!record.Schrijf()) return klaar(Onwaar);
  }
  return klaar(Waar);
}

}  // namespace

int16_t SchrijfHuwtab(int16_t persoonNr, Huwtab& huwtab) { return schrijfTabel(kRelaties, persoonNr, huwtab); }

int16_t SchrijfKindtab(int16_t relatieNr, Kindtab& kindtab) { return schrijfTabel(kKinderen, relatieNr, kindtab); }
