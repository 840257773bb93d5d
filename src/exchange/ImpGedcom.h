/*
 * Declares the import dialog as a form whose controls are members, each built with the form, its
 * name, a rectangle of left, top, width and height, and a caption or options. The dialog also
 * serves as the import's progress receiver: the import calls its overrides, and they fill the
 * read-only counters and name labels and move the pass markers. The click handlers and Form_Load
 * are the only entry points from the window itself.
 */
#pragma once
// The dialog that imports a GEDCOM file into the open data set: the user
// picks the file and starts the import, which shows its line, its counters
// and the pass it is in, and ends with its log in the text viewer.
#include <cstdint>
#include <string>

#include "exchange/GedcomVoortgang.h"
#include "platform/forms/Forms.h"

// The inheritance from GedcomVoortgang is private, so only the dialog's own code, as in
// OKButton_Click, can pass it to the import as a GedcomVoortgang.
class ImpGedcom : public forms::Form, private gedcom::GedcomVoortgang {
 public:
  ImpGedcom();

  forms::Label LabelBestandsnaam{*this, "LabelBestandsnaam", {240, 240, 2415, 255}, "GEDCOM bestand"};
  forms::CommandButton BrowseButton{*this, "BrowseButton", {240, 600, 1215, 375}, "&Browse"};
  forms::TextBox Bestandsnaam{*this, "Bestandsnaam", {1560, 630, 7455, 315}, "<== Kies het GEDCOM-bestand"};
  forms::Label RegelnrLabel{*this, "RegelnrLabel", {240, 1440, 1935, 255}, "Regelnummer"};
  // These boxes are locked and skipped by Tab because only the progress overrides write into them.
  forms::TextBox RegelNr{*this, "RegelNr", {2280, 1410, 1215, 315}, {.Locked = true, .TabStop = false}};
  forms::Label PersonenLabel{*this, "PersonenLabel", {240, 1860, 1935, 255}, "Aantal Personen"};
  forms::TextBox AantalPersonen{*this, "AantalPersonen", {2280, 1830, 1215, 315}, {.Locked = true, .TabStop = false}};
  forms::Label RelatiesLabel{*this, "RelatiesLabel", {240, 2280, 1935, 255}, "Aantal Relaties"};
  forms::TextBox AantalRelaties{*this, "AantalRelaties", {2280, 2250, 1215, 315}, {.Locked = true, .TabStop = false}};
  forms::Label BronnenLabel{*this, "BronnenLabel", {240, 2700, 1935, 255}, "Aantal Bronnen"};
  forms::TextBox AantalBronnen{*this, "AantalBronnen", {2280, 2670, 1215, 315}, {.Locked = true, .TabStop = false}};
  // VoorNm, AchterNm and BronNm have no caption until Naam and Bron fill them during a run.
  forms::Label VoorNm{*this, "VoorNm", {3720, 1860, 5295, 255}};
  forms::Label AchterNm{*this, "AchterNm", {3720, 2280, 5295, 255}};
  forms::Label BronNm{*this, "BronNm", {3720, 2700, 5295, 255}};
  // In each pass array, index 0 is the "Bezig met ... ==>" marker and index 1 is the pass's name;
  // only index 0 is ever hidden or shown.
  forms::ControlArray<forms::Label> Pass1Label{
      *this,
      "Pass1Label",
      {{0, {240, 3480, 1935, 255}, "Bezig met ... ==>"}, {1, {2280, 3480, 2535, 255}, "Eerste analyse"}}};
  // PassKlaar ticks this box when pass 1 ends; the user does not tick it, and Tab skips it.
  forms::CheckBox Pass1box{*this, "Pass1box", {4920, 3450, 255, 255}, {.TabStop = false}};
  forms::ControlArray<forms::Label> Pass2Label{
      *this,
      "Pass2Label",
      {{0, {240, 3900, 1935, 255}, "Bezig met ... ==>"}, {1, {2280, 3900, 2535, 255}, "Records schrijven"}}};
  forms::CheckBox Pass2box{*this, "Pass2box", {4920, 3870, 255, 255}, {.TabStop = false}};
  forms::ControlArray<forms::Label> Pass3Label{
      *this,
      "Pass3Label",
      {{0, {240, 4320, 1935, 255}, "Bezig met ... ==>"}, {1, {2280, 4320, 2535, 255}, "Opmerkingen verwerken"}}};
  forms::CheckBox Pass3box{*this, "Pass3box", {4920, 4290, 255, 255}, {.TabStop = false}};
  // Cancel = true makes Escape press Back, which unloads the dialog.
  forms::CommandButton BackButton{*this, "BackButton", {0, 5880, 1095, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton OKButton{*this, "OKButton", {1200, 5880, 1455, 375}, "&Start Import"};
  // Browse configures this file dialog anew before each ShowOpen.
  forms::FileDialog VraagFile;

 protected:
  void Form_Load() override;

 private:
  void BackButton_Click();
  void BrowseButton_Click();
  void OKButton_Click();

  // What the import shows while it runs.
  void Regel(int32_t nr) override;
  void Personen(int16_t aantal) override;
  void Relaties(int16_t aantal) override;
  void Bronnen(int16_t aantal) override;
  void Naam(const std::string& voornaam, const std::string& achternaam) override;
  void Bron(const std::string& naam) override;
  void PassKlaar(int pass) override;

  // Opens the import's log file in the text viewer under a fixed title.
  void ToonLog(const std::string& pad);
};
