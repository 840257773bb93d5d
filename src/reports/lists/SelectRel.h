/*
 * Declares the relation search form: first name and surname fields, man and woman check boxes
 * ticked by default, one from/until period, and the back and OK buttons. Unlike the person form it
 * has no occupation field and no Datum_KeyDown member. Its date key handling is a lambda in the
 * constructor.
 */
#pragma once
// "Selecteer Relaties": relations by a partner's names and sex and the
// period of the betrothal or a marriage.
#include <cstdint>

#include "platform/forms/Forms.h"

class SelectRel : public forms::Form {
 public:
  SelectRel();

  forms::Label ZoekRelaties{*this, "ZoekRelaties", {240, 240, 3000, 255}, "Zoek naar Relaties met:"};
  forms::Label VoorNmLabel{*this, "VoorNmLabel", {240, 720, 1300, 255}, "Voornaam"};
  forms::TextBox VoorNm{*this, "VoorNm", {1680, 690, 4000, 285}, {.MaxLength = 30, .TabIndex = 0}};
  forms::Label AchterNmLabel{*this, "AchterNmLabel", {240, 1140, 1300, 255}, "Achternaam"};
  forms::TextBox AchterNm{*this, "AchterNm", {1680, 1110, 4000, 285}, {.MaxLength = 25, .TabIndex = 1}};
  forms::Label GeslachtLabel{*this, "GeslachtLabel", {240, 1620, 1300, 255}, "Geslacht"};
  forms::CheckBox ZoekMan{*this, "ZoekMan", {1680, 1620, 255, 255}, {.TabIndex = 2, .Value = 1}};
  forms::Label ManLabel{*this, "ManLabel", {1980, 1620, 800, 255}, "Man"};
  forms::CheckBox ZoekVrouw{*this, "ZoekVrouw", {2880, 1620, 255, 255}, {.TabIndex = 3, .Value = 1}};
  forms::Label VrouwLabel{*this, "VrouwLabel", {3180, 1620, 800, 255}, "Vrouw"};
  forms::Label LabelHuwPeriode{
      *this, "LabelHuwPeriode", {240, 2220, 6000, 255}, "Ondertrouw, Wettelijk of Kerkelijk Huwelijk  in de Periode:"};
  forms::Label LabelHuwVan{*this, "LabelHuwVan", {240, 2640, 500, 255}, "Van"};
  // The from and until fields take up to 12 characters each, at tab indices 4 and 5, before OK at
  // 6.
  forms::TextBox VanDatumHuw{*this, "VanDatumHuw", {840, 2610, 1300, 285}, {.MaxLength = 12, .TabIndex = 4}};
  forms::Label LabelHuwTot{*this, "LabelHuwTot", {2340, 2640, 500, 255}, "tot"};
  forms::TextBox TotDatumHuw{*this, "TotDatumHuw", {2940, 2610, 1300, 285}, {.MaxLength = 12, .TabIndex = 5}};
  // Back comes last in tab order at 7 and is marked as the form's cancel button.
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 7}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK", {.TabIndex = 6}};

 protected:
  void Form_Load() override;

 private:
  // Trims both names; OKButton_Click calls it too before reading the criteria.
  void Naam_LostFocus();
  void OKButton_Click();
  void BackButton_Click();
};
