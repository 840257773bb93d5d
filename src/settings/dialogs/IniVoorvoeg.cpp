#include "settings/dialogs/IniVoorvoeg.h"

IniVoorvoeg::IniVoorvoeg() : IniDialoog("IniVoorvoeg", "Systeem Instellingen - Voorvoegsels", 2) {}

void IniVoorvoeg::VulVelden() {
  ToonInstelling(Voorvoeg1Tekst, "Namenfile", "Voor1");
  ToonInstelling(Voorvoeg2Tekst, "Namenfile", "Voor2");
}

// The lists are taken as typed; surname splitting reads them at every use.
void IniVoorvoeg::ZetInstellingen() {
  ZetInstelling("Namenfile", "Voor1", Voorvoeg1Tekst);
  ZetInstelling("Namenfile", "Voor2", Voorvoeg2Tekst);
}
