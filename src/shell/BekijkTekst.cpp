/*
 * Runs the whole viewing from Form_Activate: the open dialog, then the viewer, then the unload, in
 * that order.
 */
#include "shell/BekijkTekst.h"

#include "platform/files/FileSystem.h"
#include "viewer/ToonBestand.h"

BekijkTekst::BekijkTekst() : Form("BekijkTekst") { BackButton.Click = Bind(&BekijkTekst::BackButton_Click); }

void BekijkTekst::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Tekstbestand Bekijken");
}

void BekijkTekst::Form_Activate() {
  VraagFile.Filter = "Alle Bestanden (*.*)|*.*|Tekstbestanden (*.txt)|*.txt|GEDCOM-bestanden (*.GED)|*.GED";
  VraagFile.FilterIndex = 2;
  VraagFile.ShowOpen();
  // Puts the working directory back to the program directory before the empty-name test, so this
  // holds on both ways out.
  files::ChDir(files::ProgramDir());
  if (VraagFile.FileName.empty()) return forms::Unload(*this);

  forms::SetMousePointer(forms::vbHourglass);
  ToonBestand(VraagFile.FileName, VraagFile.FileName);
  forms::SetMousePointer(forms::vbDefault);
  forms::Unload(*this);
}

void BekijkTekst::BackButton_Click() { forms::Unload(*this); }
