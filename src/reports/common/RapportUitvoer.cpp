#include "reports/common/RapportUitvoer.h"

#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/MsgBox.h"
#include "records/RecordBestand.h"
#include "settings/Uitvoerbestand.h"
#include "text/TekstSchrijver.h"

RapportUitvoer::RapportUitvoer(const std::string& pad) {
  Hoofdmodule& hm = HM();
  // The temporary directory is a setting: the report never replaces one of
  // the program's own files (the check has said why).
  if (!UitvoerToegestaan(pad)) {
    hm.PersNr = -1;
    return;
  }
  // Lines still held for an earlier report go to its file, not to this one
  // when it gets the same number.
  VerstuurTekst();
  const int nummer = files::FreeFile();
  if (nummer == 0 || files::OpenOutput(nummer, pad).failed()) {
    forms::MsgBox("Kan tijdelijk bestand " + pad + " niet openen", forms::vbCritical);
    hm.PersNr = -1;
    return;
  }
  nummer_ = nummer;
  bewaard_ = {hm.UitvoerNr, hm.UitvoerKolom, hm.RegelBreedte, hm.HangInspr, hm.VorigeInspr, hm.RestTekst};
  hm.UitvoerNr = static_cast<int16_t>(nummer);
  hm.UitvoerKolom = 0;
  hm.RestTekst.clear();
  NeemSchrijfFout();
}

RapportUitvoer::~RapportUitvoer() {
  if (nummer_ == 0) return;
  Sluit();
  Hoofdmodule& hm = HM();
  hm.UitvoerNr = bewaard_.nr;
  hm.UitvoerKolom = bewaard_.kolom;
  hm.RegelBreedte = bewaard_.breedte;
  hm.HangInspr = bewaard_.inspr;
  hm.VorigeInspr = bewaard_.vorige;
  hm.RestTekst = bewaard_.rest;
}

files::Error RapportUitvoer::Sluit() {
  if (gesloten_ || nummer_ == 0) return {};
  gesloten_ = true;
  files::Error fout = NeemSchrijfFout();
  files::Error sluiten = files::Close(nummer_);
  return fout.failed() ? fout : sluiten;
}

bool RapportUitvoer::SluitGoed() {
  if (const files::Error fout = Sluit(); fout.failed()) {
    forms::MsgBox(records::MetFout("Fout bij het schrijven van de tekst.", fout), forms::vbCritical);
    HM().PersNr = -1;
    return false;
  }
  return true;
}
