#pragma once
// What the GEDCOM and the ASCII export windows share: the export selection
// with its counters and buttons, the list of the selected records, the
// progress counters, and the run from the checks of the file names to the
// log in the viewer. A window adds its file names and writes the records.
#include <memory>
#include <string>
#include <vector>

#include "exchange/ExpBestand.h"
#include "exchange/ExpVerslag.h"
#include "platform/forms/Forms.h"

class ExpVenster : public forms::Form {
 public:
  ExpVenster(const char* naam, const char* titel);

 private:
  const char* titel_;

 public:
  forms::Label SelectieLabel{*this, "SelectieLabel", {240, 240, 2415, 255}, "Geselecteerde gegevens:"};
  forms::ControlArray<forms::Label> PersonenLabel{*this,
                                                  "PersonenLabel",
                                                  {{0, {240, 600, 2055, 255}, "Aantal Personen"},
                                                   {1,
                                                    {240, 4560, 3015, 255},
                                                    "Aantal Personen ge\xEB"
                                                    "xporteerd"}}};
  forms::TextBox AantalPersonen{*this, "AantalPersonen", {2400, 570, 855, 285}, {.Locked = true, .TabStop = false}};
  forms::ControlArray<forms::Label> RelatiesLabel{*this,
                                                  "RelatiesLabel",
                                                  {{0, {240, 960, 2055, 255}, "Aantal Relaties"},
                                                   {1,
                                                    {240, 4920, 3015, 255},
                                                    "Aantal Relaties ge\xEB"
                                                    "xporteerd"}}};
  forms::TextBox AantalRelaties{*this, "AantalRelaties", {2400, 930, 855, 285}, {.Locked = true, .TabStop = false}};
  forms::ControlArray<forms::Label> BronnenLabel{*this,
                                                 "BronnenLabel",
                                                 {{0, {240, 1320, 2055, 255}, "Aantal Bronnen", {.Enabled = false}},
                                                  {1,
                                                   {240, 5280, 3015, 255},
                                                   "Aantal Bronnen ge\xEB"
                                                   "xporteerd",
                                                   {.Enabled = false}}}};
  forms::TextBox AantalBronnen{
      *this, "AantalBronnen", {2400, 1290, 855, 285}, {.Enabled = false, .Locked = true, .TabStop = false}};
  forms::CommandButton KiesPersButton{*this, "KiesPersButton", {3480, 540, 1815, 375}, "Kies &Personen"};
  forms::CommandButton KiesRelButton{*this, "KiesRelButton", {3480, 900, 1815, 375}, "Kies &Relaties"};
  forms::CommandButton KiesBronButton{
      *this, "KiesBronButton", {3480, 1260, 1815, 375}, "Kies &Bronnen", {.Enabled = false}};
  forms::CommandButton KiesAllesButton{*this, "KiesAllesButton", {3480, 1620, 1815, 375}, "Kies &Alles"};
  forms::CommandButton ToonLijstButton{
      *this, "ToonLijstButton", {5520, 540, 3735, 375}, "&Toon lijst met geselecteerde records"};
  forms::Label KiesLabel{*this, "KiesLabel", {5520, 1080, 3735, 255}, "Exporteer een genealogisch geheel:"};
  forms::CommandButton KiesKwstButton{
      *this, "KiesKwstButton", {5520, 1380, 1815, 375}, "Kies &Kwartierstaat", {.Enabled = false}};
  forms::CommandButton KiesGenButton{
      *this, "KiesGenButton", {7440, 1380, 1815, 375}, "Kies &Genealogie", {.Enabled = false}};
  forms::TextBox PersonenGedaan{*this, "PersonenGedaan", {3360, 4530, 855, 285}, {.Locked = true, .TabStop = false}};
  forms::TextBox RelatiesGedaan{*this, "RelatiesGedaan", {3360, 4890, 855, 285}, {.Locked = true, .TabStop = false}};
  forms::TextBox BronnenGedaan{
      *this, "BronnenGedaan", {3360, 5250, 855, 285}, {.Enabled = false, .Locked = true, .TabStop = false}};
  forms::CommandButton BackButton{*this, "BackButton", {0, 5880, 1095, 375}, "&Terug", {.Cancel = true}};
  forms::FileDialog VraagFile;

 protected:
  // Places the window, empties the export selection and the counters.
  void Form_Load() override;

  // The run: every name given and allowed (not a file of the program, not
  // the log, not another output of the run), the counters reset, the output
  // files created in order beside their names, then the log with its first
  // line; Schrijf writes the records; the outputs take their names together;
  // the log's closing lines; "Exporteren voltooid" and the log in the
  // viewer, after which the window closes. A failure (a write that failed,
  // or a fault while the records are written) is reported, the files named
  // are left as they were, the log is shown as far as written, and the
  // window stays. Records that could not be read are missing from a run
  // that ends, which says how many instead of "Exporteren voltooid"; the
  // window stays.
  void Exporteer(const std::vector<std::string>& namen, const std::string& logPad, forms::CommandButton& start);

  using Uitvoer = std::vector<std::unique_ptr<ExpBestand>>;
  // Writes the selected records to the output files (in the order of the
  // names); stops early when a write has failed.
  virtual void Schrijf(Uitvoer& uit, ExpVerslag& log) = 0;
  // What the log says before its totals.
  virtual void SchrijfLogNotities(ExpBestand& /*log*/) {}

  // The progress counters: k records done, as the export counts them.
  void PersonenKlaar(int k);
  void RelatiesKlaar(int k);

 private:
  void KiesPersButton_Click();
  void KiesRelButton_Click();
  void KiesAllesButton_Click();
  void ToonLijstButton_Click();
  void BackButton_Click();
  void toonAantallen();
};

// Whether every file of a run still writes.
bool AllesGoed(const std::vector<std::unique_ptr<ExpBestand>>& uit, const ExpBestand& log);
