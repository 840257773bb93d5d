#pragma once
// What the options dialogs of the descendant reports share: the sons' and
// daughters' rule lists, the yes/no lists, the age limit from the settings,
// the number fields' checks and the page texts.
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"

namespace genopties {

// Fills the rule lists and selects the stored rules (value 1 the first
// entry; an empty, 0 or unknown value selects nothing). Both at their
// first entry ("Geen Zonen", "Geen Dochters") would follow nobody: they
// become "Zonen met nageslacht" and "Ongehuwde Moeders".
void VulRegels(forms::ComboBox& zonen, forms::ComboBox& dochters, const std::string& volgZonen,
               const std::string& volgDochters);
// "Ja" and "Nee", "Ja" selected when ja.
void VulJaNee(forms::ComboBox& lijst, bool ja);
void VulLijst(forms::ComboBox& lijst, std::initializer_list<const char*> items, int gekozen);
bool IsJa(const forms::ComboBox& lijst);

// The age limit shown at loading: "15", or the stored Leeftijd of section
// GEN when its whole number is above 10.
std::string GrensLeeftijd();

// The whole number nearest to the field's value.
int16_t Getal(const std::string& tekst);

// The check of a number field when it is left: an empty field gets the
// message leeg (when given) and the text vervangen; a whole number outside
// van-tot gets the message buiten. False when refused (the message shown).
struct VeldRegel {
  int van;
  int tot;
  const char* leeg;  // nullptr: no message of its own
  const char* vervangen;
  const char* buiten;
};
bool ControleerGetal(forms::TextBox& veld, const VeldRegel& regel);
// The last generation of every descendant report.
inline constexpr VeldRegel kMaxGenRegel{1, 80, "Het maximum aantal generaties is verplicht", "80",
                                        "Onjuist aantal generaties (1-80)"};

// Title, introduction lines, copyright and made-with line into the options.
void ZetPaginaTeksten(const std::string& titel, const std::string& inleiding1, const std::string& inleiding2,
                      const std::string& inleiding3, bool copyright, bool maakTekst);

// The lists of the choices that the options dialogs of the genealogy text
// and index share in section GEN.
struct GenKeuzeLijsten {
  const forms::ComboBox& ookNummers;
  const forms::ComboBox& ookOpm;
  const forms::ComboBox& uitsluiten;
  const forms::ComboBox& perTak;
  const forms::ComboBox& zonen;
  const forms::ComboBox& dochters;
  const forms::ComboBox& herhaling;
  const forms::ComboBox& html;
  const forms::ComboBox& copyright;
  const forms::ComboBox& mv77;
};
// Hands those choices to IniZet, from the lists.
void ZetGenKeuzes(const GenKeuzeLijsten& lijsten);

}  // namespace genopties
