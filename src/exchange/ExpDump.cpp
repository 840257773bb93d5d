/*
 * Drives one dump run. OKButton_Click checks the name and that the output is allowed. It opens the
 * staged dump and the log and writes the start line. It then runs Schrijf inside forms::Attempt
 * with read-error messages limited, and closes the dump. A fault hands over to BreekExpAf. An
 * unreadable count drops the staged file and empties doelen, so nothing replaces the target.
 * Otherwise RondExpAf gets the closing lines and the total. Only on success does the window show
 * the log and unload itself.
 */
#include "exchange/ExpDump.h"

#include "exchange/ExpAfronding.h"
#include "exchange/ExpBestand.h"
#include "exchange/ExpLog.h"
#include "exchange/ExpRegelbreuk.h"
#include "exchange/ExpVerslag.h"
#include "platform/files/FileSystem.h"
#include "platform/files/StagedFiles.h"
#include "platform/forms/Guard.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/LeesfoutMelding.h"
#include "settings/IniClass.h"
#include "settings/UitvoerPlaatsing.h"
#include "settings/Uitvoerbestand.h"

ExpDump::ExpDump(const ExpDumpSoort& soort) : Form(soort.venster), soort_(soort) {
  BrowseButton.Click = Bind(&ExpDump::BrowseButton_Click);
  OKButton.Click = Bind(&ExpDump::OKButton_Click);
  BackButton.Click = Bind(&ExpDump::BackButton_Click);
}

void ExpDump::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption(soort_.titel);
  Teller.SetText("");
  IniClass ini;
  Bestandsnaam.SetText(ini.TekstDir() + "/" + ini.ActieveSet() + soort_.einde);
}

// A file without data records, also one without a whole administration
// record, is told as empty; a count that could not be read has had its read
// error shown and is not.
void ExpDump::Form_Activate() {
  const int16_t laatste = AantalRecords();
  // Dumping starts at record 2, so a last number of 0 or 1 means there is nothing to write and the
  // window closes; only a file read as empty gets the message.
  if (laatste >= 2) return;
  if (records::InhoudVan(laatste, soort_.bestand) == records::Inhoud::Leeg)
    forms::MsgBox(soort_.leegMelding, forms::vbExclamation);
  BackButton_Click();
}

void ExpDump::BrowseButton_Click() {
  VraagFile.Filter = "Export-bestanden (*.TXT)|*.TXT|Alle Bestanden (*.*)|*.*|Tekstbestanden (*.txt)|*.txt";
  VraagFile.FilterIndex = 1;
  VraagFile.InitDir = IniClass().TekstDir();
  VraagFile.ShowOpen();
  files::ChDir(files::ProgramDir());
  if (VraagFile.FileName.empty()) return;
  OKButton.SetEnabled(true);
  Bestandsnaam.SetText(VraagFile.FileName);
  Bestandsnaam.SetFocus();
}

void ExpDump::OKButton_Click() {
  const std::string naam = Bestandsnaam.Text();
  if (rt::Trim(naam).empty()) {
    forms::MsgBox("Geen bestandsnaam opgegeven", forms::vbExclamation);
    return;
  }
  const std::string logPad = IniClass().TekstDir() + "/UITDRAAI.LOG";
  if (!UitvoerToegestaan(naam, {logPad})) return;

  Teller.SetText("0");
  Teller.SetFocus();
  forms::SetMousePointer(forms::vbHourglass);

  ExpBestand dump;
  ExpVerslag log;
  long geschreven = 0;
  std::string onvolledig;
  std::string afgebroken;
  // The conditions stop at the first failure: the log is not opened when the dump cannot be, and
  // nothing is written without the start line.
  if (dump.OpenVoor(naam) && log.Open(logPad) && log.Regel(ExpStartRegel())) {
    // The limit on read-error messages holds only while the records are being written.
    const records::BeperkLeesfoutMeldingen beperkt(records::kEersteLeesfouten);
    // Attempt answers the cause of a fault that broke off the lambda, or empty text when it ran to
    // the end.
    afgebroken = forms::Attempt([&] { onvolledig = Schrijf(dump, log, geschreven); });
  }
  dump.Sluit();
  std::vector<std::string> doelen{naam};
  if (!afgebroken.empty()) return BreekExpAf(doelen, log, logPad, afgebroken);
  // Without a count nothing was read: an empty dump must not take the place
  // of the file of that name.
  std::string nietVerwijderd;
  if (!onvolledig.empty()) {
    nietVerwijderd = NietVerwijderd(files::RemoveStaged(doelen));
    // With doelen empty, RondExpAf has nothing to place or remove, and the run is reported through
    // onvolledig.
    doelen.clear();
  }
  const std::string totaal = "Totaal " + rt::CStr(geschreven) + soort_.totaal;
  // A dump with a failed write is handed over as the failed output; otherwise there is none.
  const bool voltooid = RondExpAf({doelen, dump.Goed() ? nullptr : &dump, log, logPad, onvolledig,
                                   [&] {
                                     // The column layout is only logged when at least one record
                                     // line was written; the total always is.
                                     if (geschreven > 0) {
                                       log.Regel("De structuur van het exportbestand (" + naam + ") is:");
                                       for (const char* kolom : soort_.kolommen) log.Regel(kolom);
                                       log.Regel("");
                                     }
                                     log.Regel(totaal);
                                   },
                                   [&] { return totaal; }, nietVerwijderd});
  if (!voltooid) return;
  OKButton.SetEnabled(false);
  ToonExpLog(logPad);
  forms::Unload(*this);
}

// A break inside a text, as a remark may hold, would end the record's line
// there: it becomes a blank.
std::string ExpDump::Kolom(size_t, const std::string& waarde) const { return rt::LTrim(OpEenRegel(waarde)); }

std::string ExpDump::Schrijf(ExpBestand& dump, ExpVerslag& log, long& geschreven) {
  const int16_t laatste = AantalRecords();
  std::vector<std::string> kolommen;
  // The check r > 0 ends the loop if r wraps past 32767 when the last record number is 32767.
  for (int16_t r = 2; r <= laatste && r > 0; ++r) {
    kolommen.clear();
    if (!Kolommen(r, kolommen)) {
      // Dumps that number unreadable records write that number line first, and a failed write
      // stops the dump.
      if (soort_.nummerBijLeesfout && !dump.Regel(rt::CStr(r) + "\t")) break;
      log.NietGelezen(soort_.leesfout, r);
      // A log that can no longer be written stops the dump as well.
      if (!log.Goed()) break;
      continue;
    }
    std::string regel = rt::CStr(r) + "\t";
    // Record 7 with columns A and B gives the line "7\tA\tB\t", with every column ended by a TAB.
    for (size_t i = 0; i < kolommen.size(); ++i) regel += Kolom(i, kolommen[i]) + "\t";
    if (!dump.Regel(regel)) break;
    ++geschreven;
    Teller.SetText(rt::CStr(geschreven));
    Teller.Refresh();
  }
  // A count of 0 is taken as unreadable, because a readable file always reaches record 2 or stops
  // before the loop.
  return laatste == 0 ? "het aantal records kon niet worden gelezen" : "";
}

void ExpDump::BackButton_Click() { forms::Unload(*this); }
