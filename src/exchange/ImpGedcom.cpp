/*
 * Runs the import dialog. Browse fills in the file name and enables Start. Start clears the
 * counters and runs gedcom::ImporteerGedcom with the dialog itself as the progress receiver, then
 * turns the outcome into a message, the log view and, when the import finished, closing the
 * window. The overrides at the end are the progress calls the import makes while it runs; they
 * only write into the dialog's boxes and labels. PassKlaar ticks the box of the pass that ended
 * and moves the "Bezig met" marker on to the next pass.
 */
#include "exchange/ImpGedcom.h"

#include "settings/IniClass.h"
#include "exchange/GedcomImport.h"
#include "platform/files/FileSystem.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "viewer/ToonBestand.h"

ImpGedcom::ImpGedcom() : Form("ImpGedcom") {
  BackButton.Click = Bind(&ImpGedcom::BackButton_Click);
  BrowseButton.Click = Bind(&ImpGedcom::BrowseButton_Click);
  OKButton.Click = Bind(&ImpGedcom::OKButton_Click);
}

void ImpGedcom::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Importeer in GEDCOM formaat");
  // Start stays disabled until Browse has picked a file.
  OKButton.SetEnabled(false);
  // These markers are hidden until Start shows the first one; after that, PassKlaar moves it from
  // pass to pass.
  Pass1Label(0).SetVisible(false);
  Pass2Label(0).SetVisible(false);
  Pass3Label(0).SetVisible(false);
}

void ImpGedcom::BackButton_Click() { forms::Unload(*this); }

void ImpGedcom::BrowseButton_Click() {
  VraagFile.Filter = "GEDCOM-bestanden (*.GED)|*.GED|Alle Bestanden (*.*)|*.*|Tekstbestanden (*.txt)|*.txt";
  VraagFile.FilterIndex = 1;
  VraagFile.InitDir = IniClass().DataDir();
  VraagFile.FileName.clear();
  VraagFile.ShowOpen();
  // The working directory is set back to the program's directory after the file dialog, also when
  // the dialog was cancelled.
  files::ChDir(files::ProgramDir());
  // An empty name means the dialog was cancelled: Start and the name box keep what they had.
  if (VraagFile.FileName.empty()) return;
  OKButton.SetEnabled(true);
  Bestandsnaam.SetText(VraagFile.FileName);
}

void ImpGedcom::OKButton_Click() {
  // The name box can be typed in, so the check is on its text rather than on whether Browse was
  // used.
  if (rt::Trim(Bestandsnaam.Text()).empty()) {
    forms::MsgBox("Geen GEDCOM-bestand gekozen", forms::vbExclamation);
    return;
  }
  // This clears an earlier run's counters and names before the new run.
  for (forms::TextBox* vak : {&AantalPersonen, &AantalRelaties, &AantalBronnen, &RegelNr}) vak->SetText("");
  VoorNm.SetCaption("");
  AchterNm.SetCaption("");
  forms::SetMousePointer(forms::vbHourglass);
  OKButton.SetEnabled(false);
  Pass1Label(0).SetVisible(true);

  // The import runs to its end inside this call, and the progress overrides are called back from
  // within it.
  gedcom::GedcomUitkomst uitkomst = gedcom::ImporteerGedcom(Bestandsnaam.Text(), *this);
  forms::SetMousePointer(forms::vbDefault);
  switch (uitkomst.soort) {
    // The dialog stays open here with Start disabled; only a new Browse enables it again.
    case gedcom::GedcomUitkomst::Soort::Gestopt:
      // The record class has said what failed; this says what the set holds.
      forms::MsgBox(uitkomst.melding, uitkomst.stijl);
      return;
    case gedcom::GedcomUitkomst::Soort::Fout:
      if (uitkomst.logFout) {
        // What lies under the log's name is an earlier run's, which must
        // not pass for this one's.
        forms::MsgBox("Het logbestand " + uitkomst.logPad + " kan niet worden aangemaakt: " + uitkomst.fout.description,
                      forms::vbCritical);
        return;
      }
      // A missing file gets the short message; any other read error shows the error's description.
      if (uitkomst.fout.number == files::kFileNotFound) {
        forms::MsgBox("Bestand niet gevonden", forms::vbExclamation);
      } else {
        forms::MsgBox("Leesfout: " + uitkomst.fout.description, forms::vbCritical);
      }
      // The GEDCOM file could not be read: no path, and the viewer says it
      // has nothing to show.
      return ToonLog(uitkomst.logPad);
    // All three finishing outcomes show their message and the log, then close the dialog.
    case gedcom::GedcomUitkomst::Soort::Voltooid:
    case gedcom::GedcomUitkomst::Soort::Geweigerd:
    case gedcom::GedcomUitkomst::Soort::Onvolledig:
      forms::MsgBox(uitkomst.melding, uitkomst.stijl);
      OKButton.SetEnabled(false);
      ToonLog(uitkomst.logPad);
      forms::Unload(*this);
      return;
  }
}

void ImpGedcom::ToonLog(const std::string& pad) { ToonBestand(pad, "Importeren - Resultaat"); }

void ImpGedcom::Regel(int32_t nr) { RegelNr.SetText(rt::CStr(nr)); }

void ImpGedcom::Personen(int16_t aantal) { AantalPersonen.SetText(rt::CStr(aantal)); }

void ImpGedcom::Relaties(int16_t aantal) { AantalRelaties.SetText(rt::CStr(aantal)); }

void ImpGedcom::Bronnen(int16_t aantal) { AantalBronnen.SetText(rt::CStr(aantal)); }

void ImpGedcom::Naam(const std::string& voornaam, const std::string& achternaam) {
  VoorNm.SetCaption(voornaam);
  AchterNm.SetCaption(achternaam);
}

void ImpGedcom::Bron(const std::string& naam) { BronNm.SetCaption(naam); }

void ImpGedcom::PassKlaar(int pass) {
  forms::CheckBox* vakjes[] = {&Pass1box, &Pass2box, &Pass3box};
  forms::ControlArray<forms::Label>* markeringen[] = {&Pass1Label, &Pass2Label, &Pass3Label};
  // pass runs from 1 to 3. For example, PassKlaar(2) ticks Pass2box, hides Pass2Label(0) and shows
  // Pass3Label(0); after pass 3 no marker is shown.
  vakjes[pass - 1]->SetValue(1);
  (*markeringen[pass - 1])(0).SetVisible(false);
  if (pass < 3) (*markeringen[pass])(0).SetVisible(true);
}
