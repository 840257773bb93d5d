#pragma once
// The frame of the two selection windows of an export: two record numbers,
// the first and last of a range, each checked and described when its field
// is left; "Voeg toe" appends the range to the export selection. The window
// opens with the whole file as its range. Each window names its texts in an
// ExpSelSoort and describes the record of a field itself.
#include <cstdint>
#include <string>

#include "exchange/ExpSelectie.h"
#include "platform/forms/Forms.h"

struct ExpSelSoort {
  const char* venster;
  const char* titel;
  const char* kopNaam;  // the heading label
  const char* kopTekst;
  const char* vanafTekst;
  const char* totMetTekst;
  const char* veldNaam;       // the two number fields
  int16_t bestand;            // the file the numbers belong to (ControleerRecordNr)
  Selectielijst& (*lijst)();  // the list the range goes to
  const char* volMelding;     // when the list is full
};

// Whether the selection window of the file (kPersoonsbestand or
// kRelatiebestand) opened without its range because it could not read how
// far the file runs, and added no range since: the selection then lacks
// what "Kies Alles" meant to take, and the export must not call itself done.
bool SelectieOnleesbaar(int16_t bestand);
// Forgets it, with the selection it belongs to.
void WisSelectieOnleesbaar();

class ExpSel : public forms::Form {
 public:
  explicit ExpSel(const ExpSelSoort& soort);

 private:
  const ExpSelSoort& soort_;

 public:
  forms::Label Kop{*this, soort_.kopNaam, {240, 240, 8895, 255}, soort_.kopTekst};
  forms::Label VanafLabel{*this, "VanafLabel", {240, 1140, 1395, 255}, soort_.vanafTekst};
  forms::Label TotMetLabel{*this, "TotMetLabel", {240, 2640, 1395, 255}, soort_.totMetTekst};
  forms::ControlArray<forms::TextBox> RecordNr{*this,
                                               soort_.veldNaam,
                                               {{0, {1680, 1110, 735, 285}, "", {.MaxLength = 5, .TabIndex = 0}},
                                                {1, {1680, 2610, 735, 285}, "", {.MaxLength = 5, .TabIndex = 2}}}};
  forms::CommandButton OKButton{*this, "OKButton", {1200, 5880, 1455, 375}, "&Voeg toe", {.TabIndex = 4}};
  forms::CommandButton BackButton{*this, "BackButton", {0, 5880, 1095, 375}, "&Terug", {.Cancel = true, .TabIndex = 5}};

 protected:
  void Form_Load() override;
  // The field's check, run when it is left.
  void RecordNr_LostFocus(int Index);

  // What the window shows beside field Index: nothing, a continuation
  // record, or the normal record nr.
  virtual void WisRecord(int Index) = 0;
  virtual void ToonVervolg(int Index) = 0;
  virtual void ToonRecord(int Index, int16_t nr) = 0;

 private:
  void RecordNr_KeyDown(int Index, int16_t& KeyCode, int16_t Shift);
  void OKButton_Click();
  void BackButton_Click();
  // The refusal of "Voeg toe": the message, the focus and the button back.
  void weiger(int Index);
};
