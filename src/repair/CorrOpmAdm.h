#pragma once
// The repair of the remark file's administration record: the record count,
// the first free record and the number of records in use, each as record 1
// holds it, as a count of the file finds it, and as OK is to write it.
#include <cstdint>

#include "platform/forms/Forms.h"

class CorrOpmAdm : public forms::Form {
 public:
  CorrOpmAdm();

  // Record 1's values, each row's caption in two labels side by side.
  forms::ControlArray<forms::Label> aantal_opm_label{
      *this,
      "aantal_opm_label",
      {{0, {360, 660, 1935, 255}, "Aantal opm. records"},
       {1, {2340, 660, 1935, 255}, "volgens adm.-record:"},
       {2, {360, 2220, 3915, 255}, "Gevonden aantal opmerkingen-records:"},
       {3, {360, 3780, 3915, 255}, "Nieuw aantal opmerkingen-records:"}}};
  forms::ControlArray<forms::Label> lege_label{
      *this,
      "lege_label",
      {{0, {360, 1080, 1935, 255}, "Eerste ongebruikte"}, {1, {2340, 1080, 1935, 255}, "volgens adm.-record:"}}};
  forms::ControlArray<forms::Label> legel_label{*this,
                                                "legel_label",
                                                {{2, {360, 2640, 3915, 255}, "Gevonden eerste ongebruikte record:"},
                                                 {3, {360, 4200, 3915, 255}, "Nieuw eerste ongebruikte record:"}}};
  forms::ControlArray<forms::Label> gebruikt_label{*this,
                                                   "gebruikt_label",
                                                   {{0, {360, 1500, 1935, 255}, "Aantal gebruikte"},
                                                    {1, {2340, 1500, 1935, 255}, "volgens adm.-record:"},
                                                    {2, {360, 3060, 3915, 255}, "Gevonden aantal records in gebruik:"},
                                                    {3, {360, 4620, 3915, 255}, "Nieuw aantal records in gebruik:"}}};

  forms::TextBox aantal_in_rec1{*this, "aantal_in_rec1", {4440, 600, 975, 315}, {.Locked = true, .TabStop = false}};
  forms::TextBox ongebruikt_in_rec1{
      *this, "ongebruikt_in_rec1", {4440, 1020, 975, 315}, {.Locked = true, .TabStop = false}};
  forms::TextBox gebruikt_in_rec1{
      *this, "gebruikt_in_rec1", {4440, 1440, 975, 315}, {.Locked = true, .TabStop = false}};
  forms::TextBox gevonden_aantal{*this, "gevonden_aantal", {4440, 2160, 975, 315}, {.Locked = true, .TabStop = false}};
  forms::TextBox gevonden_ongebruikt{
      *this, "gevonden_ongebruikt", {4440, 2580, 975, 315}, {.Locked = true, .TabStop = false}};
  forms::TextBox gevonden_in_gebruik{
      *this, "gevonden_in_gebruik", {4440, 3000, 975, 315}, {.Locked = true, .TabStop = false}};
  forms::TextBox nieuw_aantal{*this, "nieuw_aantal", {4440, 3720, 975, 315}, {.MaxLength = 5, .TabIndex = 0}};
  forms::TextBox nieuw_ongebruikt{*this, "nieuw_ongebruikt", {4440, 4140, 975, 315}, {.MaxLength = 5, .TabIndex = 1}};
  forms::TextBox nieuw_in_gebruik{*this, "nieuw_in_gebruik", {4440, 4560, 975, 315}, {.MaxLength = 5, .TabIndex = 2}};
  forms::CommandButton BackButton{
      *this, "BackButton", {60, 5820, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 3}};
  forms::CommandButton OKButton{*this, "OKButton", {1575, 5820, 1455, 375}, "&OK", {.TabIndex = 4}};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void nieuw_aantal_KeyDown(int16_t& KeyCode, int16_t Shift);
  void nieuw_ongebruikt_KeyDown(int16_t& KeyCode, int16_t Shift);
  void nieuw_in_gebruik_KeyDown(int16_t& KeyCode, int16_t Shift);
  void nieuw_aantal_LostFocus();
  void nieuw_ongebruikt_LostFocus();
  void nieuw_in_gebruik_LostFocus();
  void OKButton_Click();
  void BackButton_Click();

  // Counts the file and fills the nine boxes; false when record 1 cannot
  // be read.
  bool Tel();
  void Toets(forms::TextBox& vak, int16_t& KeyCode, int16_t Shift);
  // The range check of an entry box against its lower bound and the value
  // found; a refusal shows its message and keeps the focus in the box.
  bool Geldig(forms::TextBox& vak, int ondergrens, const forms::TextBox& gevonden);
  bool AllesGeldig();

  bool geteld_ = false;
};
