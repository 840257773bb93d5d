// A person's relations: one relation added to or removed from the table, and
// the relation between two partners found or created.
#include <algorithm>
#include <string>

#include "base/Hoofdmodule.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "records/Vlag.h"
#include "tables/Huwtabel.h"
#include "tables/TabelHulp.h"
#include "tables/TabelSchrijven.h"

namespace {

constexpr int kRelaties = 5;

// The relations of a partner as the person and its continuation record hold
// them, not compacted; false after a read failure, which is reported.
bool leesRelaties(int16_t persoonNr, Huwtab& huwtab) {
  auto meldLeesfout = [](int16_t nr) {
    forms::MsgBox("Fout bij het lezen van Persoon " + rt::CStr(nr), forms::vbExclamation);
    return false;
  };
  PersoonMV77 persoon;
  HM().PersNr = persoonNr;
  if (!persoon.Lees(persoonNr)) return meldLeesfout(persoonNr);
  huwtab[1] = VeldGetal(persoon.relatie1());
  huwtab[2] = VeldGetal(persoon.relatie2());
  huwtab[3] = VeldGetal(persoon.relatie3());
  if (huwtab[3] < 0) {
    const auto vervolg = static_cast<int16_t>(-huwtab[3]);
    if (!persoon.Lees(vervolg)) return meldLeesfout(vervolg);
    huwtab[3] = VeldGetal(persoon.relatie1());
    huwtab[4] = VeldGetal(persoon.relatie2());
    huwtab[5] = VeldGetal(persoon.relatie3());
  }
  return true;
}

// The first empty slot, 0 when the table is full.
int vrijeSlot(const Huwtab& huwtab) {
  for (int slot = 1; slot <= kRelaties; ++slot) {
    if (huwtab[slot] == 0) return slot;
  }
  return 0;
}

// Links the new relation to one partner: the partner's table first, then the
// partner's number in the relation.
void koppel(int16_t persoonNr, Huwtab& huwtab, int16_t relatieNr, const char* partnerVeld) {
  if (!SchrijfHuwtab(persoonNr, huwtab)) return;
  HM().RelNr = relatieNr;
  RelatieMV77 relatie;
  if (!relatie.Lees(relatieNr)) return;
  relatie.Zet(partnerVeld, rt::CStr(persoonNr));
  relatie.Schrijf();
}

}  // namespace

int16_t WijzigHuwtab(int16_t relatieNr, Huwtab& huwtab, int16_t modus) {
  if (modus == 1) {
    const int slot = vrijeSlot(huwtab);
    if (slot == 0) return Onwaar;
    huwtab[slot] = relatieNr;
    return Waar;
  }
  if (modus == -1) {
    auto plaats = std::find(huwtab.begin() + 1, huwtab.end(), relatieNr);
    if (plaats == huwtab.end()) return Onwaar;
    std::copy(plaats + 1, huwtab.end(), plaats);
    huwtab[kRelaties] = 0;
    return Waar;
  }
  return Onwaar;
}

int16_t MaakRelatie(int16_t manNr, int16_t vrouwNr) {
  if (manNr == 0 && vrouwNr == 0) return 0;

  // A number outside the person file is not read: that partner's table stays
  // empty and the partner is not linked.
  const int16_t laatste = PersoonMV77().AantalRecords();
  if (laatste < 1) return 0;  // the person file could not be counted; its read said so
  auto bekend = [laatste](int16_t nr) { return nr >= 2 && nr <= laatste; };
  Huwtab man{}, vrouw{};
  if (bekend(manNr) && !leesRelaties(manNr, man)) return 0;
  if (bekend(vrouwNr) && !leesRelaties(vrouwNr, vrouw)) return 0;

  if (manNr != 0) {
    for (int i = 1; i <= kRelaties; ++i) {
      if (man[i] == 0) continue;
      for (int j = 1; j <= kRelaties; ++j) {
        if (vrouw[j] == man[i]) return man[i];
      }
    }
  }

  if (forms::MsgBox("Geen relatie bekend tussen deze partners.\r\nRelatie aanmaken ?",
                    forms::vbYesNo + forms::vbQuestion) != forms::vbYes) {
    return 0;
  }
  const int slotMan = vrijeSlot(man);
  if (slotMan == 0) {
    forms::MsgBox("De Man heeft al 5 Relaties", forms::vbExclamation);
    return 0;
  }
  const int slotVrouw = vrijeSlot(vrouw);
  if (slotVrouw == 0) {
    forms::MsgBox("De Vrouw heeft al 5 Relaties", forms::vbExclamation);
    return 0;
  }

  RelatieMV77 relatie;
  // Without a count the new relation could land on one in use.
  const int16_t aantal = relatie.AantalRecords();
  if (aantal < 1) return 0;
  const auto nieuw = static_cast<int16_t>(aantal + 1);
  if (!relatie.Nieuw(nieuw)) return 0;
  man[slotMan] = nieuw;
  vrouw[slotVrouw] = nieuw;

  if (bekend(manNr)) koppel(manNr, man, nieuw, "ManNr");
  if (bekend(vrouwNr)) koppel(vrouwNr, vrouw, nieuw, "VrouwNr");
  return nieuw;
}
