/*
 * Opens, closes and shows a list report's temporary file through the output state in HM(): the
 * file number, the writer's column and held-back text, and the line width. Open, the writes and
 * Sluit are used in that order.
 */
#include "reports/lists/LijstRapport.h"

#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Forms.h"
#include "platform/runtime/Number.h"
#include "settings/IniClass.h"
#include "text/TekstSchrijver.h"
#include "viewer/ToonTekst.h"

namespace {

constexpr int16_t kWaar = -1;
constexpr int16_t kGeenAfbreking = 9999;

std::string TijdelijkPad(const std::string& bestand) { return IniClass().TempDir() + "/" + bestand; }

}  // namespace

std::string RecordVerwijzing(char soort, int16_t nr) {
  // The sign is dropped and short numbers get leading blanks up to five, so when CStr gives "42"
  // the reference is "P:   42".
  std::string getal = rt::CStr(nr < 0 ? -nr : nr);
  if (getal.size() < 5) getal.insert(0, 5 - getal.size(), ' ');
  return std::string(1, soort) + ":" + getal;
}

void SchrijfRegel(const std::string& regel) { SchrijfTekst(regel, kWaar, kWaar); }

LijstRapport::LijstRapport(std::string bestand, bool zonderAfbreken)
    : bestand_(std::move(bestand)), zonderAfbreken_(zonderAfbreken) {}

bool LijstRapport::Open() {
  pad_ = TijdelijkPad(bestand_);
  VerstuurTekst();
  HM().UitvoerNr = static_cast<int16_t>(files::FreeFile());
  // A FreeFile of 0 fails like a failed open.
  if (HM().UitvoerNr == 0 || files::OpenOutput(HM().UitvoerNr, pad_).failed()) {
    forms::MsgBox("Kan tijdelijk bestand " + pad_ + " niet openen", forms::vbCritical);
    return false;
  }
  // A new report starts at column 0 with no text held back from earlier output.
  HM().UitvoerKolom = 0;
  HM().RestTekst.clear();
  if (zonderAfbreken_) HM().RegelBreedte = kGeenAfbreking;
  return true;
}

bool LijstRapport::Sluit() {
  VerstuurTekst();
  files::Error fout = files::Close(HM().UitvoerNr);
  // The width is restored before the error check, so it is back even after a failed close.
  if (zonderAfbreken_) HM().RegelBreedte = HM().Tekstbr;
  if (fout.failed()) {
    forms::MsgBox("Fout bij het schrijven van " + pad_ + ": " + fout.description, forms::vbCritical);
    return false;
  }
  return true;
}

void LijstRapport::Toon(const std::string& titel) const {
  // The path reaches the viewer through HM().TekstFile, set before the modal Show.
  HM().TekstFile = TijdelijkPad(bestand_);
  ToonTekst& viewer = forms::get<ToonTekst>();
  viewer.SetCaption(titel);
  viewer.Show(forms::vbModal);
}
