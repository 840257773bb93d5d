#include "viewer/ToonTekst.h"

#include "base/Hoofdmodule.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/files/StagedFiles.h"
#include "platform/runtime/Number.h"
#include "settings/IniClass.h"
#include "settings/UitvoerPlaatsing.h"
#include "settings/Uitvoerbestand.h"
#include "viewer/TekstPagina.h"
#include "viewer/TekstPrinter.h"

namespace {

constexpr const char* kLeeg = "<< Het bestand is leeg >>";

std::string LeesFout(const files::Error& fout) { return "Fout bij het lezen van de tekst.\r" + fout.description; }

std::string OnleesbaarTekst(const std::string& pad, const files::Error& fout) {
  return "<< Het bestand kan niet worden gelezen >>\r\n" + pad + "\r\n" + fout.description;
}

// Closes the number and keeps the first failure.
void Sluit(int nr, files::Error& fout) {
  files::Error sluiten = files::Close(nr);
  if (fout.ok()) fout = sluiten;
}

}  // namespace

ToonTekst::ToonTekst() : Form("ToonTekst") {
  BackButton.Click = Bind(&ToonTekst::BackButton_Click);
  SaveButton.Click = Bind(&ToonTekst::SaveButton_Click);
  PrintButton.Click = Bind(&ToonTekst::PrintButton_Click);
  MoveButton.Click = Bind(&ToonTekst::MoveButton_Click);
}

void ToonTekst::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  forms::SetMousePointer(forms::vbHourglass);
  const std::string& pad = HM().TekstFile;
  SetDocumentFile(pad);
  TekstMaat maat;
  files::Error fout = MeetTekst(pad, maat);
  if (fout.failed()) {
    // Said in the text area too: every caller puts its own title over the
    // caption, and a report that cannot be read must not pass for an empty
    // one ("nothing found").
    SetCaption("Fout: " + fout.description);
    UitvoerBox.SetText(OnleesbaarTekst(pad, fout));
    maat = {};
  } else {
    SetCaption(pad);
  }
  kolomPaginas_ = maat.kolomPaginas;
  paginas_ = maat.paginas;
  if (kolomPaginas_ != 0) {
    kolom_ = 1;
    pagina_ = 1;
    std::string melding = ToonPagina();
    if (!melding.empty()) forms::MsgBox(melding, forms::vbCritical);
  } else if (fout.ok()) {
    UitvoerBox.SetText(kLeeg);
  }
  forms::SetMousePointer(forms::vbDefault);
}

std::string ToonTekst::ToonPagina() {
  XY_label.SetCaption("pagina " + rt::CStr(kolom_) + "," + rt::CStr(pagina_));
  XY_label.Refresh();
  std::string tekst;
  files::Error fout = LeesPagina(HM().TekstFile, kolom_, pagina_, tekst);
  if (fout.failed()) return LeesFout(fout);
  UitvoerBox.SetText(tekst);
  return {};
}

void ToonTekst::MoveButton_Click(int Index) {
  if (kolomPaginas_ == 0) return;
  switch (Index) {
    case 0:
      if (kolom_ > 1) --kolom_;
      break;
    case 1:
      if (kolom_ < kolomPaginas_) ++kolom_;
      break;
    case 2:
      if (pagina_ > 1) --pagina_;
      break;
    case 3:
      if (pagina_ < paginas_) ++pagina_;
      break;
  }
  std::string melding = ToonPagina();
  if (!melding.empty()) forms::MsgBox(melding, forms::vbCritical);
}

std::string ToonTekst::DrukAf() {
  forms::Printer().Print(UitvoerBox.Text());
  files::Error fout = forms::Printer().EndDoc();
  afgebroken_ = forms::PrintCancelled(fout);
  return fout.failed() && !afgebroken_ ? "Fout bij het afdrukken van de tekst.\r" + fout.description : std::string();
}

std::string ToonTekst::DrukAlles() {
  int kolom = kolom_;
  int pagina = pagina_;
  std::string melding;
  for (pagina_ = 1; pagina_ <= paginas_ && melding.empty() && !afgebroken_; ++pagina_) {
    for (kolom_ = 1; kolom_ <= kolomPaginas_ && melding.empty() && !afgebroken_; ++kolom_) {
      melding = ToonPagina();
      if (melding.empty()) melding = DrukAf();
    }
  }
  kolom_ = kolom;
  pagina_ = pagina;
  if (paginas_ > 0) {
    std::string terug = ToonPagina();
    if (melding.empty()) melding = terug;
  }
  return melding;
}

// A printer failure stops the printing and is reported; only when every
// page went out does the closing message say so. A print the user
// cancelled stops as well, without a word.
void ToonTekst::PrintButton_Click(int Index) {
  forms::SetMousePointer(forms::vbHourglass);
  afgebroken_ = false;
  std::string melding;
  {
    TekstPrinter printer;
    melding = Index == 0 ? DrukAf() : DrukAlles();
  }
  forms::SetMousePointer(forms::vbDefault);
  if (afgebroken_) return;
  if (melding.empty()) {
    forms::MsgBox("De tekst is naar de printer verstuurd.", forms::vbInformation);
  } else {
    forms::MsgBox(melding, forms::vbCritical);
  }
}

void ToonTekst::SaveButton_Click() {
  const bool html = htmlKeuze_ >= 0 ? htmlKeuze_ != 0 : HM().HtmlUitvoer != 0;
  VraagFile.Filter = html ? "Alle Bestanden (*.*)|*.*|Internetbestanden (*.htm)|*.htm|Internetbestanden (*.html)|*.html"
                          : "Alle Bestanden (*.*)|*.*|Tekstbestanden (*.txt)|*.txt";
  VraagFile.FilterIndex = 2;
  VraagFile.InitDir = IniClass().TekstDir();
  VraagFile.FileName = "";
  VraagFile.ShowSave();
  files::ChDir(files::ProgramDir());
  std::string doel = VraagFile.FileName;
  if (doel.empty()) return;
  // Writing the copy onto the file shown would empty the very file it copies.
  if (!UitvoerToegestaan(doel, {HM().TekstFile})) return;
  forms::SetMousePointer(forms::vbHourglass);
  std::string melding = KopieerNaar(doel);
  forms::SetMousePointer(forms::vbDefault);
  if (melding.empty()) {
    forms::MsgBox("De tekst is opgeslagen.", forms::vbInformation);
  } else {
    forms::MsgBox(melding, forms::vbExclamation);
  }
}

// Line by line, each line ended with CR LF, also a last line that had no end.
// The copy is written beside doel and takes its name only when complete, so
// that a failure leaves a file of that name as it was.
std::string ToonTekst::KopieerNaar(const std::string& doel) {
  int uit = files::FreeFile();
  files::Error fout = files::OpenStaged(uit, doel);
  if (fout.ok()) {
    int in = files::FreeFile();
    fout = files::OpenInput(in, HM().TekstFile);
    std::string regel;
    while (fout.ok() && !files::Eof(in)) {
      fout = files::LineInput(in, regel);
      if (fout.ok()) fout = files::PrintLine(uit, regel);
    }
    Sluit(in, fout);
  }
  Sluit(uit, fout);
  const std::string kop = "Fout bij het schrijven van de tekst.\r";
  if (fout.failed()) return kop + fout.description + NietVerwijderd(files::RemoveStaged({doel}));
  const files::Placement plaatsing = files::PlaceStaged({doel});
  if (plaatsing.ok()) return {};
  return PlaatsingMelding(plaatsing, {doel}, kop + plaatsing.error.description);
}

void ToonTekst::BackButton_Click() { forms::Unload(*this); }
