#include "shell/BekijkTekst.h"

#include "base/Hoofdmodule.h"
#include "platform/files/FileSystem.h"
#include "viewer/ToonTekst.h"

BekijkTekst::BekijkTekst() : Form("BekijkTekst") { BackButton.Click = Bind(&BekijkTekst::BackButton_Click); }

void BekijkTekst::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Tekstbestand Bekijken");
}

void BekijkTekst::Form_Activate() {
  VraagFile.Filter = "Alle Bestanden (*.*)|*.*|Tekstbestanden (*.txt)|*.txt|GEDCOM-bestanden (*.GED)|*.GED";
  VraagFile.FilterIndex = 2;
  VraagFile.ShowOpen();
  files::ChDir(files::ProgramDir());
  if (VraagFile.FileName.empty()) return forms::Unload(*this);

  forms::SetMousePointer(forms::vbHourglass);
  HM().TekstFile = VraagFile.FileName;
  ToonTekst& viewer = forms::get<ToonTekst>();
  viewer.SetCaption(HM().TekstFile);
  viewer.Show(forms::vbModal);
  forms::SetMousePointer(forms::vbDefault);
  forms::Unload(*this);
}

void BekijkTekst::BackButton_Click() { forms::Unload(*this); }
