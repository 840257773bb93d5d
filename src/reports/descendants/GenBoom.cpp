/*
 * Builds the descendant tree breadth-first into the shared GenBoom. A scan index i walks the nodes
 * already made while n is where the next child goes, so the tree grows behind the scan and the
 * loop ends on the 0 entry just past the last node. VolgKind decides for each new child whether it
 * gets a node, with HeeftRelatie and HeeftRelaties reading its relations. OuderDanGrens compares
 * life spans of YYYYMMDD dates, and Persoon follows repeat references back to a person number.
 */
#include "reports/descendants/GenBoom.h"

#include <algorithm>

#include "base/Hoofdmodule.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/descendants/GenParameters.h"

// One tree for the program, made on first use and shared by the builder and the index writer.
GenBoom& GB() {
  static GenBoom boom;
  return boom;
}

int16_t GenBoom::Persoon(int node) const {
  int16_t p = GenPers[node];
  // A repeat refers to a node with a positive entry; the bound keeps a
  // damaged tree from looping.
  for (int stappen = 0; p < 0 && -p <= kMaxHoofdpersonen && stappen < kMaxHoofdpersonen; ++stappen) p = GenPers[-p];
  return p;
}

// Example with grens 15 and birth 19000515: death 19150515 gives 15 years, equal months and day 15
// not above 15, so no; 19150516 answers yes.
bool OuderDanGrens(int32_t geboren, int32_t gedoopt, int32_t overleden, int32_t begraven, int16_t grens) {
  if (geboren == 0) geboren = gedoopt;
  if (overleden == 0) overleden = begraven;
  // Dividing YYYYMMDD by 10000 leaves the year, which is 0 when the year part is missing.
  const int32_t geboortejaar = geboren / 10000;
  const int32_t sterfjaar = overleden / 10000;
  if (geboortejaar == 0 || sterfjaar == 0) return true;
  const int32_t jaren = sterfjaar - geboortejaar;
  // The years alone decide unless they equal grens; then the month decides, and then the day.
  if (jaren != grens) return jaren > grens;
  const int32_t maandDood = overleden / 100 % 100;
  const int32_t maandGeboren = geboren / 100 % 100;
  if (maandDood != maandGeboren) return maandDood > maandGeboren;
  return overleden % 100 > geboren % 100;
}

namespace {

// MetKinderen: any relation with children. ZonderManMetKinderen: a relation without a man that has
// children.
enum class RelatieEis { MetKinderen, ZonderManMetKinderen };

// Whether one of the person's relations qualifies; an unreadable relation
// ends the search with no.
bool HeeftRelatie(int16_t persoonNr, RelatieEis eis) {
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  Huwtab huwtab{};
  const int16_t aantal = persoon.VulHuwtab(persoonNr, huwtab);
  for (int j = 1; j <= aantal; ++j) {
    if (huwtab[j] <= 0) continue;
    if (!relatie.Lees(huwtab[j])) return false;
    if (eis == RelatieEis::ZonderManMetKinderen && relatie.ManNr() != 0) continue;
    Kindtab kinderen{};
    if (relatie.VulKindtab(huwtab[j], kinderen) > 0) return true;
  }
  return false;
}

// Any relation at all, without reading the relation records.
bool HeeftRelaties(int16_t persoonNr) {
  PersoonMV77 persoon;
  Huwtab huwtab{};
  return persoon.VulHuwtab(persoonNr, huwtab) > 0;
}

}  // namespace

// An unreadable child gets no node. Sons' codes: 1 none, 2 with children in a relation, 3 with any
// relation, 4 age test, anything else all. Daughters insert 4 for a relation without a man, which
// moves the age test to 5 and all to 6.
bool VolgKind(int16_t c) {
  const GenParameters& gp = GP();
  PersoonMV77 kind;
  if (!kind.Lees(c)) return false;
  auto ouderDanGrens = [&] {
    return OuderDanGrens(kind.GebDatum(), kind.DoopDatum(), kind.OvlDatum(), kind.BegrDatum(), gp.GenGrensLeeftijd);
  };
  const std::string geslacht = kind.Geslacht();
  if (geslacht == "M") {
    switch (gp.GenVolgZonen) {
      case 1: return false;
      case 2: return HeeftRelatie(c, RelatieEis::MetKinderen);
      case 3: return HeeftRelaties(c);
      case 4: return ouderDanGrens();
      default: return true;
    }
  }
  if (geslacht == "V") {
    switch (gp.GenVolgDochters) {
      case 1: return false;
      case 2: return HeeftRelatie(c, RelatieEis::MetKinderen);
      case 3: return HeeftRelaties(c);
      case 4: return HeeftRelatie(c, RelatieEis::ZonderManMetKinderen);
      case 5: return ouderDanGrens();
      default: return true;
    }
  }
  if (geslacht == "O") {
    // A child of unknown sex goes where both rules agree: all children, or
    // the age test for both.
    if (gp.GenVolgZonen == 5 && gp.GenVolgDochters == 6) return true;
    if (gp.GenVolgZonen == 4 && gp.GenVolgDochters == 5) return ouderDanGrens();
    return false;
  }
  // A sex code other than M, V or O is followed.
  return true;
}

GenOpbouw BouwGenealogie(Voortgang& voortgang, bool& maximumBereikt) {
  Hoofdmodule& hm = HM();
  GenBoom& boom = GB();
  GenParameters& gp = GP();
  maximumBereikt = false;

  PersoonMV77 persoon;
  RelatieMV77 relatie;
  if (!persoon.Lees(gp.StamouderNr)) {
    hm.PersNr = -1;
    return GenOpbouw::GeenStamouder;
  }
  // A sex other than M or V leaves both sex bits clear.
  auto geslachtBit = [](const std::string& geslacht) -> int16_t {
    if (geslacht == "M") return kGenManBit;
    if (geslacht == "V") return kGenVrouwBit;
    return 0;
  };
  boom.GenPers[0] = gp.StamouderNr;
  boom.GenOuder[0] = -1;
  // Generation 1 for the Stamouder, with its sex bit.
  boom.GenKenmerk[0] = static_cast<int16_t>(1 | geslachtBit(persoon.Geslacht()));
  boom.GenVolgNr[0] = 0;
  boom.AantalHoofdpersonen = 1;
  // The 0 after the last node ends the scan loop; each new node writes a fresh 0 past itself.
  boom.GenPers[1] = 0;
  // Counts nodes within the current generation and restarts at 1 when the generation changes.
  int32_t volgNr = 0;

  // 0: no person's relations listed yet.
  hm.PersNr = 0;
  voortgang.ToonPersoon(0);
  voortgang.ToonAantal(1);

  // The generation lives in six bits beside the sex, so no node goes
  // deeper than 63, whatever the options ask.
  const int laatsteGeneratie = std::min<int>(gp.GenMaxGen, kGenGeneratieBits);
  int n = 1;
  // The scan stops at the 0 entry, at the node limit, or at a node already in the deepest
  // generation allowed, whose children would go deeper. With GenMaxGen 3, for example, nodes of
  // generation 3 are not expanded.
  for (int i = 0; boom.GenPers[i] != 0 && n < kMaxHoofdpersonen && boom.Generatie(i) < laatsteGeneratie; ++i) {
    if (voortgang.Afbreken()) return GenOpbouw::Gestopt;
    int16_t p = boom.GenPers[i];
    // A repeat node is expanded only when repeats are to be followed; its children then appear
    // again under the repeat.
    if (p < 0) {
      if (gp.GenVolgHerh == 0) continue;
      p = boom.Persoon(i);
    }
    voortgang.ToonPersoon(p);
    // An excluded person keeps its node but gets no children.
    if (gp.GenUitsluiten != 0 &&
        std::find(gp.GenRecordNrVolgNiet.begin(), gp.GenRecordNrVolgNiet.end(), p) != gp.GenRecordNrVolgNiet.end()) {
      continue;
    }
    if (!persoon.Lees(p)) return GenOpbouw::Gestopt;
    Huwtab huwtab{};
    persoon.VulHuwtab(p, huwtab);
    // Every slot of the table past 0 is walked; slots not above 0 are skipped.
    const int aantalRelaties = static_cast<int>(huwtab.size()) - 1;
    for (int j = 1; j <= aantalRelaties; ++j) {
      if (huwtab[j] <= 0) continue;
      if (!relatie.Lees(huwtab[j])) return GenOpbouw::Gestopt;
      Kindtab kinderen{};
      const int16_t aantalKinderen = relatie.VulKindtab(huwtab[j], kinderen);
      for (int k = 1; k <= aantalKinderen; ++k) {
        const int16_t c = kinderen[k];
        if (c <= 0) continue;
        PersoonMV77 kind;
        // Each child is read, even after the limit, so an unreadable child stops the build.
        if (!kind.Lees(c)) return GenOpbouw::Gestopt;
        // At the limit, the remaining children are still read but get no node.
        if (n >= kMaxHoofdpersonen) continue;
        int16_t entry = c;
        // Only a person's first occurrence holds its number, and later ones hold -m, so a match is
        // that first node and the new node becomes its repeat.
        for (int m = n - 1; m >= 1; --m) {
          if (boom.GenPers[m] == c) {
            entry = static_cast<int16_t>(-m);
            break;
          }
        }
        // Repeats bypass the sons' and daughters' rules; only persons new to the tree are
        // filtered.
        if (entry > 0 && !VolgKind(c)) continue;
        const int generatie = boom.Generatie(i) + 1;
        boom.GenPers[n] = entry;
        boom.GenOuder[n] = static_cast<int16_t>(i);
        boom.GenKenmerk[n] = static_cast<int16_t>(generatie | geslachtBit(kind.Geslacht()));
        // Example: the first child of generation 3 after a node of generation 2 gets 1, and the
        // next one gets 2.
        volgNr = generatie == boom.Generatie(n - 1) ? volgNr + 1 : 1;
        boom.GenVolgNr[n] = volgNr;
        ++n;
        boom.AantalHoofdpersonen = static_cast<int16_t>(n);
        voortgang.ToonAantal(static_cast<int16_t>(n));
        // Keeps the 0 entry just past the last node while there is room for it.
        if (n < kMaxHoofdpersonen) boom.GenPers[n] = 0;
      }
    }
  }
  // The option is overwritten with the deepest generation that was reached.
  gp.GenMaxGen = static_cast<int16_t>(boom.Generatie(n - 1));
  maximumBereikt = n >= kMaxHoofdpersonen;
  return GenOpbouw::Klaar;
}
