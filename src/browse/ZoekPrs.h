#pragma once
// The person picker "Zoek Persoon": the person file fifteen rows a page in
// record order, optionally narrowed by a name filter. A click on a row's
// number chooses that person. The cursor is PersNr: Load starts the page
// there, and every handler that moves it runs Load again.
#include <cstdint>

#include "platform/forms/Forms.h"

class PersoonMV77;

class ZoekPrs : public forms::Form {
 public:
  ZoekPrs();

  static constexpr int kRijen = 15;

  forms::Label PersNrLabel{*this, "PersNrLabel", {120, 300, 735, 255}, "Pers Nr"};
  forms::Label VoorNmLabel{*this, "VoorNmLabel", {1260, 300, 2655, 255}, "Voornaam"};
  forms::Label AchterNmLabel{*this, "AchterNmLabel", {4020, 300, 2115, 255}, "Achternaam"};
  forms::Label VaderLabel{*this, "VaderLabel", {7380, 300, 735, 255}, "Vader"};
  forms::Label MoederLabel{*this, "MoederLabel", {8160, 300, 735, 255}, "Moeder"};

  forms::CommandButton FilterButton{*this, "FilterButton", {120, 5160, 1455, 375}, "Start Filter", {.TabIndex = 0}};
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5640, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 1}};
  forms::CommandButton Vorige{*this, "Vorige", {1680, 5640, 1455, 375}, "Vorige", {.TabIndex = 2}};
  forms::CommandButton Volgende{*this, "Volgende", {3240, 5640, 1455, 375}, "Volgende", {.TabIndex = 3}};
  forms::CommandButton NaarNr{*this, "NaarNr", {4800, 5640, 1455, 375}, "Naar Nr", {.TabIndex = 4}};

  // One row a person, 300 twips apart; in the tab order row by row the
  // number, "i", father's and mother's buttons.
  forms::ControlArray<forms::CommandButton> RecordNrPrs{
      *this, "RecordNrPrs", 0, kRijen - 1, [](int i) {
        return forms::Element{i, {120, 600 + 300 * i, 735, 285}, "", {.TabIndex = 5 + 4 * i}};
      }};
  forms::ControlArray<forms::CommandButton> InfoPersoon{
      *this, "InfoPersoon", 0, kRijen - 1, [](int i) {
        return forms::Element{i, {900, 600 + 300 * i, 285, 285}, "i", {.TabIndex = 6 + 4 * i}};
      }};
  forms::ControlArray<forms::Label> VoorNmPrs{*this, "VoorNmPrs", 0, kRijen - 1, [](int i) {
                                                return forms::Element{i, {1260, 630 + 300 * i, 2655, 255}};
                                              }};
  forms::ControlArray<forms::Label> AchterNmPrs{*this, "AchterNmPrs", 0, kRijen - 1, [](int i) {
                                                  return forms::Element{i, {4020, 630 + 300 * i, 2115, 255}};
                                                }};
  forms::ControlArray<forms::Label> Periode{*this, "Periode", 0, kRijen - 1, [](int i) {
                                              return forms::Element{i, {6240, 630 + 300 * i, 1035, 255}};
                                            }};
  forms::ControlArray<forms::CommandButton> NaarPa{
      *this, "NaarPa", 0, kRijen - 1, [](int i) {
        return forms::Element{i, {7380, 600 + 300 * i, 735, 285}, "", {.TabIndex = 7 + 4 * i}};
      }};
  forms::ControlArray<forms::CommandButton> NaarMa{
      *this, "NaarMa", 0, kRijen - 1, [](int i) {
        return forms::Element{i, {8160, 600 + 300 * i, 735, 285}, "", {.TabIndex = 8 + 4 * i}};
      }};

 protected:
  void Form_Load() override;
  void Form_Unload(int16_t& Cancel) override;

 private:
  void RecordNrPrs_Click(int Index);
  void InfoPersoon_Click(int Index);
  void NaarPa_Click(int Index);
  void NaarMa_Click(int Index);
  void FilterButton_Click();
  void BackButton_Click();
  void Vorige_Click();
  void Volgende_Click();
  void NaarNr_Click();

  // Fill the page from start; false when a person could not be read.
  bool VulOngefilterd(int start, int laatste);
  bool VulGefilterd(int start, int laatste);
  void ToonRij(int rij, int nr, PersoonMV77& persoon);
  void LeegRij(int rij);
  // The record number on a row's number button.
  int16_t RijNr(int rij) const;
  void Sluit(int16_t PersNr);

  bool gesloten_ = false;  // closed by a choice or Terug, not by the close box
};
