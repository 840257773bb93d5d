#include "exchange/ExpVervolg.h"

#include "platform/forms/Forms.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

namespace {

int16_t Getal(const std::string& tekst) { return rt::ToInt16(rt::Val(tekst)).value_or(0); }

}  // namespace

std::array<int16_t, 6> ExpRelaties(const PersoonMV77& persoon) {
  std::array<int16_t, 6> rel{0, Getal(persoon.relatie1()), Getal(persoon.relatie2()), Getal(persoon.relatie3())};
  if (rel[3] < 0) {
    const int16_t vervolg = static_cast<int16_t>(-rel[3]);
    rel[3] = 0;
    PersoonMV77 extra;
    if (extra.Lees(vervolg)) {
      rel[3] = Getal(extra.relatie1());
      rel[4] = Getal(extra.relatie2());
      rel[5] = Getal(extra.relatie3());
    } else {
      forms::MsgBox("Leesfout bij persoonsrecord " + rt::CStr(vervolg), forms::vbCritical);
    }
  }
  return rel;
}

std::array<int16_t, 30> ExpKinderen(const RelatieMV77& relatie) {
  std::array<int16_t, 30> kind{};
  for (int16_t i = 1; i <= 15; ++i) kind[i] = Getal(relatie.kind(i));
  if (kind[15] < 0) {
    const int16_t vervolg = static_cast<int16_t>(-kind[15]);
    kind[15] = 0;
    RelatieMV77 extra;
    if (extra.Lees(vervolg)) {
      for (int16_t i = 1; i <= 15; ++i) kind[14 + i] = Getal(extra.kind(i));
    } else {
      forms::MsgBox("Leesfout bij relatierecord " + rt::CStr(vervolg), forms::vbCritical);
    }
  }
  return kind;
}
