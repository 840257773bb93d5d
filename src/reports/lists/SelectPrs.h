/*
 * Declares the person search form. It holds text fields for first name, surname and occupation,
 * man and woman check boxes, and from/until date fields for birth or baptism and for death or
 * burial, plus the back and OK buttons. The handlers are private and wired in the constructor. The
 * date fields' focus handlers are lambdas there, so Datum_KeyDown is the only date member
 * declared.
 */
#pragma once
// "Selecteer Personen": persons by parts of their names and occupation, sex,
// and the periods of birth or baptism and of death or burial.
#include <cstdint>

#include "platform/forms/Forms.h"

class SelectPrs : public forms::Form {
 public:
  SelectPrs();

  forms::Label ZoekPersonen{*this, "ZoekPersonen", {240, 240, 3000, 255}, "Zoek naar Personen met:"};
  forms::Label VoorNmLabel{*this, "VoorNmLabel", {240, 720, 1300, 255}, "Voornaam"};
  // Up to 30 characters for the first name; the surname below allows 25.
  forms::TextBox VoorNm{*this, "VoorNm", {1680, 690, 4000, 285}, {.MaxLength = 30, .TabIndex = 0}};
  forms::Label AchterNmLabel{*this, "AchterNmLabel", {240, 1140, 1300, 255}, "Achternaam"};
  forms::TextBox AchterNm{*this, "AchterNm", {1680, 1110, 4000, 285}, {.MaxLength = 25, .TabIndex = 1}};
  forms::Label BeroepLabel{*this, "BeroepLabel", {240, 1560, 1300, 255}, "Beroep"};
  forms::TextBox BeroepTekst{*this, "BeroepTekst", {1680, 1530, 4000, 285}, {.MaxLength = 30, .TabIndex = 2}};
  forms::Label GeslachtLabel{*this, "GeslachtLabel", {240, 2040, 1300, 255}, "Geslacht"};
  // Both sex boxes start ticked with Value 1.
  forms::CheckBox ZoekMan{*this, "ZoekMan", {1680, 2040, 255, 255}, {.TabIndex = 3, .Value = 1}};
  forms::Label ManLabel{*this, "ManLabel", {1980, 2040, 800, 255}, "Man"};
  forms::CheckBox ZoekVrouw{*this, "ZoekVrouw", {2880, 2040, 255, 255}, {.TabIndex = 4, .Value = 1}};
  forms::Label VrouwLabel{*this, "VrouwLabel", {3180, 2040, 800, 255}, "Vrouw"};
  forms::Label LabelGebPeriode{*this, "LabelGebPeriode", {240, 2640, 5000, 255}, "Geboorte of Doop in de Periode:"};
  forms::Label LabelGebVan{*this, "LabelGebVan", {240, 3060, 500, 255}, "Van"};
  // Each date field accepts up to 12 typed characters.
  forms::TextBox VanDatumGeb{*this, "VanDatumGeb", {840, 3030, 1300, 285}, {.MaxLength = 12, .TabIndex = 5}};
  forms::Label LabelGebTot{*this, "LabelGebTot", {2340, 3060, 500, 255}, "tot"};
  forms::TextBox TotDatumGeb{*this, "TotDatumGeb", {2940, 3030, 1300, 285}, {.MaxLength = 12, .TabIndex = 6}};
  forms::Label LabelOvPeriode{*this, "LabelOvPeriode", {240, 3600, 5000, 255}, "Overlijden of Begraven in de Periode:"};
  forms::Label LabelOvVan{*this, "LabelOvVan", {240, 4020, 500, 255}, "Van"};
  forms::TextBox VanDatumOv{*this, "VanDatumOv", {840, 3990, 1300, 285}, {.MaxLength = 12, .TabIndex = 7}};
  forms::Label LabelOvTot{*this, "LabelOvTot", {2340, 4020, 500, 255}, "tot"};
  forms::TextBox TotDatumOv{*this, "TotDatumOv", {2940, 3990, 1300, 285}, {.MaxLength = 12, .TabIndex = 8}};
  // Tab index 10, after OK's 9, so focus passes the date fields and OK before reaching Back.
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 10}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK", {.TabIndex = 9}};

 protected:
  void Form_Load() override;

 private:
  // Shared by both name fields; OKButton_Click also calls it, so the criteria get trimmed names
  // even when focus never left a field.
  void Naam_LostFocus();
  // The field is a parameter because all four date fields route their keys here.
  void Datum_KeyDown(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift);
  void OKButton_Click();
  void BackButton_Click();
};
