#pragma once
// The GEDCOM export: the selected persons and relations as a GEDCOM 5.5 file
// in ANSEL, with the log GEDCOM.LOG.
#include "exchange/ExpVenster.h"

class ExpGedcom : public ExpVenster {
 public:
  ExpGedcom();

  forms::Label LabelBestandsnaam{
      *this, "LabelBestandsnaam", {240, 2400, 3615, 255}, "Bestandsnaam voor GEDCOM bestand"};
  forms::TextBox Bestandsnaam{*this, "Bestandsnaam", {240, 2700, 7695, 315}};
  forms::CommandButton BrowseButton{*this, "BrowseButton", {8040, 2670, 1095, 375}, "&Browse"};
  forms::CommandButton OKButton{*this, "OKButton", {1200, 5880, 1455, 375}, "&Start Export"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Schrijf(Uitvoer& uit, ExpVerslag& log) override;
  void SchrijfLogNotities(ExpBestand& log) override;

 private:
  void BrowseButton_Click();
  void OKButton_Click();
};
