#pragma once
// The repair of the record count in the administration record of the
// person, relation or place file: the count record 1 gives, the count a
// scan finds, and a new count (from 1 up to the one found) that OK writes
// into record 1. One design, three windows.
#include <cstdint>
#include <memory>

#include "platform/forms/Forms.h"
#include "repair/AdminTeller.h"

struct CorrAdmSoort {
  const char* naam;  // the window's class name
  const char* titel;
  const char* labelNaam;  // the label array
  const char* labels[3];  // admin count, found count, new count
  std::unique_ptr<AdminTeller> (*teller)();
  bool plaatsCheck;  // the place file's check of the new count
};

class CorrAdm : public forms::Form {
 protected:
  explicit CorrAdm(const CorrAdmSoort& soort);

 private:
  const CorrAdmSoort& soort_;  // before the controls, which are made from it

 public:
  forms::ControlArray<forms::Label> AantalLabel{*this,
                                                soort_.labelNaam,
                                                {{1, {600, 1260, 4455, 255}, soort_.labels[0]},
                                                 {2, {600, 1860, 4455, 255}, soort_.labels[1]},
                                                 {3, {600, 2460, 4455, 255}, soort_.labels[2]}}};
  forms::TextBox aantal_in_rec1{*this, "aantal_in_rec1", {5160, 1200, 975, 315}, {.Locked = true, .TabStop = false}};
  forms::TextBox gevonden_aantal{*this, "gevonden_aantal", {5160, 1800, 975, 315}, {.Locked = true, .TabStop = false}};
  forms::TextBox nieuw_aantal{
      *this, "nieuw_aantal", {5160, 2400, 975, 315}, {.MaxLength = 5, .TabIndex = soort_.plaatsCheck ? 0 : 2}};
  forms::CommandButton BackButton{
      *this, "BackButton", {60, 5820, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = soort_.plaatsCheck ? 1 : 0}};
  forms::CommandButton OKButton{
      *this, "OKButton", {1575, 5820, 1455, 375}, "&OK", {.TabIndex = soort_.plaatsCheck ? 2 : 1}};

 protected:
  void Form_Load() override;

 private:
  void nieuw_aantal_KeyDown(int16_t& KeyCode, int16_t Shift);
  void nieuw_aantal_LostFocus();
  void OKButton_Click();
  void BackButton_Click();

  // The check of the new count; a refusal has shown its messages and put
  // the focus back into the box.
  bool AantalGeldig();
  bool VeldTellerGeldig(const std::string& tekst);
  bool PlaatsTellerGeldig(const std::string& tekst);
};
