#include "settings/dialogs/IniSysteem.h"

#include "platform/files/FileSystem.h"
#include "settings/dialogs/IniKeuzeLijst.h"

// The title bar shows no text.
IniSysteem::IniSysteem() : IniDialoog("IniSysteem", "    ", 0) {}

void IniSysteem::VulVelden() {
  ProgDirTekst.SetText(ini.ProgDir());
  ToonInstelling(DataDirTekst, "Systeem", "Data");
  TempDirTekst.SetText(ini.TempDir());
  ToonInstelling(TRXDirTekst, "TRX", "Data");
  ToonInstelling(MV77EditorTekst, "Systeem", "Editor");
  ToonKeuze(OpslaanParamsBox, kJaNee, ini.IniWaarde("Systeem", "OpslaanVelden"));
}

// The directories are stored as typed, without checks; the editor is only
// shown.
void IniSysteem::ZetInstellingen() {
  ZetInstelling("Systeem", "Prog", ProgDirTekst);
  ZetInstelling("Systeem", "Data", DataDirTekst);
  ZetInstelling("Systeem", "Tempdir", TempDirTekst);
  ZetInstelling("TRX", "Data", TRXDirTekst);
  ini.IniZet("Systeem", "OpslaanVelden", GekozenWaarde(OpslaanParamsBox, kJaNee));
}

// The reports write into the temporary directory, so it is made at once; one
// that exists already, or cannot be made, is left to the first report.
void IniSysteem::NaSchrijven() { files::MkDir(ini.TempDir()); }
