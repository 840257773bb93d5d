#pragma once
// The repair of the references of one normal person record: the parents'
// relation, the three relation slots (the third one or a continuation
// record), the first remark line and the remark categories, written back
// as typed into the record the window was opened with. The records they
// point to are left as they are.
#include <cstdint>

#include "platform/forms/Forms.h"

class CorrPrsAlg : public forms::Form {
 public:
  CorrPrsAlg();

  forms::Label PersNrLabel{*this, "PersNrLabel", {240, 240, 1215, 255}, "Persoons Nr"};
  forms::Label RecordNr{
      *this, "RecordNr", {1560, 240, 735, 255}, "99999", {.BackColor = forms::RGB(255, 255, 255), .BorderStyle = 1}};
  forms::Label VoorNm{*this,
                      "VoorNm",
                      {2400, 240, 3135, 255},
                      "WWWWWWWWWWWWWWWW",
                      {.BackColor = forms::RGB(255, 255, 255), .BorderStyle = 1}};
  forms::Label AchterNm{*this, "AchterNm", {5640, 240, 3135, 255}, "WWWWWWWWWWWWWWWW", {.BorderStyle = 1}};
  forms::Label OudersLabel{*this, "OudersLabel", {240, 720, 1215, 255}, "Relnr Ouders"};
  forms::TextBox RelNrOuders{*this, "RelNrOuders", {1560, 690, 735, 285}, "999999", {.MaxLength = 5}};
  forms::ControlArray<forms::Label> PartnerLabel{
      *this, "PartnerLabel", 1, 3, [](int i) {
        return forms::Element{i, {240, 780 + 420 * i, 1215, 255}, "Relatie " + std::to_string(i)};
      }};
  forms::ControlArray<forms::TextBox> RelNrPartner{
      *this, "RelNrPartner", 0, 2, [](int i) {
        return forms::Element{i, {1560, 1170 + 420 * i, 735, 285}, "999999", {.MaxLength = 5}};
      }};
  forms::Label VervolgrecordLabel{*this, "VervolgrecordLabel", {2640, 1200, 1215, 255}, "Vervolgrecord"};
  forms::TextBox Vervolgrecord{*this, "Vervolgrecord", {3960, 1170, 735, 285}, "999999", {.MaxLength = 5}};
  forms::Label EersteOpmLabel{*this, "EersteOpmLabel", {240, 2520, 1215, 255}, "1e Opmerking"};
  forms::TextBox EersteOpm{*this, "EersteOpm", {1560, 2490, 735, 285}, "999999", {.MaxLength = 5}};
  forms::Label RubriekenLabel{*this, "RubriekenLabel", {240, 3000, 1215, 255}, "Rubrieken"};
  forms::ControlArray<forms::Label> RubriekLabel{
      *this, "RubriekLabel", 0, 12, [](int i) {
        return forms::Element{i, RubriekPlek(i, 0, 1215, 255), kRubriekNamen[i]};
      }};
  forms::ControlArray<forms::TextBox> RubriekTekst{
      *this, "RubriekTekst", 0, 12, [](int i) {
        return forms::Element{i, RubriekPlek(i, 1320, 315, 285), "W", {.MaxLength = 1}};
      }};
  forms::CommandButton BackButton{*this, "BackButton", {60, 5820, 1455, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton OKButton{*this, "OKButton", {1575, 5820, 1455, 375}, "&OK"};

 protected:
  void Form_Load() override;

 private:
  static constexpr const char* kRubriekNamen[] = {"Voornaam",    "Achternaam", "Geb Datum", "Geb Plaats", "Doop Datum",
                                                  "Doop Plaats", "Ov Datum",   "Ov Plaats", "Begr Datum", "Begr Plaats",
                                                  "Religie",     "Beroep",     "Algemeen"};
  // The grid of four columns: the names, birth and baptism, death and
  // burial, the rest.
  static forms::Rect RubriekPlek(int i, int dx, int breedte, int hoogte);

  void RelNrOuders_KeyDown(int16_t& KeyCode, int16_t Shift);
  void RelNrPartner_KeyDown(int Index, int16_t& KeyCode, int16_t Shift);
  void Vervolgrecord_KeyDown(int16_t& KeyCode, int16_t Shift);
  void EersteOpm_KeyDown(int16_t& KeyCode, int16_t Shift);
  void RelNrOuders_LostFocus();
  void RelNrPartner_LostFocus(int Index);
  void Vervolgrecord_LostFocus();
  void EersteOpm_LostFocus();
  void RubriekTekst_LostFocus(int Index);
  void OKButton_Click();
  void BackButton_Click();

  // The key path of a number box: Escape and F10 go back; answers whether
  // Enter in a filled box asks for its check (`nul` cleared first).
  bool Toets(forms::TextBox& vak, int16_t& KeyCode, int16_t Shift, int16_t& nul);
  bool OudersGeldig();
  bool PartnerGeldig(int Index);
  bool VervolgGeldig();
  bool EersteOpmGeldig();
  bool RubriekGeldig(int Index);
  // Every box's check in tab order, up to the first refusal.
  bool AllesGeldig();

  int16_t recordNr_ = 0;  // the record the window was opened with
};
