#include "reports/common/OptieTeksten.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Text.h"
#include "settings/IniClass.h"

std::string CopyrightRegel() {
  IniClass ini;
  return "Copyright (" + std::to_string(rt::Now().year) + ") " +
         rt::LTrim(ini.IniWaarde("Gebruiker", "Voornaam") + " " + ini.IniWaarde("Gebruiker", "Naam"));
}

std::string JaNee(bool waar) { return waar ? "J" : "N"; }
