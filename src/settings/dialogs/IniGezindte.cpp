#include "settings/dialogs/IniGezindte.h"

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"

namespace {

constexpr int kRijen = 20;

std::string sleutel(int rij) { return "Gez" + rt::CStr(rij + 1); }

}  // namespace

IniGezindte::IniGezindte() : IniDialoog("IniGezindte", "Systeem Instellingen - Gezindten", 2 * kRijen) {}

// An entry is the code in its first two characters and the name after it.
void IniGezindte::VulVelden() {
  for (int rij = 0; rij < kRijen; ++rij) {
    std::string regel = ini.IniWaarde("Namenfile", sleutel(rij));
    GezAfkTekst(rij).SetText(rt::Left(regel, 2));
    GezTekst(rij).SetText(rt::Mid(regel, 3));
  }
}

// A name without a code would be stored as the name alone, whose first two
// letters the next load takes for the code: such a row is refused.
bool IniGezindte::VeldenGoed() {
  for (int rij = 0; rij < kRijen; ++rij) {
    if (rt::Trim(GezAfkTekst(rij).Text()).empty() && !rt::Trim(GezTekst(rij).Text()).empty()) {
      forms::MsgBox("Geef een afkorting op voor deze gezindte", forms::vbExclamation);
      GezAfkTekst(rij).SetFocus();
      return false;
    }
  }
  return true;
}

// A one-letter code is padded to two characters with a blank; an empty row
// gives an empty entry, which the settings file leaves out.
void IniGezindte::ZetInstellingen() {
  for (int rij = 0; rij < kRijen; ++rij) {
    std::string code = rt::Left(rt::Trim(GezAfkTekst(rij).Text()) + "  ", 2);
    std::string regel = code + rt::Trim(GezTekst(rij).Text());
    ini.IniZet("Namenfile", sleutel(rij), rt::Trim(regel));
  }
}
