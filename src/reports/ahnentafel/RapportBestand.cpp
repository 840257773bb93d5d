#include "reports/ahnentafel/RapportBestand.h"

#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/MsgBox.h"
#include "records/RecordBestand.h"
#include "settings/Uitvoerbestand.h"
#include "text/TekstSchrijver.h"

bool RapportBestand::Open(const std::string& pad) {
  Hoofdmodule& hm = HM();
  // The temporary directory is a setting: a report never replaces one of
  // the program's own files (the check has said why).
  if (!UitvoerToegestaan(pad)) {
    hm.PersNr = -1;
    return false;
  }
  nummer_ = files::FreeFile();
  if (nummer_ == 0 || files::OpenOutput(nummer_, pad).failed()) {
    forms::MsgBox("Kan tijdelijk bestand " + pad + " niet openen", forms::vbCritical);
    hm.PersNr = -1;
    return false;
  }
  open_ = true;
  bewaard_ = {hm.UitvoerNr, hm.UitvoerKolom, hm.RegelBreedte, hm.HangInspr, hm.VorigeInspr, hm.RestTekst};
  hm.UitvoerNr = static_cast<int16_t>(nummer_);
  hm.UitvoerKolom = 0;
  hm.RestTekst.clear();
  NeemSchrijfFout();
  return true;
}

files::Error RapportBestand::SluitEnZetTerug() {
  open_ = false;
  files::Error fout = NeemSchrijfFout();
  files::Error sluiten = files::Close(nummer_);
  Hoofdmodule& hm = HM();
  hm.UitvoerNr = bewaard_.nr;
  hm.UitvoerKolom = bewaard_.kolom;
  hm.RegelBreedte = bewaard_.breedte;
  hm.HangInspr = bewaard_.inspr;
  hm.VorigeInspr = bewaard_.vorige;
  hm.RestTekst = bewaard_.rest;
  return fout.failed() ? fout : sluiten;
}

bool RapportBestand::Sluit() {
  if (!open_) return true;
  const files::Error fout = SluitEnZetTerug();
  if (fout.ok()) return true;
  forms::MsgBox(records::MetFout("Fout bij het schrijven van de tekst.", fout), forms::vbCritical);
  HM().PersNr = -1;
  return false;
}

// Left without Sluit (the report ended early): an error no longer matters.
RapportBestand::~RapportBestand() {
  if (open_) SluitEnZetTerug();
}
