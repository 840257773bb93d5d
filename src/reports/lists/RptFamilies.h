/*
 * Layout of the surname distribution dialog. It has an explanation, a box for the minimum number
 * of bearers and a locked box that shows the number of names found. Its buttons are Terug and
 * "Start rapportage". Tabbing starts in the minimum box, then goes to Terug and the start button.
 */
#pragma once
// "Rapport Verdeling Familienamen": the surnames borne by at least a given
// number of persons, with their counts.
#include "platform/forms/Forms.h"

class RptFamilies : public forms::Form {
 public:
  RptFamilies();

  forms::Label LabelToelichting{*this,
                                "LabelToelichting",
                                {240, 240, 8800, 495},
                                "De Verdeling Familienamen brengt het aantal naamdragers per familienaam in beeld.",
                                {.TabIndex = 5, .WordWrap = true}};
  forms::Label LabelMinimumAantal{
      *this, "LabelMinimumAantal", {240, 1020, 3200, 255}, "Minimum aantal dragers per naam:", {.TabIndex = 6}};
  // The minimum box takes at most five characters, while OK accepts only 1 to 1000.
  forms::TextBox MinimumAantal{*this, "MinimumAantal", {3600, 990, 735, 285}, {.MaxLength = 5, .TabIndex = 0}};
  forms::Label LabelGevondenNamen{
      *this, "LabelGevondenNamen", {240, 1500, 3200, 255}, "Aantal gevonden familienamen:", {.TabIndex = 4}};
  // Locked, so this box only shows the running count written during the report.
  forms::TextBox AantalNamen{
      *this, "AantalNamen", {3600, 1470, 735, 285}, {.Locked = true, .MaxLength = 5, .TabIndex = 3}};
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 1}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1935, 375}, "&Start rapportage", {.TabIndex = 2}};

 protected:
  void Form_Load() override;

 private:
  void OKButton_Click();
  void BackButton_Click();
};
