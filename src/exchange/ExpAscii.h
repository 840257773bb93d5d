/*
 * Declares the window's controls as index-generated rows of name box and browse button, plus the
 * start button. Form_Load and Schrijf are the points where the base class's export flow calls into
 * this window.
 */
#pragma once
// The ASCII export: the selected persons and relations as fixed-width lines
// in a person, a relation and a remark file, with the log EXPORT.LOG.
#include "exchange/ExpVenster.h"

class ExpAscii : public ExpVenster {
 public:
  ExpAscii();

  forms::ControlArray<forms::Label> LabelBestandsnaam{*this,
                                                      "LabelBestandsnaam",
                                                      {{0, {240, 2160, 3615, 255}, "Bestandsnaam voor ASCII bestanden"},
                                                       {1, {240, 2580, 1575, 255}, "Persoonsbestand"},
                                                       {2, {240, 3000, 1575, 255}, "Relatiebestand"},
                                                       {3, {240, 3420, 1575, 255}, "Opmerkingenbestand"}}};
  // Rows 0 to 2 sit 420 twips apart: row 2 starts at 2550 + 840 = 3390, level with label 3 at
  // 3420.
  forms::ControlArray<forms::TextBox> Bestandsnaam{*this, "Bestandsnaam", 0, 2, [](int i) {
                                                     return forms::Element{i, {1920, 2550 + 420 * i, 6015, 315}, ""};
                                                   }};
  // The clicked button's index reaches BrowseButton_Click, which fills the name box of the same
  // row.
  forms::ControlArray<forms::CommandButton> BrowseButton{
      *this, "BrowseButton", 0, 2, [](int i) {
        return forms::Element{i, {8040, 2520 + 420 * i, 1095, 375}, "&Browse"};
      }};
  forms::CommandButton StartExportButton{*this, "StartExportButton", {1200, 5880, 1455, 375}, "&Start Export"};

 protected:
  void Form_Load() override;
  void Schrijf(Uitvoer& uit, ExpVerslag& log) override;

 private:
  void BrowseButton_Click(int Index);
  void StartExportButton_Click();
};
