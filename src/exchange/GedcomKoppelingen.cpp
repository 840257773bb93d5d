/*
 * Keeps, by record number, the links the second pass stored and makes them agree in both
 * directions. The two vectors grow on demand, so any number can be touched. MaakTweezijdig runs
 * `kinderen`, then `partners`, then `schrijf`. The first two only change the in-memory lists and
 * set the changed flags. `schrijf` then writes back only the flagged records. `gemeld_` holds the
 * person–relation pairs the second pass already logged, so the other side is unlinked without a
 * second log line.
 */
#include "exchange/GedcomKoppelingen.h"

#include <algorithm>
#include <tuple>

#include "base/Hoofdmodule.h"
#include "exchange/GedcomStaat.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "tables/TabelSchrijven.h"

namespace gedcom {

namespace {

// The slots of the tables the links are written through (slot 0 unused).
constexpr size_t kMaxKinderen = std::tuple_size_v<Kindtab> - 1;
constexpr size_t kMaxRelaties = std::tuple_size_v<Huwtab> - 1;

// Grows the table so that slot `nr` exists. A number never stored gets a default entry: no code
// and no links.
template <class T>
T& element(std::vector<T>& tabel, int16_t nr) {
  const auto i = static_cast<size_t>(nr);
  if (tabel.size() <= i) tabel.resize(i + 1);
  return tabel[i];
}

bool bevat(const std::vector<int16_t>& lijst, int16_t nr) {
  return std::find(lijst.begin(), lijst.end(), nr) != lijst.end();
}

// A list in slots 1 on of a table, never more of it than the table holds,
// whatever the list grew to.
template <class Tabel>
Tabel alsTabel(const std::vector<int16_t>& lijst) {
  Tabel tabel{};
  // Slot 0 stays zero. A list of three fills slots 1 to 3 and leaves the rest zero; anything
  // beyond the table's last slot is left out.
  std::copy_n(lijst.begin(), std::min(lijst.size(), tabel.size() - 1), tabel.begin() + 1);
  return tabel;
}

}  // namespace

GedcomKoppelingen::Pers& GedcomKoppelingen::pers(int16_t nr) { return element(personen_, nr); }
GedcomKoppelingen::Rel& GedcomKoppelingen::rel(int16_t nr) { return element(relaties_, nr); }

void GedcomKoppelingen::Persoon(int16_t nr, const std::string& code) { pers(nr).code = code; }
void GedcomKoppelingen::Relatie(int16_t nr, const std::string& code) { rel(nr).code = code; }

// Unlike `pers`, this does not grow the table: an unknown person reads as 0, which means no
// parents.
int16_t GedcomKoppelingen::Ouders(int16_t persoon) const {
  const auto i = static_cast<size_t>(persoon);
  return i < personen_.size() ? personen_[i].ouders : int16_t{0};
}

void GedcomKoppelingen::ZetOuders(int16_t persoon, int16_t relatie) { pers(persoon).ouders = relatie; }
void GedcomKoppelingen::Kind(int16_t relatie, int16_t kind) { rel(relatie).kinderen.push_back(kind); }
void GedcomKoppelingen::RelatieVan(int16_t persoon, int16_t relatie) { pers(persoon).relaties.push_back(relatie); }
void GedcomKoppelingen::Man(int16_t relatie, int16_t persoon) { rel(relatie).man = persoon; }
void GedcomKoppelingen::Vrouw(int16_t relatie, int16_t persoon) { rel(relatie).vrouw = persoon; }
void GedcomKoppelingen::Gemeld(int16_t persoon, int16_t relatie) { gemeld_.insert({persoon, relatie}); }

// Drops the two-character record prefix, so "P-I12" gives "@I12@".
std::string GedcomKoppelingen::verwijzing(const std::string& code) const { return "@" + code.substr(2) + "@"; }

void GedcomKoppelingen::MaakTweezijdig(const LogRegel& log) {
  kinderen(log);
  partners(log);
  schrijf();
}

// The first FAMC of a child gives its parents; a family that lists a child
// of other parents lets go of it, and the family of a child without a FAMC
// becomes its parents.
void GedcomKoppelingen::kinderen(const LogRegel& log) {
  // Relations are visited in number order. A child without parents therefore takes the
  // lowest-numbered family that lists it. For example, if R3 and R5 both list child 7 and it has
  // no FAMC, R3 keeps it and R5 drops and logs it.
  for (size_t r = 0; r < relaties_.size(); ++r) {
    Rel& relatie = relaties_[r];
    const auto nr = static_cast<int16_t>(r);
    std::vector<int16_t> blijven;
    for (int16_t kind : relatie.kinderen) {
      Pers& p = pers(kind);
      if (p.ouders == 0) {
        p.ouders = nr;
        p.oudersGewijzigd = true;
      }
      if (p.ouders == nr) {
        blijven.push_back(kind);
        continue;
      }
      relatie.kinderenGewijzigd = true;
      log(relatie.code + " - Kind niet opgeslagen, het heeft andere ouders (" + rel(p.ouders).code +
          "): FAM-CHIL : " + verwijzing(p.code));
    }
    relatie.kinderen = std::move(blijven);
  }
  // Every child still listed now has that family as its parents. What remains is a child whose
  // parents do not list it: it is appended while the family has room, else its parents are
  // cleared.
  for (size_t k = 0; k < personen_.size(); ++k) {
    Pers& kind = personen_[k];
    const auto nr = static_cast<int16_t>(k);
    if (kind.ouders == 0) continue;
    Rel& relatie = rel(kind.ouders);
    if (bevat(relatie.kinderen, nr)) continue;
    if (relatie.kinderen.size() < kMaxKinderen) {
      relatie.kinderen.push_back(nr);
      relatie.kinderenGewijzigd = true;
      continue;
    }
    // The second pass already logged this pair, so only the unlinking is done here.
    if (!gemeld(nr, kind.ouders)) {
      log(kind.code + " - Ouders niet opgeslagen, de relatie heeft al " + rt::CStr(static_cast<int>(kMaxKinderen)) +
          " kinderen: INDI-FAMC : " + verwijzing(relatie.code));
    }
    kind.ouders = 0;
    kind.oudersGewijzigd = true;
  }
}

// A relation is added to a partner who does not list it while the partner
// has room; a relation a person lists takes the person in an empty partner
// place of the person's sex.
void GedcomKoppelingen::partners(const LogRegel& log) {
  for (size_t r = 0; r < relaties_.size(); ++r) {
    Rel& relatie = relaties_[r];
    const auto nr = static_cast<int16_t>(r);
    // Both partner places are handled alike; the tag goes only into the log line.
    for (auto [partner, tag] : {std::pair{&relatie.man, "FAM-HUSB"}, std::pair{&relatie.vrouw, "FAM-WIFE"}}) {
      if (*partner == 0) continue;
      Pers& p = pers(*partner);
      if (bevat(p.relaties, nr)) continue;
      if (p.relaties.size() < kMaxRelaties) {
        p.relaties.push_back(nr);
        p.relatiesGewijzigd = true;
        continue;
      }
      if (!gemeld(*partner, nr)) {
        log(relatie.code + " - Partner niet opgeslagen, de persoon heeft al " +
            rt::CStr(static_cast<int>(kMaxRelaties)) + " relaties: " + tag + " : " + verwijzing(p.code));
      }
      *partner = 0;
      relatie.partnersGewijzigd = true;
    }
  }
  // One record is reused to read the sex of each person who needs it.
  PersoonMV77 record;
  for (size_t i = 0; i < personen_.size(); ++i) {
    Pers& p = personen_[i];
    const auto nr = static_cast<int16_t>(i);
    std::vector<int16_t> blijven;
    std::string geslacht;
    for (int16_t r : p.relaties) {
      Rel& relatie = rel(r);
      if (relatie.man == nr || relatie.vrouw == nr) {
        blijven.push_back(r);
        continue;
      }
      // The sex is read at most once per person, and only when a relation does not name them. The
      // appended blank makes `geslacht[0]` valid even for an empty sex.
      if (geslacht.empty()) {
        HM().PersNr = nr;
        if (!record.Lees(nr)) throw ImportGestopt{};
        geslacht = record.Geslacht() + " ";
      }
      // 'V' takes the wife's place and 'M' the husband's. Any other sex takes the husband's place
      // if it is empty, else the wife's. For example, unknown sex with `man` 7 and `vrouw` 0 fills
      // `vrouw`.
      int16_t* plaats = geslacht[0] == 'V'                       ? &relatie.vrouw
                        : geslacht[0] == 'M' || relatie.man == 0 ? &relatie.man
                                                                 : &relatie.vrouw;
      if (*plaats == 0) {
        *plaats = nr;
        relatie.partnersGewijzigd = true;
        blijven.push_back(r);
        continue;
      }
      // The relation is dropped from the person's list only, and the list is rewritten.
      p.relatiesGewijzigd = true;
      log(p.code +
          " - Relatie niet opgeslagen, de relatie heeft andere partners: INDI-FAMS : " + verwijzing(relatie.code));
    }
    p.relaties = std::move(blijven);
  }
}

// Writes persons first, then relations, each as read, change, write. Any failure throws
// ImportGestopt, and the records written before it stay written.
void GedcomKoppelingen::schrijf() {
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  for (size_t i = 0; i < personen_.size(); ++i) {
    const Pers& p = personen_[i];
    const auto nr = static_cast<int16_t>(i);
    if (p.oudersGewijzigd) {
      HM().PersNr = nr;
      if (!persoon.Lees(nr)) throw ImportGestopt{};
      persoon.Zet("Ouders", rt::CStr(p.ouders));
      if (!persoon.Schrijf()) throw ImportGestopt{};
    }
    if (p.relatiesGewijzigd) {
      Huwtab tabel = alsTabel<Huwtab>(p.relaties);
      if (!SchrijfHuwtab(nr, tabel)) throw ImportGestopt{};
    }
  }
  for (size_t i = 0; i < relaties_.size(); ++i) {
    const Rel& r = relaties_[i];
    const auto nr = static_cast<int16_t>(i);
    if (r.partnersGewijzigd) {
      HM().RelNr = nr;
      if (!relatie.Lees(nr)) throw ImportGestopt{};
      relatie.Zet("ManNr", rt::CStr(r.man));
      relatie.Zet("VrouwNr", rt::CStr(r.vrouw));
      if (!relatie.Schrijf()) throw ImportGestopt{};
    }
    if (r.kinderenGewijzigd) {
      Kindtab tabel = alsTabel<Kindtab>(r.kinderen);
      if (!SchrijfKindtab(nr, tabel)) throw ImportGestopt{};
    }
  }
}

}  // namespace gedcom
