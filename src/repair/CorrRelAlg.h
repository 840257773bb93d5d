#pragma once
// The repair of the references of one normal relation record: the man, the
// woman, children 1 to 15 (the fifteenth slot or a continuation record), the
// first remark line and the remark categories, written back as typed into
// the record the window was opened with. The persons and records they point
// to are left as they are.
#include <cstdint>

#include "platform/forms/Forms.h"

class CorrRelAlg : public forms::Form {
 public:
  CorrRelAlg();

  forms::Label RelNrLabel{*this, "RelNrLabel", {240, 240, 1215, 255}, "Relatie Nr"};
  forms::Label RecordNr{
      *this, "RecordNr", {1560, 240, 735, 255}, "99999", {.BackColor = forms::RGB(255, 255, 255), .BorderStyle = 1}};
  forms::Label ManLabel{*this, "ManLabel", {240, 660, 1215, 255}, "Man"};
  forms::TextBox PersNrMan{*this, "PersNrMan", {1560, 630, 735, 285}, "999999", {.MaxLength = 5}};
  forms::Label VoorNmMan{*this,
                         "VoorNmMan",
                         {2400, 660, 3135, 255},
                         "WWWWWWWWWWWWWWWW",
                         {.BackColor = forms::RGB(255, 255, 255), .BorderStyle = 1}};
  forms::Label AchterNmMan{*this, "AchterNmMan", {5640, 660, 3135, 255}, "WWWWWWWWWWWWWWWW", {.BorderStyle = 1}};
  forms::Label VrouwLabel{*this, "VrouwLabel", {240, 1080, 1215, 255}, "Vrouw"};
  forms::TextBox PersNrVrouw{*this, "PersNrVrouw", {1560, 1050, 735, 285}, "999999", {.MaxLength = 5}};
  forms::Label VoorNmVrouw{*this,
                           "VoorNmVrouw",
                           {2400, 1080, 3135, 255},
                           "WWWWWWWWWWWWWWWW",
                           {.BackColor = forms::RGB(255, 255, 255), .BorderStyle = 1}};
  forms::Label AchterNmVrouw{*this, "AchterNmVrouw", {5640, 1080, 3135, 255}, "WWWWWWWWWWWWWWWW", {.BorderStyle = 1}};
  forms::ControlArray<forms::Label> KindLabel{
      *this, "KindLabel", 1, 15, [](int i) {
        return forms::Element{i, KindPlek(i, 0, 1215, 255), "Kind " + std::to_string(i)};
      }};
  forms::ControlArray<forms::TextBox> PersNrKind{
      *this, "PersNrKind", 1, 15, [](int i) {
        return forms::Element{i, KindPlek(i, 1320, 735, 285), "999999", {.MaxLength = 5}};
      }};
  forms::Label VervolgrecordLabel{*this, "VervolgrecordLabel", KindPlek(16, 0, 1215, 255), "Vervolgrecord"};
  forms::TextBox Vervolgrecord{*this, "Vervolgrecord", KindPlek(16, 1320, 735, 285), "999999", {.MaxLength = 5}};
  forms::Label EersteOpmLabel{*this, "EersteOpmLabel", {240, 4020, 1215, 255}, "1e Opmerking"};
  forms::TextBox EersteOpm{*this, "EersteOpm", {1560, 3990, 735, 285}, "999999", {.MaxLength = 5}};
  forms::Label RubriekenLabel{*this, "RubriekenLabel", {240, 4500, 1215, 255}, "Rubrieken"};
  forms::ControlArray<forms::Label> RubriekLabel{
      *this, "RubriekLabel", 0, 8, [](int i) {
        return forms::Element{i, RubriekPlek(i, 0, 1815, 255), kRubriekNamen[i]};
      }};
  forms::ControlArray<forms::TextBox> RubriekTekst{
      *this, "RubriekTekst", 0, 8, [](int i) {
        return forms::Element{i, RubriekPlek(i, 1920, 315, 285), "W", {.MaxLength = 1}};
      }};
  forms::CommandButton BackButton{*this, "BackButton", {60, 5820, 1455, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton OKButton{*this, "OKButton", {1575, 5820, 1455, 375}, "&OK"};

 protected:
  void Form_Load() override;

 private:
  static constexpr const char* kRubriekNamen[] = {"Otr Plaats",     "Otr Datum",    "Huw Wet Plaats",
                                                  "Huw Wet Datum",  "Huw Soort",    "Huw Kerk Plaats",
                                                  "Huw Kerk Datum", "Huw Gezindte", "Algemeen"};
  // Children in three columns of five; place 16 is the continuation record,
  // under child 15.
  static forms::Rect KindPlek(int i, int dx, int breedte, int hoogte);
  // The categories in three columns of three, right of their heading.
  static forms::Rect RubriekPlek(int i, int dx, int breedte, int hoogte);

  void PersNrMan_KeyDown(int16_t& KeyCode, int16_t Shift);
  void PersNrVrouw_KeyDown(int16_t& KeyCode, int16_t Shift);
  void PersNrKind_KeyDown(int Index, int16_t& KeyCode, int16_t Shift);
  void Vervolgrecord_KeyDown(int16_t& KeyCode, int16_t Shift);
  void EersteOpm_KeyDown(int16_t& KeyCode, int16_t Shift);
  void PersNrMan_LostFocus();
  void PersNrVrouw_LostFocus();
  void PersNrKind_LostFocus(int Index);
  void Vervolgrecord_LostFocus();
  void EersteOpm_LostFocus();
  void OKButton_Click();
  void BackButton_Click();

  // The key path of a number box: Escape and F10 go back; answers whether
  // Enter in a filled box asks for its check (`nul` cleared first).
  bool Toets(forms::TextBox& vak, int16_t& KeyCode, int16_t Shift, int16_t& nul);
  bool PartnerGeldig(forms::TextBox& vak);
  bool KindGeldig(int Index);
  bool VervolgGeldig();
  bool EersteOpmGeldig();
  // Every number box's check in tab order, up to the first refusal.
  bool AllesGeldig();

  int16_t recordNr_ = 0;  // the record the window was opened with
};
