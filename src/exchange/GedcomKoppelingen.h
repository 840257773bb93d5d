#pragma once
// The family links an import stored, made to go both ways at the end of the
// second pass: a family lists a child whose parents are that family, and a
// person's parents list the person; a relation names a partner who lists
// it, and a person lists a relation that names the person. A GEDCOM file
// states each link twice (FAMC and CHIL, FAMS and HUSB or WIFE), and the two
// need not agree; what cannot be made to agree is unlinked and logged.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "exchange/GedcomDatum.h"

namespace gedcom {

class GedcomKoppelingen {
 public:
  // The code of an imported record in front of log lines ("P-I12", "R-F3").
  void Persoon(int16_t nr, const std::string& code);
  void Relatie(int16_t nr, const std::string& code);

  // What the second pass stored.
  int16_t Ouders(int16_t persoon) const;
  void ZetOuders(int16_t persoon, int16_t relatie);
  void Kind(int16_t relatie, int16_t kind);
  void RelatieVan(int16_t persoon, int16_t relatie);
  void Man(int16_t relatie, int16_t persoon);
  void Vrouw(int16_t relatie, int16_t persoon);
  // A link the second pass could not store and has logged already: the
  // other side is unlinked without a second line.
  void Gemeld(int16_t persoon, int16_t relatie);

  // Each one-sided link is completed where the other side has room, else
  // unlinked and logged; the records changed are written. A record
  // operation that fails stops the import (ImportGestopt).
  void MaakTweezijdig(const LogRegel& log);

 private:
  struct Pers {
    std::string code;
    int16_t ouders = 0;
    std::vector<int16_t> relaties;
    bool oudersGewijzigd = false;
    bool relatiesGewijzigd = false;
  };
  struct Rel {
    std::string code;
    int16_t man = 0;
    int16_t vrouw = 0;
    std::vector<int16_t> kinderen;
    bool partnersGewijzigd = false;
    bool kinderenGewijzigd = false;
  };

  Pers& pers(int16_t nr);
  Rel& rel(int16_t nr);
  bool gemeld(int16_t persoon, int16_t relatie) const { return gemeld_.contains({persoon, relatie}); }
  // A cross-reference as a value holds it, from the record's code.
  std::string verwijzing(const std::string& code) const;
  void kinderen(const LogRegel& log);
  void partners(const LogRegel& log);
  void schrijf();

  std::vector<Pers> personen_;  // by record number
  std::vector<Rel> relaties_;
  std::set<std::pair<int16_t, int16_t>> gemeld_;
};

}  // namespace gedcom
