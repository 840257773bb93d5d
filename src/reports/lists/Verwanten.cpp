/*
 * Finds the shortest chain of parent, partner and child links between two persons and writes it
 * out. ZoekVerwanten walks the family breadth-first and uses the growing list itself as its queue.
 * Opbouw adds each person only once, when first reached, together with the entry it came from, so
 * following van from any entry leads back to entry 0, the start.
 */
#include "reports/lists/Verwanten.h"

#include <array>

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/lists/LijstRegel.h"
#include "reports/lists/VerwantSchema.h"

namespace {

// Adds persons to the list; an index of every person number keeps the
// duplicate test and the lookup of the from-entry constant in time.
class Opbouw {
 public:
  // index_ maps each person number 0..32767 to its entry, and holds -1 while the person is absent.
  explicit Opbouw(Verwantenlijst& lijst) : lijst_(lijst) { index_.fill(-1); }

  void VoegToe(int16_t nr, int16_t vanNr, Band band) {
    // Numbers below 2 are never added, so a negative number never indexes the array. A start below
    // 2 leaves the list empty, and then no one is found.
    if (nr < 2 || index_[static_cast<size_t>(nr)] >= 0) return;
    if (static_cast<int>(lijst_.verwanten.size()) >= Verwantenlijst::kMaxVerwanten) {
      lijst_.vol = true;
      return;
    }
    // The start passes 0, which is never in the index, so its van is 0. For example, start 5
    // becomes entry 0 {5, 0, Start}, and its father 9 becomes entry 1 {9, 0, Ouder}.
    const int van = vanNr >= 0 ? index_[static_cast<size_t>(vanNr)] : -1;
    index_[static_cast<size_t>(nr)] = static_cast<int>(lijst_.verwanten.size());
    lijst_.verwanten.push_back({nr, static_cast<int16_t>(van < 0 ? 0 : van), band});
  }

 private:
  Verwantenlijst& lijst_;
  std::array<int, 32768> index_;
};

constexpr const char* kVolMelding = "Zoeken onvolledig: de lijst van verwanten is vol";

}  // namespace

Verwantenlijst ZoekVerwanten(int16_t a, const std::function<void(int)>& voortgang) {
  Verwantenlijst lijst;
  lijst.verwanten.reserve(1024);
  Opbouw opbouw(lijst);
  opbouw.VoegToe(a, 0, Band::Start);
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  // The loop uses an index rather than an iterator, because VoegToe appends to the list while it
  // is being walked, and that can reallocate it.
  for (size_t i = 0; i < lijst.verwanten.size(); ++i) {
    const int16_t p = lijst.verwanten[i].persoon;
    if (persoon.Lees(p)) {
      const int16_t ouders = persoon.RelNrOuders();
      if (ouders > 0 && relatie.Lees(ouders)) {
        const int16_t vader = relatie.ManNr();
        const int16_t moeder = relatie.VrouwNr();
        opbouw.VoegToe(vader, p, Band::Ouder);
        opbouw.VoegToe(moeder, p, Band::Ouder);
      }
      Huwtab huwtab{};
      const int16_t relaties = persoon.VulHuwtab(p, huwtab);
      for (int j = 1; j <= relaties; ++j) {
        if (!relatie.Lees(huwtab[static_cast<size_t>(j)])) continue;
        int16_t partner = relatie.ManNr();
        if (partner == p) partner = relatie.VrouwNr();
        if (partner > 0) opbouw.VoegToe(partner, p, Band::Partner);
        Kindtab kindtab{};
        const int16_t kinderen = relatie.VulKindtab(huwtab[static_cast<size_t>(j)], kindtab);
        for (int k = 1; k <= kinderen; ++k) opbouw.VoegToe(kindtab[static_cast<size_t>(k)], p, Band::Kind);
      }
    }
    if (voortgang) voortgang(static_cast<int>(i));
  }
  return lijst;
}

int VindVerwant(const Verwantenlijst& lijst, int16_t b) {
  // The search starts at entry 1, so a b equal to a is not found.
  for (size_t k = 1; k < lijst.verwanten.size(); ++k) {
    if (lijst.verwanten[k].persoon == b) return static_cast<int>(k);
  }
  return -1;
}

void SchrijfVerwantschap(int16_t a, int16_t b, const std::string& naamA, const std::string& naamB,
                         const std::function<void(int)>& voortgang) {
  SchrijfRegel("Schema Verwantschap");
  const Verwantenlijst lijst = ZoekVerwanten(a, voortgang);
  const int pos = VindVerwant(lijst, b);
  if (pos < 0) {
    SchrijfRegel(lijst.vol ? kVolMelding : "Geen verwantschap gevonden");
    SchrijfRegel("");
    return;
  }
  SchrijfRegel("Verwantschap tussen " + naamA + " en " + naamB + ":");
  SchrijfRegel("");
  PersoonMV77 persoon;
  for (int k = pos; k != 0; k = lijst.verwanten[static_cast<size_t>(k)].van) {
    const Verwant& v = lijst.verwanten[static_cast<size_t>(k)];
    if (!persoon.Lees(v.persoon)) continue;
    SchrijfRegel(rt::Trim(persoon.VoorNaamTrue() + " " + persoon.AchterNaamTrue()) + " (" + rt::CStr(v.persoon) + ")");
    // An entry's band is what it is to the next person toward a. A Kind entry therefore labels
    // that next person as its parent.
    SchrijfRegel(v.band == Band::Partner ? "partner: " : v.band == Band::Kind ? "ouder: " : "kind: ");
  }
  SchrijfRegel(naamA + " (" + rt::CStr(a) + ")");
  SchrijfRegel("");
  SchrijfVerwantSchema(lijst, pos, a);
  if (lijst.vol) SchrijfRegel(kVolMelding);
  SchrijfRegel("");
}
