#pragma once
// The repair of a person continuation record: the owner's relations 3 to 5
// and the owner's person number, stored as typed (only a number beyond a
// record field is refused). No other record changes.
#include <cstdint>

#include "platform/forms/Forms.h"

class CorrPrsVlg : public forms::Form {
 public:
  CorrPrsVlg();

  forms::CommandButton BackButton{
      *this, "BackButton", {60, 5820, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 0}};
  forms::CommandButton OKButton{*this, "OKButton", {1575, 5820, 1455, 375}, "&OK", {.TabIndex = 1}};
  forms::Label PersNrLabel{*this, "PersNrLabel", {240, 240, 1815, 255}, "Record Nr"};
  forms::Label RecordNr{
      *this, "RecordNr", {2160, 240, 735, 255}, "", {.BackColor = forms::RGB(255, 255, 255), .BorderStyle = 1}};
  forms::Label HoortBijLabel{*this, "HoortBijLabel", {240, 720, 1815, 255}, "Hoort bij persoon"};
  forms::TextBox HoortBijTekst{*this, "HoortBijTekst", {2160, 690, 735, 285}, "", {.MaxLength = 5}};
  forms::Label VoorNm{
      *this, "VoorNm", {3000, 720, 3135, 255}, "", {.BackColor = forms::RGB(255, 255, 255), .BorderStyle = 1}};
  forms::Label AchterNm{*this, "AchterNm", {6240, 720, 3015, 255}, "", {.BorderStyle = 1}};
  forms::ControlArray<forms::Label> PartnerLabel{
      *this, "PartnerLabel", 0, 2, [](int i) {
        return forms::Element{i, {240, 1320 + 420 * i, 1815, 255}, "Relatie " + std::to_string(i + 3)};
      }};
  forms::ControlArray<forms::TextBox> RelNrPartner{
      *this, "RelNrPartner", 0, 2, [](int i) {
        return forms::Element{i, {2160, 1290 + 420 * i, 735, 285}, "", {.MaxLength = 5}};
      }};

 protected:
  void Form_Load() override;

 private:
  void OKButton_Click();
  void BackButton_Click();
};
