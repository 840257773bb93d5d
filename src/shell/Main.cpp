#include "shell/Main.h"

#include "base/Hoofdmodule.h"
#include "browse/KoppelVensters.h"
#include "platform/files/FileSystem.h"
#include "platform/forms/Forms.h"
#include "platform/runtime/Number.h"
#include "settings/IniClass.h"
#include "shell/BestandenSet.h"
#include "shell/MenuWindow.h"

void LaadGezNamen() {
  IniClass ini;
  for (int16_t i = 1; i <= 20; ++i) HM().GezNamen[i] = ini.IniWaarde("Namenfile", "Gez" + rt::CStr(i));
}

void Main() {
  KoppelVensters();
  // The settings file is found by its bare name in the program directory.
  files::ChDir(files::ProgramDir());

  Hoofdmodule& hm = HM();
  hm.BufPersNr = -1;
  hm.BufRelNr = -1;
  hm.PersNr = -1;
  hm.RelNr = -1;
  hm.OpmKop.clear();
  hm.OpmVeldWaarde.clear();
  hm.OpmRegelStart = 0;
  hm.WijzigOpmRecord = 0;
  hm.WijzigOpmCode = 0;
  hm.WijzigOpmVeld = 0;
  hm.WijzigOpmRegel = 0;
  hm.BestaandPers = 0;
  hm.ActieveSetNaam = kGeenSetAanwezig;

  IniClass ini;
  ini.IniLees();
  // An existing temporary directory is the usual case; a report that
  // cannot write there reports it itself.
  files::MkDir(ini.TempDir());
  LaadGezNamen();

  hm.RegelBreedte = hm.Tekstbr;
  hm.UitvoerKolom = 0;
  hm.VorigeInspr = 0;
  hm.RestTekst.clear();
  hm.NaRegelbreuk = false;
  hm.HtmlRegels = false;

  forms::get<MenuWindow>().Show();
}
