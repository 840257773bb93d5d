#pragma once
// "Wijzig Persoon": one person's names and sex, four events with dates,
// qualifiers and places, religion, profession and parents, entered or
// changed field by field and saved by Opslaan. The person's relations and
// general remark are shown but not edited here. PersNr names the person
// (-1 for a new one); on closing PersNr and BestaandPers tell the caller
// what became of it.
#include <cstdint>
#include <string>

#include "base/CodePage.h"
#include "entry/VeldRegels.h"
#include "platform/forms/Forms.h"

class WijzigPersoon : public forms::Form {
 public:
  WijzigPersoon();

  forms::ControlArray<forms::Label> PersNrLabel{
      *this, "PersNrLabel", {{0, {360, 120, 1335, 255}, "Persoons Nr"}, {1, {2640, 3420, 735, 255}, "Pers Nr"}}};
  forms::Label RecordNr{*this, "RecordNr", {1800, 120, 735, 255}};
  forms::ControlArray<forms::Label> VoorNmLabel{
      *this, "VoorNmLabel", {{0, {2580, 120, 1335, 255}, "Voornaam"}, {1, {3480, 3420, 1335, 255}, "Voornaam"}}};
  forms::Label PltsNmLabel{*this, "PltsNmLabel", {4020, 120, 1335, 255}, "Plaats"};
  forms::ControlArray<forms::Label> AchterNmLabel{
      *this, "AchterNmLabel", {{0, {5460, 120, 1335, 255}, "Achternaam"}, {1, {6360, 3420, 1335, 255}, "Achternaam"}}};

  // The boxes whose text goes into a record count their characters as code
  // page 437 stores them; the names beside a parent's number only find a
  // person.
  forms::Label NaamLabel{*this, "NaamLabel", {360, 480, 1335, 255}, "Naam"};
  forms::TextBox Geslacht{
      *this, "Geslacht", {2220, 480, 255, 285}, {.MaxLength = 1, .StoredWidth = DosBreedte, .TabIndex = 0}};
  forms::TextBox VoorNm{
      *this, "VoorNm", {2580, 480, 2775, 285}, {.MaxLength = 30, .StoredWidth = DosBreedte, .TabIndex = 1}};
  forms::TextBox AchterNm{
      *this, "AchterNm", {5460, 480, 2775, 285}, {.MaxLength = 25, .StoredWidth = DosBreedte, .TabIndex = 2}};

  forms::Label GebLabel{*this, "GebLabel", {360, 840, 1335, 255}, "Geboorte"};
  forms::TextBox GebCorr{
      *this, "GebCorr", {2220, 840, 255, 285}, {.MaxLength = 1, .StoredWidth = DosBreedte, .TabIndex = 3}};
  forms::TextBox GebDatum{*this, "GebDatum", {2580, 840, 975, 285}, {.MaxLength = 12, .TabIndex = 4}};
  forms::TextBox GebPltsNm{
      *this, "GebPltsNm", {4020, 840, 2775, 285}, {.MaxLength = 25, .StoredWidth = DosBreedte, .TabIndex = 5}};
  forms::Label GebPltsNr{*this, "GebPltsNr", {6900, 840, 615, 255}};

  forms::Label DoopLabel{*this, "DoopLabel", {360, 1200, 1335, 255}, "Doop"};
  forms::TextBox DoopDatum{*this, "DoopDatum", {2580, 1200, 975, 285}, {.MaxLength = 12, .TabIndex = 6}};
  forms::TextBox DoopPltsNm{
      *this, "DoopPltsNm", {4020, 1200, 2775, 285}, {.MaxLength = 25, .StoredWidth = DosBreedte, .TabIndex = 7}};
  forms::Label DoopPltsNr{*this, "DoopPltsNr", {6900, 1200, 615, 255}};

  forms::Label ReligieLabel{*this, "ReligieLabel", {360, 1560, 1335, 255}, "Religie"};
  forms::TextBox ReligieCode{
      *this, "ReligieCode", {2040, 1560, 435, 285}, {.MaxLength = 2, .StoredWidth = DosBreedte, .TabIndex = 8}};
  forms::Label ReligieTekst{*this, "ReligieTekst", {2580, 1560, 3375, 255}};

  forms::Label OvLabel{*this, "OvLabel", {360, 1920, 1335, 255}, "Overlijden"};
  forms::TextBox OvlCorr{
      *this, "OvlCorr", {2220, 1920, 255, 285}, {.MaxLength = 1, .StoredWidth = DosBreedte, .TabIndex = 9}};
  forms::TextBox OvlDatum{*this, "OvlDatum", {2580, 1920, 975, 285}, {.MaxLength = 12, .TabIndex = 10}};
  forms::TextBox OvlPltsNm{
      *this, "OvlPltsNm", {4020, 1920, 2775, 285}, {.MaxLength = 25, .StoredWidth = DosBreedte, .TabIndex = 11}};
  forms::Label OvlPltsNr{*this, "OvlPltsNr", {6900, 1920, 615, 255}};

  forms::Label BegrLabel{*this, "BegrLabel", {360, 2280, 1335, 255}, "Begraven"};
  forms::TextBox BegrDatum{*this, "BegrDatum", {2580, 2280, 975, 285}, {.MaxLength = 12, .TabIndex = 12}};
  forms::TextBox BegrPltsNm{
      *this, "BegrPltsNm", {4020, 2280, 2775, 285}, {.MaxLength = 25, .StoredWidth = DosBreedte, .TabIndex = 13}};
  forms::Label BegrPltsNr{*this, "BegrPltsNr", {6900, 2280, 615, 255}};

  forms::Label BeroepLabel{*this, "BeroepLabel", {360, 2640, 1335, 255}, "Beroep"};
  forms::TextBox BeroepTekst{
      *this, "BeroepTekst", {2580, 2640, 3495, 285}, {.MaxLength = 30, .StoredWidth = DosBreedte, .TabIndex = 14}};
  forms::Label AlgPersOpmTekst{*this, "AlgPersOpmTekst", {360, 3000, 7875, 255}};

  forms::Label RelNrLabel{*this, "RelNrLabel", {1800, 3420, 735, 255}, "Rel Nr"};
  forms::Label VaderLabel{*this, "VaderLabel", {360, 3720, 1335, 255}, "Vader"};
  forms::TextBox RelNrOuders{*this, "RelNrOuders", {1800, 3840, 735, 285}, {.MaxLength = 5, .TabIndex = 16}};
  forms::TextBox RecordNrPa{*this, "RecordNrPa", {2640, 3720, 735, 285}, {.MaxLength = 5, .TabIndex = 17}};
  forms::TextBox VoorNmPa{*this, "VoorNmPa", {3480, 3720, 2775, 285}, {.MaxLength = 30, .TabIndex = 18}};
  forms::TextBox AchterNmPa{*this, "AchterNmPa", {6360, 3720, 2775, 285}, {.MaxLength = 25, .TabIndex = 19}};
  forms::Label MoederLabel{*this, "MoederLabel", {360, 4080, 1335, 255}, "Moeder"};
  forms::TextBox RecordNrMa{*this, "RecordNrMa", {2640, 4080, 735, 285}, {.MaxLength = 5, .TabIndex = 21}};
  forms::TextBox VoorNmMa{*this, "VoorNmMa", {3480, 4080, 2775, 285}, {.MaxLength = 30, .TabIndex = 22}};
  forms::TextBox AchterNmMa{*this, "AchterNmMa", {6360, 4080, 2775, 285}, {.MaxLength = 25, .TabIndex = 23}};

  // The relations, display only.
  forms::ControlArray<forms::Label> LabelP{
      *this, "LabelP", 1, 5, [](int i) {
        return forms::Element{i, {360, 4560 + 240 * (i - 1), 1335, 255}, "Partner " + std::to_string(i)};
      }};
  forms::ControlArray<forms::Label> RelNrP{*this, "RelNrP", 1, 5, [](int i) {
                                             return forms::Element{i, {1800, 4560 + 240 * (i - 1), 735, 255}};
                                           }};
  forms::ControlArray<forms::Label> RecordNrP{*this, "RecordNrP", 1, 5, [](int i) {
                                                return forms::Element{i, {2640, 4560 + 240 * (i - 1), 735, 255}};
                                              }};
  forms::ControlArray<forms::Label> VoorNmP{*this, "VoorNmP", 1, 5, [](int i) {
                                              return forms::Element{i, {3480, 4560 + 240 * (i - 1), 2775, 255}};
                                            }};
  forms::ControlArray<forms::Label> AchterNmP{*this, "AchterNmP", 1, 5, [](int i) {
                                                return forms::Element{i, {6360, 4560 + 240 * (i - 1), 2775, 255}};
                                              }};

  forms::CommandButton BackButton{
      *this, "BackButton", {0, 5880, 1095, 375}, "&Terug", {.Cancel = true, .TabIndex = 24}};
  forms::CommandButton Opslaan{*this, "Opslaan", {1200, 5880, 1215, 375}, "&Opslaan", {.TabIndex = 72}};

  // The sex and the parents' relation as loaded; the save compares with them.
  std::string OudGeslacht;
  std::string OudeOuders;

  // Shows or hides the controls that a "T" qualifier gives over to the
  // upper bound of the range.
  void ToonTussen();
  // The leave checks of the sex box (its letter) and of the parents'
  // relation box (a readable normal relation record, or empty), which the
  // save runs again.
  bool GeslachtGeldig();
  bool OudersRelatieGeldig();
  // The first relation row shows a relation.
  bool HeeftRelatie() const;

 protected:
  void Form_Load() override;
  void Form_Unload(int16_t& Cancel) override;

 private:
  friend class PersoonOpslaan;

  void Geslacht_LostFocus();
  void RelNrOuders_Verlaten();
  void BegrLabel_Click();
  void Opslaan_Click();
  void BackButton_Click();
  // Ends a failed loading: nothing may be saved from a window that shows
  // no person.
  void LadenMislukt();
  void Sluit();

  VeldRegels regels_{[this] { BackButton_Click(); }};
  // Closed by a save or a failed loading, which set PersNr themselves;
  // any other closing (the close box included) counts as Terug.
  bool afgehandeld_ = false;
};
