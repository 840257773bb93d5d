/*
 * Declares the person selection window. Each of ExpSel's two fields has a Zoek button and labels
 * for first name, surname and period on its row: index 0 is the start of the range and index 1 is
 * its end.
 */
#pragma once
// Adds a range of persons to the export selection (see ExpSel), with the
// person picker beside each field.
#include "exchange/ExpSel.h"

class ExpSelPers : public ExpSel {
 public:
  ExpSelPers();

  // TabIndex 1 and 3 put each Zoek button right after its own field, since ExpSel gives the fields
  // TabIndex 0 and 2.
  forms::ControlArray<forms::CommandButton> ZoekPersButton{
      *this,
      "ZoekPersButton",
      {{0, {2520, 1080, 735, 375}, "Zoek", {.TabIndex = 1}}, {1, {2520, 2580, 735, 375}, "Zoek", {.TabIndex = 3}}}};
  forms::ControlArray<forms::Label> VoorNmPersoon{
      *this, "VoorNmPersoon", {{0, {3480, 1140, 3255, 255}, ""}, {1, {3480, 2640, 3255, 255}, ""}}};
  forms::ControlArray<forms::Label> AchterNmPersoon{
      *this, "AchterNmPersoon", {{0, {3480, 1500, 3255, 255}, ""}, {1, {3480, 3000, 3255, 255}, ""}}};
  forms::ControlArray<forms::Label> PeriodePersoon{
      *this, "PeriodePersoon", {{0, {6960, 1140, 1215, 255}, ""}, {1, {6960, 2640, 1215, 255}, ""}}};

 protected:
  void WisRecord(int Index) override;
  void ToonVervolg(int Index) override;
  void ToonRecord(int Index, int16_t nr) override;

 private:
  void ZoekPersButton_Click(int Index);
};
