#pragma once
// The record-number prompts that precede the repair of a single record (the
// person prompt also serves the person picker's "Naar Nr"). One design with
// five variants: which file, which kind of record, which shared variable
// receives the answer (-1 cancelled, 0 nothing given, else the number).
#include <cstdint>

#include "platform/forms/Forms.h"

struct Hoofdmodule;

// What tells one prompt from another.
struct RecordVraag {
  const char* naam;       // the window's class name
  const char* titel;      // the caption; empty when the caller sets it
  const char* labelNaam;  // the number label: its name and caption
  const char* labelTekst;
  const char* prompt;
  int16_t Hoofdmodule::*antwoord;
  int16_t soort;    // the file checked (ControleerRecordNr)
  int16_t vervolg;  // the kind of record demanded
  int16_t modus;    // the key filter's field kind
};

class VraagRecordNr : public forms::Form {
 protected:
  explicit VraagRecordNr(const RecordVraag& vraag);

 private:
  const RecordVraag& vraag_;  // before the controls, which are made from it

 public:
  forms::Label PromptTekst{*this, "PromptTekst", {480, 480, 5655, 255}, vraag_.prompt};
  forms::Label NrLabel{*this, vraag_.labelNaam, {480, 1080, 1335, 255}, vraag_.labelTekst};
  forms::TextBox RecordNr{*this, "RecordNr", {2220, 1020, 735, 285}, {.MaxLength = 5, .TabIndex = 0}};
  forms::CommandButton BackButton{*this, "BackButton", {60, 3660, 1455, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton OKButton{*this, "OKButton", {1620, 3660, 1455, 375}, "&OK"};

 protected:
  void Form_Load() override;
  void Form_Unload(int16_t& Cancel) override;

 private:
  void RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift);
  void RecordNr_LostFocus();
  void OKButton_Click();
  void BackButton_Click();
  // The leave check: the box cut to five characters and trimmed; a
  // non-empty number must pass the record-number check.
  bool NummerGeldig();
  void Antwoord(int16_t waarde);

  bool beantwoord_ = false;  // closed by OK or Back, not by the close box
};
