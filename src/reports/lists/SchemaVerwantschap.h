/*
 * Declares the kinship form. Paired controls at index 0 and 1 serve the two persons: a
 * five-character number field, a picker button, and first-name and surname labels. A locked
 * counter shows how many persons were checked, beside the start and back buttons. The handlers are
 * private and wired in the constructor, and Naam builds each person's display name for the report.
 */
#pragma once
// "Schema Verwantschap": the shortest chain of parents, partners and
// children between two persons, listed and drawn as a chart.
#include <cstdint>

#include "platform/forms/Forms.h"

class SchemaVerwantschap : public forms::Form {
 public:
  SchemaVerwantschap();

  forms::Label LabelToelichting{
      *this, "LabelToelichting", {240, 240, 6000, 255}, "Bepaal de bloed-/aanverwantschap tussen:", {.TabIndex = 6}};
  forms::ControlArray<forms::Label> PersNrLabel{
      *this,
      "PersNrLabel",
      {{0, {240, 840, 1100, 255}, "Persoonsnr.", {.TabIndex = 7}}, {1, {240, 1740, 1100, 255}, "en", {.TabIndex = 8}}}};
  // MaxLength 5 matches the five characters PersNr_LostFocus keeps.
  forms::ControlArray<forms::TextBox> PersNr{*this,
                                             "PersNr",
                                             {{0, {1440, 810, 735, 285}, "", {.MaxLength = 5, .TabIndex = 0}},
                                              {1, {1440, 1710, 735, 285}, "", {.MaxLength = 5, .TabIndex = 1}}}};
  forms::ControlArray<forms::Label> VoorNm{
      *this,
      "VoorNm",
      {{0, {2340, 840, 3000, 255}, "", {.TabIndex = 9}}, {1, {2340, 1740, 3000, 255}, "", {.TabIndex = 11}}}};
  forms::ControlArray<forms::Label> AchterNm{
      *this,
      "AchterNm",
      {{0, {2340, 1140, 3000, 255}, "", {.TabIndex = 10}}, {1, {2340, 2040, 3000, 255}, "", {.TabIndex = 12}}}};
  forms::ControlArray<forms::CommandButton> ZoekButton{
      *this,
      "ZoekButton",
      {{0, {5520, 780, 1455, 375}, "&Zoek Persoon", {.TabIndex = 4}},
       {1, {5520, 1680, 1455, 375}, "&Zoek Persoon", {.TabIndex = 5}}}};
  forms::Label PersonenLabel{
      *this, "PersonenLabel", {240, 2700, 3000, 255}, "Aantal Personen gecontroleerd", {.TabIndex = 14}};
  // Locked against typing; the progress callback in OKButton_Click writes the count.
  forms::TextBox PersonenGedaan{*this, "PersonenGedaan", {3360, 2670, 900, 285}, {.Locked = true, .TabIndex = 13}};
  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 3}};
  // Tab index 2 takes focus from both number fields straight to Start, before Back and the picker
  // buttons.
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&Start", {.TabIndex = 2}};

 protected:
  void Form_Load() override;

 private:
  void PersNr_KeyDown(int Index, int16_t& KeyCode, int16_t Shift);
  void PersNr_LostFocus(int Index);
  void ZoekButton_Click(int Index);
  void OKButton_Click();
  void BackButton_Click();
  // Joins the trimmed first name and surname labels of person Index for SchrijfVerwantschap.
  std::string Naam(int Index);
};
