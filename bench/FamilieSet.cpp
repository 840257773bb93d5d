/*
 * Generates the family set of FamilieSet.h through the record classes. Opbouw first works out, for
 * each person n, the pedigree child whose parents' relation it belongs to (ouders_), and for each
 * relation its children (kinderen_). Vul then writes places, persons, relations and remarks in
 * that order, each file starting with NieuwAdm. Remarks come last because they read back each
 * person's first remark record. Every value is derived arithmetically from n, so a given size
 * always yields the same set.
 */
#include "FamilieSet.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace bench {

namespace {

constexpr const char* kBeroepen[] = {"landbouwer", "timmerman", "bakker",     "smid",        "schipper",
                                     "koopman",    "arbeider",  "kleermaker", "onderwijzer", "molenaar"};

// Zero-padded day and month, e.g. Datum(3, 7, 1902) gives "03-07-1902".
std::string Datum(int dag, int maand, int jaar) {
  char tekst[24];
  std::snprintf(tekst, sizeof tekst, "%02d-%02d-%d", dag, maand, jaar);
  return tekst;
}

// The relation of the parents of n within the pedigree.
int16_t RelatieVan(int n) { return static_cast<int16_t>(n + 1); }

class Opbouw {
 public:
  // ouders_ is indexed by n from 1 to personen, and 0 means no parents in the set.
  explicit Opbouw(int personen) : o_(Omvang(personen)), ouders_(static_cast<size_t>(o_.personen) + 1, 0) {
    // Every brother and sister joins a couple of the pedigree in turn.
    kinderen_.resize(static_cast<size_t>(o_.relaties) + 1);
    // Couple n is the parents of pedigree person n, so that person comes first in its child list.
    for (int n = 1; n <= o_.relaties; ++n) kinderen_[static_cast<size_t>(n)].push_back(n);
    for (int n = o_.stamboom + 1; n <= o_.personen; ++n) {
      // For 4096 persons (stamboom 2047, relaties 1023), n = 2048 joins couple 1, n = 3070 joins
      // couple 1023, and n = 3071 joins couple 1 again.
      const int kind = (n - o_.stamboom - 1) % o_.relaties + 1;
      kinderen_[static_cast<size_t>(kind)].push_back(n);
      ouders_[static_cast<size_t>(n)] = kind;
    }
    // Pedigree persons above relaties are the top generation and keep 0.
    for (int n = 1; n <= o_.relaties; ++n) ouders_[static_cast<size_t>(n)] = n;
  }

  void Vul() {
    plaatsen();
    personen();
    relaties();
    opmerkingen();
  }

 private:
  // The generation of n in the pedigree, that of the pedigree child for a
  // brother or sister.
  int generatie(int n) const {
    const int in = n <= o_.stamboom ? n : ouders_[static_cast<size_t>(n)];
    // g becomes the floor of log2: for in = 5, 5 >> 1 and 5 >> 2 are nonzero, 5 >> 3 is 0, so g =
    // 2; the proband (1) has generation 0.
    int g = 0;
    while (in >> (g + 1)) ++g;
    return g;
  }
  int geboorteJaar(int n) const {
    if (n > o_.stamboom) {
      const int kind = ouders_[static_cast<size_t>(n)];
      const auto& rij = kinderen_[static_cast<size_t>(kind)];
      const auto plek = std::find(rij.begin(), rij.end(), n) - rij.begin();
      // Siblings follow the pedigree child at two-year steps: the first sibling in the list is
      // born two years after it.
      return geboorteJaar(kind) + 2 * static_cast<int>(plek);
    }
    // For example, n = 2 (generation 1) gives 1990 - 28 - 2 = 1960.
    return 1990 - 28 * generatie(n) - n % 5;
  }
  // The result always lies in 2 to plaatsen + 1, the written place records.
  int16_t plaats(int n, int k) const { return static_cast<int16_t>((n * 7 + k * 13) % o_.plaatsen + 2); }

  void plaatsen() {
    PlaatsMV77 plaats;
    plaats.NieuwAdm();
    for (int nr = 2; nr <= o_.plaatsen + 1; ++nr) {
      const auto p = static_cast<int16_t>(nr);
      plaats.Nieuw(p);
      plaats.Zet("Plaatsnaam", "Plaats" + std::to_string(nr));
      plaats.Zet("Provcode", "NH");
      plaats.Schrijf(p);
    }
  }

  void personen() {
    PersoonMV77 persoon;
    persoon.NieuwAdm();
    for (int n = 1; n <= o_.personen; ++n) {
      const auto nr = static_cast<int16_t>(n + 1);
      // In the pedigree even n are fathers and odd n mothers, except the proband n = 1, a man;
      // siblings go by parity.
      const bool man = n <= o_.stamboom ? (n % 2 == 0 || n == 1) : n % 2 == 0;
      const int jaar = geboorteJaar(n);
      const int dag = 1 + n % 28, maand = 1 + n % 12;
      // Days 27 and 28 keep the birth day, so the baptism stays within the month.
      const int doopDag = dag < 27 ? dag + 2 : dag;
      const int sterfJaar = jaar + 50 + n % 40;
      const int sterfDag = 1 + (n * 7) % 26, sterfMaand = 1 + (n * 5) % 12;
      persoon.Nieuw(nr);
      persoon.Zet("Achternaam", "Achternaam" + std::to_string(n % 5000));
      persoon.Zet("Voornaam", (man ? "Jan Pieter" : "Maria Johanna") + std::to_string(n % 97));
      persoon.Zet("Geslacht", man ? "M" : "V");
      if (n % 10 == 3) persoon.Zet("GebCorr", "C");
      // A baptism before the birth now and then, for the check to find.
      persoon.Zet("GebDatum", Datum(dag, maand, jaar));
      persoon.Zet("DoopDatum", n % 1000 == 7 ? Datum(dag, maand, jaar - 1) : Datum(doopDag, maand, jaar));
      persoon.Zet("GebPlaats", std::to_string(plaats(n, 0)));
      persoon.Zet("DoopPlaats", std::to_string(plaats(n, 0)));
      if (n % 3 != 0) persoon.Zet("DoopReligie", n % 3 == 1 ? "RK" : "NH");
      if (n % 50 == 5) persoon.Zet("OvlCorr", "V");
      persoon.Zet("OvlDatum", Datum(sterfDag, sterfMaand, sterfJaar));
      persoon.Zet("OvlPlaats", std::to_string(plaats(n, 1)));
      // sterfDag is at most 26, so the burial day is at most 29.
      persoon.Zet("BegrDatum", Datum(sterfDag + 3, sterfMaand, sterfJaar));
      persoon.Zet("BegrPlaats", std::to_string(plaats(n, 2)));
      if (n % 20 == 9) persoon.Zet("BegrCrem", "C");
      persoon.Zet("Beroep", kBeroepen[n % 10]);
      if (ouders_[static_cast<size_t>(n)] != 0) {
        persoon.Zet("Ouders", std::to_string(RelatieVan(ouders_[static_cast<size_t>(n)])));
      }
      // Persons 2n and 2n + 1 are partners in relation RelatieVan(n); e.g. n = 4 and 5 give
      // Relatie1 = RelatieVan(2) = 3.
      if (n >= 2 && n <= o_.stamboom) persoon.Zet("Relatie1", std::to_string(RelatieVan(n / 2)));
      HM().PersNr = nr;
      persoon.Schrijf();
    }
  }

  void relaties() {
    RelatieMV77 relatie;
    relatie.NieuwAdm();
    for (int n = 1; n <= o_.relaties; ++n) {
      const int16_t nr = RelatieVan(n);
      // The marriage falls one to three years before the birth of pedigree child n.
      const int jaar = geboorteJaar(n) - 1 - n % 3;
      // maand runs 2 to 12, so the betrothal month maand - 1 is never 0.
      const int dag = 1 + (n * 3) % 28, maand = 2 + n % 11;
      relatie.Nieuw(nr);
      // Ahnentafel 2n and 2n + 1 are person records 2n + 1 and 2n + 2.
      relatie.Zet("ManNr", std::to_string(2 * n + 1));
      relatie.Zet("VrouwNr", std::to_string(2 * n + 2));
      relatie.Zet("OtrDatum", Datum(dag, maand - 1, jaar));
      relatie.Zet("OtrPlaats", std::to_string(plaats(n, 3)));
      relatie.Zet("WHuwDatum", Datum(dag, maand, jaar));
      relatie.Zet("WHuwPlaats", std::to_string(plaats(n, 3)));
      relatie.Zet("KHuwDatum", Datum(dag, maand, jaar));
      relatie.Zet("KHuwPlaats", std::to_string(plaats(n, 3)));
      if (n % 2 == 0) relatie.Zet("Religie", "RK");
      const auto& kinderen = kinderen_[static_cast<size_t>(n)];
      for (size_t k = 0; k < kinderen.size(); ++k) {
        // Children are stored as person record numbers, Kind1 being the pedigree child.
        relatie.Zet("Kind" + std::to_string(k + 1), std::to_string(kinderen[k] + 1));
      }
      HM().RelNr = nr;
      relatie.Schrijf();
    }
  }

  void opmerkingen() {
    OpmMV77 opm;
    opm.NieuwAdm();
    PersoonMV77 persoon;
    // n = 3, 7, 11, … gives every fourth person.
    for (int n = 3; n <= o_.personen; n += 4) {
      const auto nr = static_cast<int16_t>(n + 1);
      const std::string over = "persoon " + std::to_string(nr);
      schrijf(opm, nr, 4096,
              {"Algemene opmerking over " + over + ": genoemd in het lidmatenboek van de hervormde gemeente,",
               "als getuige bij de doop van een neef; de familie woonde toen aan de Kerkstraat.",
               "Bron: notariele akte, blad " + std::to_string(n % 400)});
      // The person is read back for the first remark record just written, so the second remark is
      // chained after the end of that chain.
      persoon.Lees(nr);
      const int16_t eerste = persoon.OpmRecord();
      schrijf(opm, nr, 8, {"De geboortedatum van " + over + " komt uit het doopboek."},
              opm.RecordnrEindeKetting(eerste), eerste);
    }
  }

  static void schrijf(OpmMV77& opm, int16_t nr, int16_t rubriek, const std::vector<std::string>& regels,
                      int16_t vorige = 0, int16_t eerste = 0) {
    OpmTekstRegels tekst;
    // regels must not hold more lines than OpmTekstRegels.
    std::copy(regels.begin(), regels.end(), tekst.begin());
    OpmRegelRecords records{};
    opm.SchrijfOpmerking(tekst, records, vorige, nr, 0, eerste, 1, rubriek);
  }

  FamilieOmvang o_;
  std::vector<int> ouders_;                 // the ahnentafel number of the child of the parents' relation
  std::vector<std::vector<int>> kinderen_;  // per relation, its children
};

}  // namespace

FamilieOmvang Omvang(int personen) {
  int stamboom = 1;
  while (2 * stamboom + 1 <= personen / 2) stamboom = 2 * stamboom + 1;
  return {personen, stamboom, stamboom / 2, std::max(100, personen / 8)};
}

void VulFamilieSet(int personen) { Opbouw(personen).Vul(); }

}  // namespace bench
