#pragma once
// The repair of the references of one remark line: its owner, the next line
// of its remark and the owner's next remark, shown with the line's text and
// category, the owner's name(s) and the texts the two pointers lead to, so
// that the user sees where a chain goes. Only this one record is written;
// its category stays as stored.
#include <cstdint>

#include "platform/forms/Forms.h"

class CorrOpmAlg : public forms::Form {
 public:
  CorrOpmAlg();

  forms::Label OpmNrLabel{*this, "OpmNrLabel", {240, 240, 1335, 255}, "Opmerking Nr"};
  forms::Label RecordNr{*this, "RecordNr", {1680, 240, 735, 255}, "", {.BorderStyle = 1}};
  forms::ControlArray<forms::Label> OpmTekst{*this,
                                             "OpmTekst",
                                             {{0, {240, 660, 8895, 255}, "", {.BorderStyle = 1}},
                                              {1, {240, 3000, 8895, 255}, "", {.BorderStyle = 1}},
                                              {2, {240, 4140, 8895, 255}, "", {.BorderStyle = 1}}}};
  forms::Label HoortBijLabel{*this, "HoortBijLabel", {240, 1140, 1335, 255}, "Hoort bij"};
  forms::Label RubriekCode{*this, "RubriekCode", {1680, 1140, 735, 255}, "", {.BorderStyle = 1}};
  forms::Label RubriekNaam{*this, "RubriekNaam", {2520, 1140, 2775, 255}, "", {.BorderStyle = 1}};
  forms::TextBox HoortBijSoort{*this, "HoortBijSoort", {240, 1530, 375, 285}, "", {.MaxLength = 1, .TabIndex = 0}};
  forms::TextBox BijRecordTekst{*this, "BijRecordTekst", {720, 1530, 735, 285}, "", {.MaxLength = 5, .TabIndex = 1}};
  forms::ControlArray<forms::Label> VoorNm{
      *this,
      "VoorNm",
      {{0, {1680, 1560, 3615, 255}, "", {.BorderStyle = 1}}, {1, {1680, 1980, 3615, 255}, "", {.BorderStyle = 1}}}};
  forms::ControlArray<forms::Label> AchterNm{
      *this,
      "AchterNm",
      {{0, {5400, 1560, 3735, 255}, "", {.BorderStyle = 1}}, {1, {5400, 1980, 3735, 255}, "", {.BorderStyle = 1}}}};
  forms::Label VolgRegelLabel{*this, "VolgRegelLabel", {240, 2580, 1335, 255}, "Volgende Regel"};
  forms::TextBox VolgRegelTekst{*this, "VolgRegelTekst", {1680, 2550, 735, 285}, "", {.MaxLength = 5, .TabIndex = 3}};
  forms::Label VolgOpmLabel{*this, "VolgOpmLabel", {240, 3720, 1335, 255}, "Volgende Opm"};
  forms::TextBox VolgOpmTekst{*this, "VolgOpmTekst", {1680, 3690, 735, 285}, "", {.MaxLength = 5, .TabIndex = 2}};
  forms::CommandButton BackButton{
      *this, "BackButton", {60, 5820, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 4}};
  forms::CommandButton OKButton{*this, "OKButton", {1575, 5820, 1455, 375}, "&OK", {.TabIndex = 5}};

 protected:
  void Form_Load() override;

 private:
  void HoortBijSoort_KeyDown(int16_t& KeyCode, int16_t Shift);
  void BijRecordTekst_KeyDown(int16_t& KeyCode, int16_t Shift);
  void VolgRegelTekst_KeyDown(int16_t& KeyCode, int16_t Shift);
  void VolgOpmTekst_KeyDown(int16_t& KeyCode, int16_t Shift);
  void HoortBijSoort_KeyPress(int16_t& KeyAscii);
  void HoortBijSoort_LostFocus();
  void BijRecordTekst_LostFocus();
  void VolgRegelTekst_LostFocus();
  void VolgOpmTekst_LostFocus();
  void OKButton_Click();
  void BackButton_Click();

  // The key path of the four boxes: Escape and F10 go back; answers
  // whether Enter asks for the box's check.
  bool Toets(forms::TextBox& vak, int16_t& KeyCode, int16_t Shift);
  bool SoortGeldig();
  bool EigenaarGeldig();
  bool VolgendeGeldig(forms::TextBox& vak);
  // Every box's check in tab order, up to the first refusal.
  bool AllesGeldig();
  // The owner's names in row 0 (a person, or the relation's man) and row 1
  // (the relation's woman); false when the owner relation cannot be read.
  bool ToonEigenaar(int16_t rubriek);
  // The text of the line that a pointer box leads to.
  void ToonVolgende(const forms::TextBox& vak, forms::Label& tekst);
  // Row `rij` shows the names of person nr, or the error text when the
  // number is refused.
  void ToonPersoon(int16_t nr, int rij);
};
