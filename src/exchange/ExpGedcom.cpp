/*
 * Runs the GEDCOM export window. Form_Load proposes a file named after the active set in the text
 * directory, and Form_Activate closes the window when the person file has nothing past its first
 * record. The start button passes the chosen name and the log path GEDCOM.LOG to Exporteer.
 * Schrijf writes the header, then every selected person, then every selected relation, then the
 * trailer, in that order. SchrijfLogNotities adds fixed warnings about the character set and
 * non-standard tags.
 */
#include "exchange/ExpGedcom.h"

#include "exchange/ExpSelectie.h"
#include "exchange/GedcomFam.h"
#include "exchange/GedcomUitvoer.h"
#include "platform/files/FileSystem.h"
#include "records/PersoonMV77.h"
#include "records/RecordInhoud.h"
#include "settings/IniClass.h"

ExpGedcom::ExpGedcom() : ExpVenster("ExpGedcom", "Exporteer in GEDCOM formaat") {
  BrowseButton.Click = Bind(&ExpGedcom::BrowseButton_Click);
  OKButton.Click = Bind(&ExpGedcom::OKButton_Click);
}

void ExpGedcom::Form_Load() {
  ExpVenster::Form_Load();
  IniClass ini;
  Bestandsnaam.SetText(ini.TekstDir() + "/" + ini.ActieveSet() + ".GED");
}

// A count that could not be read has had its read error shown; the file is
// not said to be empty then.
void ExpGedcom::Form_Activate() {
  const int16_t laatste = PersoonMV77().AantalRecords();
  // A count of 2 or more means there is at least one record past the first, so the window stays
  // open.
  if (laatste >= 2) return;
  // The window unloads for every count below 2, but the empty-file message shows only when
  // InhoudVan judges the file empty.
  if (records::InhoudVan(laatste, records::Bestand::Personen) == records::Inhoud::Leeg) {
    forms::MsgBox("Export uit een leeg bestand is niet mogelijk", forms::vbExclamation);
  }
  forms::Unload(*this);
}

void ExpGedcom::BrowseButton_Click() {
  VraagFile.Filter = "GEDCOM-bestanden (*.GED)|*.GED|Alle Bestanden (*.*)|*.*|Tekstbestanden (*.txt)|*.txt";
  VraagFile.FilterIndex = 1;
  VraagFile.InitDir = IniClass().TekstDir();
  VraagFile.ShowOpen();
  // After the dialog, the working directory is set back to the program directory, whatever folder
  // was browsed.
  files::ChDir(files::ProgramDir());
  // A cancelled dialog leaves FileName empty, so the earlier name and button state stay.
  if (VraagFile.FileName.empty()) return;
  OKButton.SetEnabled(true);
  Bestandsnaam.SetText(VraagFile.FileName);
}

void ExpGedcom::OKButton_Click() { Exporteer({Bestandsnaam.Text()}, IniClass().TekstDir() + "/GEDCOM.LOG", OKButton); }

void ExpGedcom::Schrijf(Uitvoer& uit, ExpVerslag& log) {
  ExpBestand& ged = *uit[0];
  SchrijfGedcomKop(ged, log, Bestandsnaam.Text());
  // The counters, and the totals of the log, count the records written: a
  // selected continuation record is part of another and writes none.
  const Selectielijst& personen = GeselecteerdePersonen();
  // A selection list ends at its first entry below 1, so the loop stops there instead of running
  // to a fixed size.
  for (int k = 0, geschreven = 0; personen[k] >= 1; ++k) {
    if (SchrijfGedcomPersoon(personen[k], ged, log)) ++geschreven;
    // When a write fails, the export stops here without writing the trailer or the log's closing
    // lines.
    if (!AllesGoed(uit, log)) return;
    PersonenKlaar(geschreven);
  }
  const Selectielijst& relaties = GeselecteerdeRelaties();
  for (int k = 0, geschreven = 0; relaties[k] >= 1; ++k) {
    if (SchrijfGedcomFamilie(relaties[k], ged, log)) ++geschreven;
    if (!AllesGoed(uit, log)) return;
    RelatiesKlaar(geschreven);
  }
  SchrijfGedcomTrailer(ged);
  log.SchrijfAchteraf();
}

void ExpGedcom::SchrijfLogNotities(ExpBestand& log) {
  for (const char* regel :
       {"LET OP: Het GEDCOM-bestand is volgens de GEDCOM 5.5-standaard",
        "        uitgevoerd in de zogenaamd ANSEL-tekenset.",
        "        Hiermee worden accentletters universeel uitgewisseld.",
        "        Morivant/Q77 voor DOS gebruikt ANSI (= DOS-codepage 437)",
        "        wat geen garantie is voor correcte uitwisseling van", "        accentletters !!",
        "LET OP: RELI is volgens standaard GEDCOM geen sub-tag van BAPM",
        "        Morivant/Q77 voor DOS gebruikt RELI wel als sub-tag !!",
        "        Hier is de tag zowel als sub-tag van BAPM als", "        zelfstandige tag uitgevoerd.",
        "LET OP: LMAR is gebruikt als GEDCOM-tag voor Soort Huwelijk",
        "        Dit is GEEN standaard GEDCOM-tag, maar een tag", "        van Morivant/Q77 voor DOS !!"}) {
    log.Regel(regel);
  }
}
