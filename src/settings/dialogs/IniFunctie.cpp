#include "settings/dialogs/IniFunctie.h"

#include "platform/runtime/Number.h"

namespace {

std::string sleutel(int toets) { return "F" + rt::CStr(toets); }

}  // namespace

IniFunctie::IniFunctie() : IniDialoog("IniFunctie", "Systeem Instellingen - Functietoetsen", 8) {}

void IniFunctie::VulVelden() {
  for (int toets = 1; toets <= 8; ++toets) ToonInstelling(FtoetsTekst(toets), "Funktietoetsen", sleutel(toets));
}

// The entry fields ask for the texts at every key press, so they work at once.
void IniFunctie::ZetInstellingen() {
  for (int toets = 1; toets <= 8; ++toets) ZetInstelling("Funktietoetsen", sleutel(toets), FtoetsTekst(toets));
}
