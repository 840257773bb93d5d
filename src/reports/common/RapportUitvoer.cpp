/*
 * Opens a report's numbered scratch file and swaps the text writer's state in HM for a fresh one,
 * keeping the old state to restore when the file closes. Sluit is reached through SluitGoed or the
 * destructor and restores only once, because it sets nummer_ to 0.
 */
#include "reports/common/RapportUitvoer.h"

#include <utility>

#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/MsgBox.h"
#include "records/RecordBestand.h"
#include "settings/IniClass.h"
#include "settings/Uitvoerbestand.h"
#include "text/TekstSchrijver.h"

namespace {

// A width no line reaches, so a list line is written whole and never broken.
constexpr int16_t kGeenAfbreking = 9999;

}  // namespace

std::string TijdelijkPad(const std::string& bestand) { return IniClass().TempDir() + "/" + bestand; }

RapportUitvoer::RapportUitvoer(std::string pad, Soort soort) : pad_(std::move(pad)), soort_(soort) {
  Hoofdmodule& hm = HM();
  // The temporary directory is a setting: the report never replaces one of
  // the program's own files (the check has said why).
  if (!UitvoerToegestaan(pad_)) {
    // A refused path leaves nummer_ at 0: Open() is false and Sluit restores nothing.
    hm.PersNr = -1;
    return;
  }
  // Lines still held for an earlier report go to its file, not to this one
  // when it gets the same number.
  VerstuurTekst();
  // FreeFile returns 0 when no file number is free.
  const int nummer = files::FreeFile();
  if (nummer == 0 || files::OpenFixedScratch(nummer, pad_).failed()) {
    forms::MsgBox("Kan tijdelijk bestand " + pad_ + " niet openen", forms::vbCritical);
    hm.PersNr = -1;
    return;
  }
  nummer_ = nummer;
  bewaard_ = {hm.UitvoerNr,   hm.UitvoerKolom, hm.RegelBreedte, hm.HangInspr,
              hm.VorigeInspr, hm.RestTekst,    hm.NaRegelbreuk, hm.HtmlRegels};
  hm.UitvoerNr = static_cast<int16_t>(nummer);
  hm.UitvoerKolom = 0;
  hm.RestTekst.clear();
  hm.NaRegelbreuk = false;
  hm.HtmlRegels = false;
  if (soort_ == Lijst) {
    hm.RegelBreedte = kGeenAfbreking;
    // For a list, closing gives the writer the Tekstbr width rather than the width it had before.
    bewaard_.breedte = hm.Tekstbr;
  }
  // A write error still pending is taken and dropped here, so the error Sluit takes belongs to
  // this file.
  NeemSchrijfFout();
}

RapportUitvoer::~RapportUitvoer() { Sluit(); }

files::Error RapportUitvoer::Sluit() {
  if (nummer_ == 0) return {};
  files::Error fout = NeemSchrijfFout();
  files::Error sluiten = files::Close(nummer_);
  nummer_ = 0;
  Hoofdmodule& hm = HM();
  hm.UitvoerNr = bewaard_.nr;
  hm.UitvoerKolom = bewaard_.kolom;
  hm.RegelBreedte = bewaard_.breedte;
  hm.HangInspr = bewaard_.inspr;
  hm.VorigeInspr = bewaard_.vorige;
  hm.RestTekst = bewaard_.rest;
  hm.NaRegelbreuk = bewaard_.naRegelbreuk;
  hm.HtmlRegels = bewaard_.htmlRegels;
  // A write error comes before a close error; with neither, the close result is the success.
  return fout.failed() ? fout : sluiten;
}

bool RapportUitvoer::SluitGoed() {
  const files::Error fout = Sluit();
  if (fout.ok()) return true;
  // A report's message speaks of the text through MetFout; a list or card file's message names its
  // path.
  const std::string melding = soort_ == Rapport ? records::MetFout("Fout bij het schrijven van de tekst.", fout)
                                                : "Fout bij het schrijven van " + pad_ + ": " + fout.description;
  forms::MsgBox(melding, forms::vbCritical);
  HM().PersNr = -1;
  return false;
}
