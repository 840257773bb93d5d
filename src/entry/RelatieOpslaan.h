#pragma once
// The save of the relation edit window: every field checked again, the
// order of the three dates, each partner by name or by number, a new
// partner's room for one more relation, then the relation record (created
// first when new) and last the partners' relation tables, changed only for
// a person who left or joined the relation. Each refusal stops the save
// with the focus in the field to correct and nothing written.
#include <cstdint>

#include "platform/forms/Forms.h"

class WijzigRelatie;

class RelatieOpslaan {
 public:
  static constexpr const char* kGeenNieuweRelatie =
      "Het administratierecord van het Relatiebestand is onleesbaar: er kan geen relatie worden toegevoegd";
  static constexpr const char* kEigenPartner = "Een persoon kan niet de eigen partner zijn";

  explicit RelatieOpslaan(WijzigRelatie& venster) : v_(venster) {}

  // Closes the window once the relation has been written.
  void SlaOp();

 private:
  bool VeldenGeldig();
  bool DatumsInVolgorde();
  bool PartnerOpNaam(forms::TextBox& nr, forms::TextBox& voornaam, forms::TextBox& achternaam);
  bool NietEigenPartner();
  // A person who joins the relation must have a free relation slot.
  bool RuimteVoorRelatie(forms::TextBox& nr, const char* melding);
  // Characters the DOS program wrote that a changed code would store
  // otherwise: the user is asked before anything is written.
  bool AndereTekensToegestaan();
  bool MaakRecord();
  bool SchrijfRecord();
  void Herkoppel();
  void Sluit();

  WijzigRelatie& v_;
  int16_t relatieNr_ = 0;
};
