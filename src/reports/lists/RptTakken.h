/*
 * The branch distribution dialog adds a locked count of branches found to the progenitor dialog,
 * and replaces both its load step and its OK action.
 */
#pragma once
// "Rapport Takkenverdeling": the descendants per child of a progenitor.
#include "reports/lists/StamouderDialoog.h"

class RptTakken : public StamouderDialoog {
 public:
  RptTakken();

  forms::Label LabelGevondenTakken{
      *this, "LabelGevondenTakken", {240, 1800, 3000, 255}, "Aantal gevonden takken:", {.TabIndex = 6}};
  forms::TextBox AantalTakken{
      *this, "AantalTakken", {3360, 1770, 735, 285}, {.Locked = true, .MaxLength = 5, .TabIndex = 7}};

 protected:
  void Form_Load() override;
  void OKButton_Click() override;
};
