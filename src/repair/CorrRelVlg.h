#pragma once
// The repair of a relation continuation record: the owner's children 15 to
// 29, each checked as a normal person record. The owning relation, found by
// a search for the one that points to the record, is shown with its
// partners for information. No other record changes.
#include <cstdint>

#include "platform/forms/Forms.h"

class CorrRelVlg : public forms::Form {
 public:
  CorrRelVlg();

  forms::CommandButton BackButton{
      *this, "BackButton", {60, 5820, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 0}};
  forms::CommandButton OKButton{*this, "OKButton", {1575, 5820, 1455, 375}, "&OK", {.TabIndex = 1}};
  forms::Label RelNrLabel{*this, "RelNrLabel", {240, 240, 1815, 255}, "Record Nr"};
  forms::Label RecordNr{
      *this, "RecordNr", {2160, 240, 735, 255}, "", {.BackColor = forms::RGB(255, 255, 255), .BorderStyle = 1}};
  forms::Label HoortBijLabel{*this, "HoortBijLabel", {240, 660, 1815, 255}, "Hoort bij Relatie"};
  forms::Label HoortBijNr{
      *this, "HoortBijNr", {2160, 660, 735, 255}, "", {.BackColor = forms::RGB(255, 255, 255), .BorderStyle = 1}};
  forms::Label ManLabel{*this, "ManLabel", {240, 1080, 1815, 255}, "Man"};
  forms::Label PersNrMan{
      *this, "PersNrMan", {2160, 1080, 735, 255}, "", {.BackColor = forms::RGB(255, 255, 255), .BorderStyle = 1}};
  forms::Label VoorNmMan{
      *this, "VoorNmMan", {3000, 1080, 3135, 255}, "", {.BackColor = forms::RGB(255, 255, 255), .BorderStyle = 1}};
  forms::Label AchterNmMan{*this, "AchterNmMan", {6240, 1080, 3015, 255}, "", {.BorderStyle = 1}};
  forms::Label VrouwLabel{*this, "VrouwLabel", {240, 1500, 1815, 255}, "Vrouw"};
  forms::Label PersNrVrouw{
      *this, "PersNrVrouw", {2160, 1500, 735, 255}, "", {.BackColor = forms::RGB(255, 255, 255), .BorderStyle = 1}};
  forms::Label VoorNmVrouw{
      *this, "VoorNmVrouw", {3000, 1500, 3135, 255}, "", {.BackColor = forms::RGB(255, 255, 255), .BorderStyle = 1}};
  forms::Label AchterNmVrouw{*this, "AchterNmVrouw", {6240, 1500, 3015, 255}, "", {.BorderStyle = 1}};
  forms::ControlArray<forms::Label> KindLabel{
      *this, "KindLabel", 1, 15, [](int i) {
        return forms::Element{
            i, {240 + 2880 * ((i - 1) / 5), 2100 + 420 * ((i - 1) % 5), 1215, 255}, "Kind " + std::to_string(i)};
      }};
  forms::ControlArray<forms::TextBox> PersNrKind{
      *this, "PersNrKind", 1, 15, [](int i) {
        return forms::Element{
            i, {1560 + 2880 * ((i - 1) / 5), 2070 + 420 * ((i - 1) % 5), 735, 285}, "", {.MaxLength = 5}};
      }};

 protected:
  void Form_Load() override;

 private:
  void PersNrKind_KeyDown(int Index, int16_t& KeyCode, int16_t Shift);
  void PersNrKind_LostFocus(int Index);
  void OKButton_Click();
  void BackButton_Click();

  bool KindGeldig(int Index);
  // The relation whose fifteenth slot points to the record, with its
  // partners.
  void ToonEigenaar(int16_t vervolgNr);
};
