#pragma once
// The parameters of the contact-service series export: the limits a series
// must meet, and the sender's sex and e-mail address. "Start Export" stores
// them (when the user stores dialog fields; a value left as the dialog
// showed it is no change of this program's own, settings/IniWeergave.h)
// and lets the export run by leaving PersNr at 0; "Terug", Escape and the
// close box leave -1.
#include "platform/forms/Forms.h"
#include "settings/IniWeergave.h"

class ExpTRXParam : public forms::Form {
 public:
  ExpTRXParam();

  forms::Label MinAantalPersonenLabel{
      *this, "MinAantalPersonenLabel", {240, 420, 5175, 255}, "Minimum aantal personen per achternaam (1-99):"};
  forms::TextBox MinAantalPersonen{*this, "MinAantalPersonen", {5520, 360, 495, 315}, {.MaxLength = 2}};
  forms::Label MinAantalJarenLabel{
      *this, "MinAantalJarenLabel", {240, 960, 5175, 255}, "Minimum aantal jaren per reeks (0-99):"};
  forms::TextBox MinAantalJaren{*this, "MinAantalJaren", {5520, 900, 495, 315}, {.MaxLength = 2}};
  forms::Label MaxGatJarenLabel{
      *this, "MaxGatJarenLabel", {240, 1500, 5175, 255}, "Maximum aantal jaren als gat in een reeks (0-99):"};
  forms::TextBox MaxGatJaren{*this, "MaxGatJaren", {5520, 1440, 495, 315}, {.MaxLength = 2}};
  forms::Label OokCorrectiesLabel{
      *this, "OokCorrectiesLabel", {240, 2040, 5175, 255}, "Datums met correctie meetellen ?"};
  forms::ComboBox OokCorrectiesBox{
      *this, "OokCorrectiesBox", {5520, 1980, 1215, 315}, {.Style = forms::vbComboDropdownList}};
  forms::Label OokMoedersWoonplaatsLabel{*this,
                                         "OokMoedersWoonplaatsLabel",
                                         {240, 2580, 5175, 255},
                                         "Geboorteplaats kind tellen als woonplaats van moeder ?"};
  forms::ComboBox OokMoedersWoonplaatsBox{
      *this, "OokMoedersWoonplaatsBox", {5520, 2520, 1215, 315}, {.Style = forms::vbComboDropdownList}};
  forms::Label MaxJaartalLabel{
      *this, "MaxJaartalLabel", {240, 3120, 5175, 255}, "Reeksen niet vermelden na (jaartal):"};
  forms::TextBox MaxJaartal{*this, "MaxJaartal", {5520, 3060, 735, 315}, {.MaxLength = 4}};
  forms::Label PublicatieLabel{
      *this, "PublicatieLabel", {240, 3660, 4215, 255}, "Toestemming voor publicatie van uw reeksen ?"};
  forms::ComboBox PublicatieBox{*this, "PublicatieBox", {4560, 3600, 4695, 315}, {.Style = forms::vbComboDropdownList}};
  forms::Label GeslachtLabel{*this, "GeslachtLabel", {240, 4200, 5175, 255}, "Geslacht van de inzender"};
  forms::ComboBox GeslachtBox{*this, "GeslachtBox", {5520, 4140, 2175, 315}, {.Style = forms::vbComboDropdownList}};
  forms::Label EmailLabel{
      *this, "EmailLabel", {240, 4740, 5175, 255}, "E-mail adres van de inzender (bijv. naam@voorbeeld.nl):"};
  forms::TextBox EmailAdres{*this, "EmailAdres", {5520, 4680, 3735, 315}, {.MaxLength = 40}};
  forms::CommandButton BackButton{*this, "BackButton", {120, 5640, 1455, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton StartExportButton{*this, "StartExportButton", {1695, 5640, 1815, 375}, "&Start Export"};

 protected:
  void Form_Load() override;

 private:
  void Veld_GotFocus();
  void Veld_KeyDown(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift, bool enterControleert);
  void StartExportButton_Click();
  void BackButton_Click();
  void ZetKeuzes() const;

  // The leave checks: true when the field may be left; a refusal has shown
  // its message and put the focus back.
  bool ControleerPersonen();
  bool ControleerJaren();
  bool ControleerGat();
  bool ControleerJaartal();
  bool ControleerEmail();
  bool Weiger(forms::TextBox& veld, const std::string& melding);

  // Escape in a text box closes the window: the leave check of the box
  // being left stays silent.
  bool Afgebroken = false;
  IniWeergave weergave_{[this] { ZetKeuzes(); }};
};
