#pragma once
// "Toon Relatie": one relation read-only, with its partners, the banns, the
// civil and the church marriage (or divorce), the religion, the number of
// children and the first line of each field's remark, and the ways on:
// another relation by number or by stepping, either partner, the children,
// the edit window for this or a new relation, and each field's remark.
// RelNr is the relation to show (-1: enter a new one) and, after every
// Load, the relation shown.
#include <array>
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"

class ToonRelatie : public forms::Form {
 public:
  ToonRelatie();

  forms::Label RelNrLabel{*this, "RelNrLabel", {360, 120, 1335, 255}, "Relatie Nr"};
  forms::TextBox RecordNr{*this, "RecordNr", {1740, 120, 735, 285}, {.MaxLength = 5, .TabIndex = 0}};
  forms::Label VoorNmLabel{*this, "VoorNmLabel", {2580, 120, 1335, 255}, "Voornaam"};
  forms::Label PltsNmLabel{*this, "PltsNmLabel", {4020, 120, 1335, 255}, "Plaats"};
  forms::Label AchterNmLabel{*this, "AchterNmLabel", {5460, 120, 1335, 255}, "Achternaam"};

  forms::CommandButton NaarMan{*this, "NaarMan", {360, 480, 1335, 255}, "&Man", {.TabIndex = 1}};
  forms::Label RecordNrMan{*this, "RecordNrMan", {1740, 480, 735, 255}};
  forms::Label VoorNmMan{*this, "VoorNmMan", {2580, 480, 2775, 255}};
  forms::Label AchterNmMan{*this, "AchterNmMan", {5460, 480, 2775, 255}};
  forms::CommandButton NaarVrouw{*this, "NaarVrouw", {360, 780, 1335, 255}, "&Vrouw", {.TabIndex = 2}};
  forms::Label RecordNrVrouw{*this, "RecordNrVrouw", {1740, 780, 735, 255}};
  forms::Label VoorNmVrouw{*this, "VoorNmVrouw", {2580, 780, 2775, 255}};
  forms::Label AchterNmVrouw{*this, "AchterNmVrouw", {5460, 780, 2775, 255}};

  forms::Label OtrLabel{*this, "OtrLabel", {360, 1260, 1335, 255}, "Ondertrouw"};
  forms::Label OtrDatum{*this, "OtrDatum", {2580, 1260, 975, 255}};
  forms::Label OtrPltsNm{*this, "OtrPltsNm", {4020, 1260, 2775, 255}};
  forms::Label OtrPltsNr{*this, "OtrPltsNr", {6900, 1260, 615, 255}};

  forms::Label WetHuwLabel{*this, "WetHuwLabel", {360, 1560, 1335, 255}, "Huwelijk (wet)"};
  forms::Label HuwCorr{*this, "HuwCorr", {2220, 1560, 255, 255}};
  forms::Label WetHuwDatum{*this, "WetHuwDatum", {2580, 1560, 975, 255}};
  forms::Label WHuwPltsNm{*this, "WHuwPltsNm", {4020, 1560, 2775, 255}};
  forms::Label WHuwPltsNr{*this, "WHuwPltsNr", {6900, 1560, 615, 255}};

  forms::Label HuwSoortLabel{*this, "HuwSoortLabel", {360, 1860, 1335, 255}, "Soort huwelijk"};
  forms::Label HuwSoortCode{*this, "HuwSoortCode", {2040, 1860, 435, 255}};
  forms::Label HuwSoortTekst{*this, "HuwSoortTekst", {2580, 1860, 3375, 255}};

  forms::Label KHuwLabel{*this, "KHuwLabel", {360, 2160, 1335, 255}, "Huwelijk (kerk)"};
  forms::Label KHuwDatum{*this, "KHuwDatum", {2580, 2160, 975, 255}};
  forms::Label KHuwPltsNm{*this, "KHuwPltsNm", {4020, 2160, 2775, 255}};
  forms::Label KHuwPltsNr{*this, "KHuwPltsNr", {6900, 2160, 615, 255}};

  forms::Label ReligieLabel{*this, "ReligieLabel", {360, 2460, 1335, 255}, "Religie"};
  forms::Label ReligieCode{*this, "ReligieCode", {2040, 2460, 435, 255}};
  forms::Label ReligieTekst{*this, "ReligieTekst", {2580, 2460, 3375, 255}};

  forms::CommandButton NaarKind{*this, "NaarKind", {360, 3060, 1335, 255}, "&Kinderen", {.TabIndex = 3}};
  forms::Label Kindertal{*this, "Kindertal", {2580, 3060, 1335, 255}, "geen"};

  // The remark rows: a button opening the field's remark, and its first line.
  forms::CommandButton OtrDatumOpm{*this, "OtrDatumOpm", {360, 3420, 2055, 255}, ">> Otr Datum", {.TabIndex = 4}};
  forms::Label OtrDatOpmTekst{*this, "OtrDatOpmTekst", {2580, 3420, 6615, 255}};
  forms::CommandButton OtrPltsOpm{*this, "OtrPltsOpm", {360, 3660, 2055, 255}, ">> Otr Plaats", {.TabIndex = 5}};
  forms::Label OtrPltsOpmTekst{*this, "OtrPltsOpmTekst", {2580, 3660, 6615, 255}};
  forms::CommandButton WetHuwDatumOpm{
      *this, "WetHuwDatumOpm", {360, 3960, 2055, 255}, ">> Wet Huw Datum", {.TabIndex = 6}};
  forms::Label WHuwDatOpmTekst{*this, "WHuwDatOpmTekst", {2580, 3960, 6615, 255}};
  forms::CommandButton WetHuwPltsOpm{
      *this, "WetHuwPltsOpm", {360, 4200, 2055, 255}, ">> Wet Huw Plaats", {.TabIndex = 7}};
  forms::Label WHuwPltsOpmTekst{*this, "WHuwPltsOpmTekst", {2580, 4200, 6615, 255}};
  forms::CommandButton WetHuwSoortOpm{
      *this, "WetHuwSoortOpm", {360, 4440, 2055, 255}, ">> Soort Huwelijk", {.TabIndex = 8}};
  forms::Label WHuwSoortOpmTekst{*this, "WHuwSoortOpmTekst", {2580, 4440, 6615, 255}};
  forms::CommandButton KHuwDatumOpm{
      *this, "KHuwDatumOpm", {360, 4740, 2055, 255}, ">> Kerk Huw Datum", {.TabIndex = 9}};
  forms::Label KHuwDatOpmTekst{*this, "KHuwDatOpmTekst", {2580, 4740, 6615, 255}};
  forms::CommandButton KHuwPltsOpm{
      *this, "KHuwPltsOpm", {360, 4980, 2055, 255}, ">> Kerk Huw Plaats", {.TabIndex = 10}};
  forms::Label KHuwPltsOpmTekst{*this, "KHuwPltsOpmTekst", {2580, 4980, 6615, 255}};
  forms::CommandButton ReligieOpm{*this, "ReligieOpm", {360, 5220, 2055, 255}, ">> Religie", {.TabIndex = 11}};
  forms::Label ReligieOpmTekst{*this, "ReligieOpmTekst", {2580, 5220, 6615, 255}};
  forms::CommandButton AlgRelOpm{*this, "AlgRelOpm", {360, 5520, 2055, 255}, ">> Algemeen", {.TabIndex = 12}};
  forms::Label AlgRelOpmTekst{*this, "AlgRelOpmTekst", {2580, 5520, 6615, 255}};

  forms::CommandButton BackButton{
      *this, "BackButton", {0, 5880, 1095, 375}, "&Terug", {.Cancel = true, .TabIndex = 13}};
  forms::CommandButton VorigeRelatie{*this, "VorigeRelatie", {1200, 5880, 1215, 375}, "V&orige", {.TabIndex = 14}};
  forms::CommandButton VolgendeRelatie{
      *this, "VolgendeRelatie", {2520, 5880, 1215, 375}, "Volgen&de", {.TabIndex = 15}};
  forms::CommandButton WijzigButton{*this, "WijzigButton", {3840, 5880, 1215, 375}, "&Wijzig", {.TabIndex = 16}};
  forms::CommandButton NieuwButton{*this, "NieuwButton", {5160, 5880, 1215, 375}, "&Nieuw", {.TabIndex = 17}};

  // Opens the remark of one relation field (its category, -1 to -256) in
  // the remark view, then shows the relation again.
  void OpenOpmerking(int16_t veldCode);

 protected:
  void Form_Load() override;
  // However the view closes, the record classes read afresh afterwards.
  void Form_Unload(int16_t& Cancel) override;

 private:
  // A remark row: its button, the heading of the remark view and the label
  // whose caption is the field's value (none for the general remark).
  struct OpmRij {
    forms::CommandButton* knop;
    forms::Label* regel;
    int16_t code;
    const char* kop;
    forms::Label* waarde;
  };

  void RecordNr_GotFocus();
  void RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift);
  void RecordNr_KeyPress(int16_t& KeyAscii);
  void NaarNummer();
  void VolgendeRelatie_Click();
  void VorigeRelatie_Click();
  void Stap(int16_t stap);
  void NaarPartner(forms::Label& nummer, const char* geenMelding);
  void NaarKind_Click();
  void WijzigButton_Click();
  void NieuwButton_Click();
  void BackButton_Click();

  std::array<OpmRij, 9> opmRijen_;
};
