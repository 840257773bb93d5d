#pragma once
// The save of the person edit window: every field checked again, the sex
// against the person's relations, the order of the dates, the father and
// the mother by name or number against the parents' relation (found or
// made), the move between the children's tables of the old and the new
// parents, and last the person record. Each refusal stops the save with the
// focus in the field to correct and the window open; the person record is
// written only when everything before it has succeeded.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"

class WijzigPersoon;

class PersoonOpslaan {
 public:
  // Shown when no new person can be made because the person file's
  // administration record cannot be read.
  static constexpr const char* kGeenNieuwePersoon =
      "Het administratierecord van het Persoonsbestand is onleesbaar: er kan geen persoon worden toegevoegd";

  explicit PersoonOpslaan(WijzigPersoon& venster) : v_(venster) {}

  // Closes the window when the person has been written.
  void SlaOp();

 private:
  bool VeldenGeldig();
  bool GeslachtOngewijzigd();
  bool DatumsInVolgorde();
  bool NietEigenOuder();
  // Characters the DOS program wrote that a changed field would store
  // otherwise: the user is asked before anything is written.
  bool AndereTekensToegestaan();
  bool OudersRelatie();
  bool NummerBekend();
  bool KoppelOuders();
  // Back to the parents the window was loaded with (or last linked to).
  void HerstelOuders();
  void SchrijfPersoon();
  // A failure after links were changed says which changes stay.
  void MeldFout(const std::string& tekst);

  WijzigPersoon& v_;
  int16_t persoonNr_ = 0;
  std::vector<std::string> koppelingen_;
};
