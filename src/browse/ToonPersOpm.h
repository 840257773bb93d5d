#pragma once
// "Toon Opmerkingen Persoon": the first line of the remark on each of the
// thirteen fields of the person PersNr, with a button per field that opens
// the remark view of that field (also for a field without a remark, so
// that a first remark is made here). Opened from the person view, whose
// captions give the field values.
#include <cstdint>

#include "platform/forms/Forms.h"

class ToonPersoon;

class ToonPersOpm : public forms::Form {
 public:
  ToonPersOpm();

  forms::Label PersNrLabel{*this, "PersNrLabel", {360, 120, 1335, 255}, "Persoons Nr"};
  forms::Label RecordNr{*this, "RecordNr", {1800, 120, 735, 255}, "99999"};
  forms::Label VoorNm{*this, "VoorNm", {2640, 120, 2775, 255}, "WWWWWWWWWWWW"};
  forms::Label AchterNm{*this, "AchterNm", {5520, 120, 2775, 255}, "WWWWWWWWWWWW"};

  forms::CommandButton VoorNmOpm{*this, "VoorNmOpm", {120, 480, 1515, 315}, ">> Voornaam"};
  forms::Label VoorNmOpmTekst{*this, "VoorNmOpmTekst", {1755, 480, 7380, 315}, {.BorderStyle = 1}};
  forms::CommandButton AchterNmOpm{*this, "AchterNmOpm", {120, 885, 1515, 315}, ">> Achternaam"};
  forms::Label AchterNmOpmTekst{*this, "AchterNmOpmTekst", {1755, 885, 7380, 315}, {.BorderStyle = 1}};
  forms::CommandButton GebDatumOpm{*this, "GebDatumOpm", {120, 1290, 1515, 315}, ">> Geb Datum"};
  forms::Label GebDatumOpmTekst{*this, "GebDatumOpmTekst", {1755, 1290, 7380, 315}, {.BorderStyle = 1}};
  forms::CommandButton GebPltsOpm{*this, "GebPltsOpm", {120, 1695, 1515, 315}, ">> Geb Plaats"};
  forms::Label GebPltsOpmTekst{*this, "GebPltsOpmTekst", {1755, 1695, 7380, 315}, {.BorderStyle = 1}};
  forms::CommandButton DoopDatumOpm{*this, "DoopDatumOpm", {120, 2100, 1515, 315}, ">> Doop Datum"};
  forms::Label DoopDatumOpmTekst{*this, "DoopDatumOpmTekst", {1755, 2100, 7380, 315}, {.BorderStyle = 1}};
  forms::CommandButton DoopPltsOpm{*this, "DoopPltsOpm", {120, 2505, 1515, 315}, ">> Doop Plaats"};
  forms::Label DoopPltsOpmTekst{*this, "DoopPltsOpmTekst", {1755, 2505, 7380, 315}, {.BorderStyle = 1}};
  forms::CommandButton ReligieOpm{*this, "ReligieOpm", {120, 2910, 1515, 315}, ">> Religie"};
  forms::Label ReligieOpmTekst{*this, "ReligieOpmTekst", {1755, 2910, 7380, 315}, {.BorderStyle = 1}};
  forms::CommandButton OvDatumOpm{*this, "OvDatumOpm", {120, 3315, 1515, 315}, ">> Ov Datum"};
  forms::Label OvDatumOpmTekst{*this, "OvDatumOpmTekst", {1755, 3315, 7380, 315}, {.BorderStyle = 1}};
  forms::CommandButton OvPltsOpm{*this, "OvPltsOpm", {120, 3720, 1515, 315}, ">> Ov Plaats"};
  forms::Label OvPltsOpmTekst{*this, "OvPltsOpmTekst", {1755, 3720, 7380, 315}, {.BorderStyle = 1}};
  forms::CommandButton BegrdatumOpm{*this, "BegrdatumOpm", {120, 4125, 1515, 315}, ">> Begr Datum"};
  forms::Label BegrDatumOpmTekst{*this, "BegrDatumOpmTekst", {1755, 4125, 7380, 315}, {.BorderStyle = 1}};
  forms::CommandButton BegrPltsOpm{*this, "BegrPltsOpm", {120, 4530, 1515, 315}, ">> Begr Plaats"};
  forms::Label BegrPltsOpmTekst{*this, "BegrPltsOpmTekst", {1755, 4530, 7380, 315}, {.BorderStyle = 1}};
  forms::CommandButton BeroepOpm{*this, "BeroepOpm", {120, 4935, 1515, 315}, ">> Beroep"};
  forms::Label BeroepOpmTekst{*this, "BeroepOpmTekst", {1755, 4935, 7380, 315}, {.BorderStyle = 1}};
  forms::CommandButton AlgPersOpm{*this, "AlgPersOpm", {120, 5340, 1515, 315}, ">> Algemeen"};
  forms::Label AlgPersOpmTekst{*this, "AlgPersOpmTekst", {1755, 5340, 7380, 315}, {.BorderStyle = 1}};

  forms::CommandButton BackButton{*this, "BackButton", {0, 5880, 1095, 375}, "&Terug", {.Cancel = true}};

 protected:
  void Form_Load() override;

 private:
  // A field row: its button (whose caption is the remark heading), the
  // label with the first remark line, the field code, and the person
  // view's label whose caption is the field value (none for the general
  // remark).
  struct Rij {
    forms::CommandButton* knop;
    forms::Label* tekst;
    int16_t code;
    forms::Label ToonPersoon::*waarde;
  };

  void Veld_Click(const Rij& rij);
  void BackButton_Click();

  Rij rijen_[13];
};
