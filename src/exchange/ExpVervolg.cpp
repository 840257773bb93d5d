/*
 * Gathers a person's relations and a relation's children, following a negative number in the last
 * slot to a continuation record. An unreadable continuation is both shown as a message and logged.
 */
#include "exchange/ExpVervolg.h"

#include "exchange/ExpVerslag.h"
#include "platform/runtime/Number.h"
#include "records/LeesfoutMelding.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

std::array<int16_t, 6> ExpRelaties(const PersoonMV77& persoon, ExpVerslag& log) {
  std::array<int16_t, 6> rel{0, persoon.RelatieNr(1), persoon.RelatieNr(2), persoon.RelatieNr(3)};
  // A negative third relation is a negated continuation number: -57 reads record 57, whose three
  // relations fill slots 3 to 5.
  if (rel[3] < 0) {
    const int16_t vervolg = static_cast<int16_t>(-rel[3]);
    rel[3] = 0;
    PersoonMV77 extra;
    if (extra.Lees(vervolg)) {
      rel[3] = extra.RelatieNr(1);
      rel[4] = extra.RelatieNr(2);
      rel[5] = extra.RelatieNr(3);
    } else {
      records::MeldLeesfout("Leesfout bij persoonsrecord " + rt::CStr(vervolg));
      log.NietGelezen(kLeesfoutPersoon, vervolg);
    }
  }
  return rel;
}

std::array<int16_t, 30> ExpKinderen(const RelatieMV77& relatie, ExpVerslag& log) {
  std::array<int16_t, 30> kind{};
  for (int16_t i = 1; i <= 15; ++i) kind[static_cast<size_t>(i)] = relatie.KindNr(i);
  // Slot 15 holds the link to the continuation record; that record's children 1 to 15 overwrite it
  // and fill slots 15 to 29.
  if (kind[15] < 0) {
    const int16_t vervolg = static_cast<int16_t>(-kind[15]);
    kind[15] = 0;
    RelatieMV77 extra;
    if (extra.Lees(vervolg)) {
      for (int16_t i = 1; i <= 15; ++i) kind[static_cast<size_t>(14 + i)] = extra.KindNr(i);
    } else {
      records::MeldLeesfout("Leesfout bij relatierecord " + rt::CStr(vervolg));
      log.NietGelezen(kLeesfoutRelatie, vervolg);
    }
  }
  return kind;
}
