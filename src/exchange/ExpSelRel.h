/*
 * Declares the relation selection window. On each field row, index 0 for the range's start and
 * index 1 for its end, there are labels for the man's number, first name and surname, and the same
 * three for the woman 360 units lower.
 */
#pragma once
// Adds a range of relations to the export selection (see ExpSel), showing
// the partners of each end.
#include "exchange/ExpSel.h"

class ExpSelRel : public ExpSel {
 public:
  ExpSelRel();

  forms::ControlArray<forms::Label> RecordNrMan{
      *this, "RecordNrMan", {{0, {2580, 1140, 700, 255}, ""}, {1, {2580, 2640, 700, 255}, ""}}};
  forms::ControlArray<forms::Label> VoorNmMan{
      *this, "VoorNmMan", {{0, {3360, 1140, 2700, 255}, ""}, {1, {3360, 2640, 2700, 255}, ""}}};
  forms::ControlArray<forms::Label> AchterNmMan{
      *this, "AchterNmMan", {{0, {6120, 1140, 3000, 255}, ""}, {1, {6120, 2640, 3000, 255}, ""}}};
  forms::ControlArray<forms::Label> RecordNrVrouw{
      *this, "RecordNrVrouw", {{0, {2580, 1500, 700, 255}, ""}, {1, {2580, 3000, 700, 255}, ""}}};
  forms::ControlArray<forms::Label> VoorNmVrouw{
      *this, "VoorNmVrouw", {{0, {3360, 1500, 2700, 255}, ""}, {1, {3360, 3000, 2700, 255}, ""}}};
  forms::ControlArray<forms::Label> AchterNmVrouw{
      *this, "AchterNmVrouw", {{0, {6120, 1500, 3000, 255}, ""}, {1, {6120, 3000, 3000, 255}, ""}}};

 protected:
  void WisRecord(int Index) override;
  void ToonVervolg(int Index) override;
  void ToonRecord(int Index, int16_t nr) override;

 private:
  // Fills one partner's three labels from a person number. ToonRecord calls it once for the man
  // and once for the woman.
  void toonPartner(int16_t nr, forms::Label& nummer, forms::Label& voornaam, forms::Label& achternaam);
};
