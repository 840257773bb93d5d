#pragma once
// Choosing, for an own place that the service does not know, the service
// place under which its series are sent: the own place is shown, filter
// criteria are proposed from it, and the matching service places are listed
// ten at a time. The choice (or -1) goes back in TRX().GekozenTRXPlaats.
#include <string>

#include "platform/forms/Forms.h"

class ExpTRXCorr : public forms::Form {
 public:
  ExpTRXCorr();

  forms::Label MV77codeLabel{*this, "MV77codeLabel", {240, 240, 2655, 255}, "Plaats in MV77 voor Windows:"};
  forms::TextBox MV77Pltscode{
      *this, "MV77Pltscode", {3000, 180, 735, 315}, "99999", {.Locked = true, .MaxLength = 5, .TabStop = false}};
  forms::Label MV77PltsNm{*this, "MV77PltsNm", {3840, 180, 3855, 315}, "", {.BorderStyle = 1}};
  forms::Label MV77ProvCode{*this, "MV77ProvCode", {7800, 180, 615, 315}, "", {.BorderStyle = 1}};
  forms::Label TRXplaatsLabel{
      *this, "TRXplaatsLabel", {240, 720, 4455, 255}, "Plaats voor Export voor Contactdienst (TRX):"};
  forms::Label FilterLabel{*this, "FilterLabel", {240, 1080, 1695, 255}, "Filtercriteria:"};
  forms::Label FilternaamLabel{*this, "FilternaamLabel", {2040, 1080, 1095, 255}, "Plaatsnaam:"};
  forms::TextBox FilterPlaatsnaam{*this, "FilterPlaatsnaam", {3240, 1020, 3015, 315}, {.MaxLength = 25, .TabIndex = 0}};
  forms::Label FilterLandLabel{*this, "FilterLandLabel", {2040, 1440, 1095, 255}, "Land:"};
  forms::TextBox FilterLand{*this, "FilterLand", {3240, 1380, 3015, 315}, {.MaxLength = 25, .TabIndex = 1}};
  forms::Label FilterLandAfk{*this, "FilterLandAfk", {6360, 1380, 615, 315}, "", {.BorderStyle = 1}};
  forms::Label FilterProvLabel{*this, "FilterProvLabel", {2040, 1800, 1095, 255}, "Provincie:"};
  forms::TextBox FilterProv{*this, "FilterProv", {3240, 1740, 3015, 315}, {.MaxLength = 25, .TabIndex = 2}};
  forms::Label FilterProvAfk{*this, "FilterProvAfk", {6360, 1740, 615, 315}, "", {.BorderStyle = 1}};
  forms::CommandButton FilterButton{*this, "FilterButton", {7200, 1380, 1575, 375}, "Start Filter", {.TabIndex = 3}};
  forms::ControlArray<forms::CommandButton> TRXCodeKnop{
      *this, "TRXCodeKnop", 0, 9, [](int i) {
        return forms::Element{i, {240, 2220 + 330 * i, 855, 315}, "99999", {.TabIndex = 4 + i}};
      }};
  forms::ControlArray<forms::Label> TRXPltsNm{
      *this, "TRXPltsNm", 0, 9, [](int i) {
        return forms::Element{i, {1200, 2220 + 330 * i, 3015, 315}, "", {.BorderStyle = 1}};
      }};
  forms::ControlArray<forms::Label> TRXProvNm{
      *this, "TRXProvNm", 0, 9, [](int i) {
        return forms::Element{i, {4320, 2220 + 330 * i, 2415, 315}, "", {.BorderStyle = 1}};
      }};
  forms::ControlArray<forms::Label> TRXLandNm{
      *this, "TRXLandNm", 0, 9, [](int i) {
        return forms::Element{i, {6840, 2220 + 330 * i, 2415, 315}, "", {.BorderStyle = 1}};
      }};
  forms::Label GeenPlaatsGevondenLabel{
      *this, "GeenPlaatsGevondenLabel", {1200, 2280, 6615, 255}, "Geen geldige Plaats voor de Contactdienst gevonden."};
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5640, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 14}};
  forms::CommandButton VorigeButton{*this, "VorigeButton", {1695, 5640, 1455, 375}, "Vori&ge", {.TabIndex = 15}};
  forms::CommandButton VolgendeButton{*this, "VolgendeButton", {3270, 5640, 1455, 375}, "Vo&lgende", {.TabIndex = 16}};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void Filter_KeyDown(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift);
  void FilterPlaatsnaam_LostFocus();
  void FilterLand_LostFocus();
  void FilterProv_LostFocus();
  void FilterButton_Click();
  void TRXCodeKnop_Click(int Index);
  void VorigeButton_Click();
  void VolgendeButton_Click();
  void BackButton_Click();

  // The filter as each entry is compared with it, made once for a walk over
  // the table from what the boxes hold: the place name typed as it reads
  // once stored (a curly apostrophe as the service's "'"), in upper case.
  struct Criteria {
    std::string land, prov, naam;
    bool prefix = false;
  };
  Criteria FilterCriteria() const;
  static bool Past(const std::string& entry, const Criteria& criteria);
  void VulLijst();
  // A row of the list; a row without an index is hidden.
  struct Rij {
    std::string index, naam, provincie, land;
  };
  void ToonRij(int k, const Rij& rij);

  int16_t FilterAan = 0;
  int32_t PaginaStart = 0;
};
