/*
 * Holds the helpers the descendant options dialogs share: filling and reading combo lists, turning
 * field text into clamped whole numbers, checking number fields against a VeldRegel, and passing
 * page texts and list choices to GP() and to the GEN section of the settings. Rule lists are
 * stored one-based, so list index 0 is value 1 and back.
 */
#include "reports/descendants/GenOpties.h"

#include <cmath>

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "reports/common/OptieTeksten.h"
#include "reports/common/VasteTekst.h"
#include "reports/descendants/GenParameters.h"
#include "settings/IniClass.h"

namespace genopties {

void VulLijst(forms::ComboBox& lijst, std::initializer_list<const char*> items, int gekozen) {
  lijst.Clear();
  for (const char* item : items) lijst.AddItem(item);
  // An index outside the list, such as -1 for a stored 0, selects nothing.
  lijst.SetListIndex(gekozen >= 0 && gekozen < lijst.ListCount() ? gekozen : -1);
}

void VulJaNee(forms::ComboBox& lijst, bool ja) { VulLijst(lijst, {"Ja", "Nee"}, ja ? 0 : 1); }

bool IsJa(const forms::ComboBox& lijst) { return lijst.ListIndex() == 0; }

void VulRegels(forms::ComboBox& zonen, forms::ComboBox& dochters, const std::string& volgZonen,
               const std::string& volgDochters) {
  VulLijst(zonen,
           {"Geen Zonen", "Zonen met nageslacht", "Zonen met Relatie(s)", "Zonen ouder dan .. jaar", "Alle Zonen"},
           Getal(volgZonen) - 1);
  VulLijst(dochters,
           {"Geen Dochters", "Dochters met nageslacht", "Dochters met Relatie(s)", "Ongehuwde Moeders",
            "Dochters ouder dan .. jaar", "Alle Dochters"},
           Getal(volgDochters) - 1);
  // Only a stored 1 in both rules triggers this. A value giving index -1 leaves that list
  // unselected and is not corrected.
  if (zonen.ListIndex() == 0 && dochters.ListIndex() == 0) {
    zonen.SetListIndex(1);
    dochters.SetListIndex(3);
  }
}

int16_t Getal(const std::string& tekst) {
  // Rounds, then clamps to the int16 range: "3.6" gives 4, and "70000" gives 32767.
  const double waarde = std::round(rt::Val(rt::Trim(tekst)));
  if (waarde > INT16_MAX) return INT16_MAX;
  if (waarde < INT16_MIN) return INT16_MIN;
  return static_cast<int16_t>(waarde);
}

std::string GrensLeeftijd() {
  const int16_t leeftijd = Getal(IniClass().IniWaarde("GEN", "Leeftijd"));
  // Stored limits of 10 or below fall back to "15".
  return leeftijd > 10 ? rt::Trim(rt::CStr(leeftijd)) : "15";
}

bool ControleerGetal(forms::TextBox& veld, const VeldRegel& regel) {
  // Trimming first makes a field of blanks count as empty.
  veld.SetText(rt::Trim(veld.Text()));
  // Without a leeg message, an empty field skips this branch and is range-checked as it stands.
  if (veld.Text().empty() && regel.leeg != nullptr) {
    forms::MsgBox(regel.leeg, forms::vbExclamation);
    veld.SetText(regel.vervangen);
    return false;
  }
  // Truncates rather than rounds, so "50.9" is checked as 50.
  const double waarde = std::trunc(rt::Val(veld.Text()));
  if (waarde < regel.van || waarde > regel.tot) {
    forms::MsgBox(regel.buiten, forms::vbExclamation);
    return false;
  }
  return true;
}

void ZetPaginaTeksten(const std::string& titel, const std::string& inleiding1, const std::string& inleiding2,
                      const std::string& inleiding3, bool copyright, bool maakTekst) {
  GenParameters& gp = GP();
  // The made-with line is either the fixed text or empty. The title is trimmed here, but the
  // introduction lines are stored as given.
  gp.GenMaakTekst = maakTekst ? kKwMaakTekst : "";
  gp.GenTitelTekst = rt::Trim(titel);
  gp.GenInleiding1 = inleiding1;
  gp.GenInleiding2 = inleiding2;
  gp.GenInleiding3 = inleiding3;
  gp.GenCopyrightTekst = copyright ? CopyrightRegel() : "";
}

// The copyright and made-with lines are never blank where the lists ask
// for them, so their keys follow the lists.
void ZetGenKeuzes(const GenKeuzeLijsten& lijsten) {
  IniClass ini;
  auto zet = [&](const char* sleutel, const std::string& waarde) { ini.IniZet("GEN", sleutel, waarde); };
  // The list index plus one is the stored rule number, the inverse of the minus one in VulRegels.
  auto regel = [](const forms::ComboBox& lijst) {
    return rt::Trim(rt::CStr(static_cast<int16_t>(lijst.ListIndex() + 1)));
  };
  zet("OokNummers", JaNee(IsJa(lijsten.ookNummers)));
  zet("OokOpm", JaNee(IsJa(lijsten.ookOpm)));
  zet("Uitsluiten", JaNee(IsJa(lijsten.uitsluiten)));
  // PerGeneratie is "J" when the second entry of perTak is chosen, not the first entry as with the
  // yes/no lists.
  zet("PerGeneratie", JaNee(lijsten.perTak.ListIndex() == 1));
  zet("VolgZonen", regel(lijsten.zonen));
  zet("VolgDochters", regel(lijsten.dochters));
  zet("VolgHerh", JaNee(IsJa(lijsten.herhaling)));
  zet("HTML", JaNee(IsJa(lijsten.html)));
  zet("OokCopyRt", JaNee(IsJa(lijsten.copyright)));
  zet("OokMV77", JaNee(IsJa(lijsten.mv77)));
}

}  // namespace genopties
