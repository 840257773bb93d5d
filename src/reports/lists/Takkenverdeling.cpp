/*
 * Lists the branches of a progenitor, one for each child found through the progenitor's relations,
 * with the number of descendants in each branch and a total. Takken gathers the branch heads, and
 * SchrijfTakkenverdeling counts their descendants and writes them to the report file, which must
 * already be open.
 */
#include "reports/lists/Takkenverdeling.h"

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/lists/Afstammelingen.h"
#include "reports/lists/LijstRegel.h"

std::vector<int16_t> Takken(int16_t stamouder) {
  std::vector<int16_t> takken;
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  Huwtab huwtab{};
  const int16_t relaties = persoon.VulHuwtab(stamouder, huwtab);
  // Entries 1..relaties of huwtab hold the relation numbers. A relation that cannot be read is
  // skipped together with its children.
  for (int j = 1; j <= relaties; ++j) {
    const int16_t r = huwtab[static_cast<size_t>(j)];
    if (!relatie.Lees(r)) continue;
    Kindtab kindtab{};
    const int16_t kinderen = relatie.VulKindtab(r, kindtab);
    for (int k = 1; k <= kinderen; ++k) {
      // A zero or negative entry is not a child and does not start a branch.
      if (kindtab[static_cast<size_t>(k)] > 0) takken.push_back(kindtab[static_cast<size_t>(k)]);
    }
  }
  return takken;
}

void SchrijfTakkenverdeling(int16_t stamouder, const std::vector<int16_t>& takken) {
  std::string voornaam, achternaam;
  PersoonMV77().HeleNaam(stamouder, voornaam, achternaam, "");
  SchrijfRegel("Takkenverdeling van afstammelingen van " +
               rt::Trim(voornaam + " " + achternaam + " (P" + rt::CStr(stamouder) + ")"));
  SchrijfRegel("");
  // The width of the branch count as rt::CStr writes it, so the branch numbers line up. For
  // example, with 12 branches, branch 3 comes out of Right as " 3".
  const auto breedte = static_cast<long>(rt::CStr(static_cast<long long>(takken.size())).size());
  // A person in several branches counts in each: the total can pass the
  // number of persons, so it is kept in 32 bits.
  int32_t totaal = 0;
  for (size_t t = 0; t < takken.size(); ++t) {
    const auto k = static_cast<int32_t>(VerzamelAfstammelingen(takken[t]).size() - 1);
    totaal += k;
    // Left pads the head's number and its ")" to six characters; "32767)", the largest int16_t,
    // fills all six.
    SchrijfRegel("tak " + rt::Right("   " + rt::CStr(static_cast<long long>(t + 1)), breedte) + " (P" +
                 rt::Left(rt::CStr(takken[t]) + ")" + "      ", 6) + " : " + rt::CStr(k) + " afstammeling" +
                 (k > 1 ? "en" : ""));
  }
  SchrijfRegel("");
  SchrijfRegel("Totaal " + rt::CStr(totaal) + " " + (totaal == 1 ? "nazaat" : "nazaten") + " gevonden.");
  SchrijfRegel("");
}
