/*
 * Runs the whole export as a form that starts itself on its first activation. It loads three
 * service tables, collects the series and passes them through a fixed chain of steps, then writes
 * the sender and series files and a log, which it finally shows. Six pass labels with check boxes
 * show the progress, and counters are updated through callbacks handed to the table and the
 * readers. Every way out ends in BackButton_Click, which empties the TRX tables, the series table
 * and the place cache.
 */
#include "contact_export/ExpTRX.h"

#include <cstdio>

#include "contact_export/ContactBestanden.h"
#include "contact_export/ReeksNamen.h"
#include "contact_export/TRXTabellen.h"
#include "contact_export/VerzamelReeksen.h"
#include "platform/files/NumberedFiles.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "settings/IniClass.h"
#include "settings/OudLog.h"
#include "viewer/ToonBestand.h"

namespace {

constexpr char kCR = '\r';

std::string tijdstempel() {
  rt::DateTime nu = rt::Now();
  char tekst[32];
  // The modulos keep each field within its width, so the stamp is always 14 digits and fits the
  // buffer.
  std::snprintf(tekst, sizeof tekst, "%04d%02d%02d%02d%02d%02d", nu.year % 10000, nu.month % 100, nu.day % 100,
                nu.hour % 100, nu.minute % 100, nu.second % 100);
  return tekst;
}

// A result counts as an error when its first four characters, upper-cased, are "FOUT".
bool isFout(const std::string& resultaat) { return rt::UCase(resultaat.substr(0, 4)) == "FOUT"; }

}  // namespace

ExpTRX::ExpTRX() : Form("ExpTRX") {
  OKButton.Click = Bind(&ExpTRX::OKButton_Click);
  BackButton.Click = Bind(&ExpTRX::BackButton_Click);
  // Set once here; the series steps and SchrijfReeksen call them while they run.
  tabel.voortgang.Personen = [this](int32_t n) { ToonGetal(PersonenGedaan, n); };
  tabel.voortgang.Reeksen = [this](int32_t n) { ToonGetal(ReeksenGedaan, n); };
  tabel.voortgang.Namen = [this](int32_t n) { ToonGetal(NamenGedaan, n); };
}

void ExpTRX::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Exporteer in PWR Contactdienst formaat (TRX)");
  OKButton.SetVisible(false);
  ExportGestart = 0;
}

void ExpTRX::Form_Activate() {
  // Form_Load resets ExportGestart to 0, so only the first activation starts the run. Later
  // activations, such as when a modal form opened during the run closes, do nothing.
  if (ExportGestart) return;
  ExportGestart = -1;
  OKButton_Click();
}

ExpTRX::Pass ExpTRX::pass(int nr) {
  switch (nr) {
    case 1: return {&Pass1Label, &Pass1box};
    case 2: return {&Pass2Label, &Pass2box};
    case 3: return {&Pass3Label, &Pass3box};
    case 4: return {&Pass4Label, &Pass4box};
    case 5: return {&Pass5Label, &Pass5box};
    // Every number other than 1 to 5 maps to pass 6.
    default: return {&Pass6Label, &Pass6box};
  }
}

void ExpTRX::ToonPass(int nr) {
  Pass p = pass(nr);
  (*p.labels)(0).SetVisible(true);
  (*p.labels)(1).SetVisible(true);
  p.box->SetVisible(true);
  // The box stays unchecked while the pass runs; VinkAf checks it when the pass is done.
  p.box->SetValue(0);
  Refresh();
}

void ExpTRX::VinkAf(int nr) { pass(nr).box->SetValue(1); }

void ExpTRX::ToonGetal(forms::TextBox& teller, int32_t getal) {
  teller.SetText(rt::CStr(getal));
  teller.Refresh();
}

void ExpTRX::OKButton_Click() {
  // Counters, table labels and all six passes are reset, so a rerun starts blank.
  for (forms::TextBox* teller :
       {&PlaatsenGedaan, &ProvinciesGedaan, &LandenGedaan, &PersonenGedaan, &NamenGedaan, &ReeksenGedaan}) {
    teller->SetText("");
  }
  for (forms::Control* c : std::initializer_list<forms::Control*>{&PlaatsenGedaan, &PlaatsenLabel, &ProvinciesGedaan,
                                                                  &ProvinciesLabel, &LandenGedaan, &LandenLabel}) {
    c->SetVisible(false);
  }
  for (int nr = 1; nr <= 6; ++nr) {
    Pass p = pass(nr);
    (*p.labels)(0).SetVisible(false);
    (*p.labels)(1).SetVisible(false);
    p.box->SetVisible(false);
    p.box->SetValue(0);
  }
  Refresh();
  TRX().Leeg();
  tabel.Leeg();
  const std::string logPad = IniClass().TekstDir() + "/TRX.LOG";
  // A run that fails before its log is written leaves no earlier log behind.
  auto mislukt = [&](const files::Error& logOpenFout = {}) {
    // Removes the previous TRX.LOG. logOpenFout is passed only when opening that log was itself
    // the failure.
    VerwijderOudLog(logPad, logOpenFout);
    BackButton_Click();
  };

  struct Tabelpass {
    TRXTabel tabel;
    forms::TextBox* teller;
    forms::Label* label;
  };
  const Tabelpass tabelpasses[] = {{TRXTabel::Plaatsen, &PlaatsenGedaan, &PlaatsenLabel},
                                   {TRXTabel::Provincies, &ProvinciesGedaan, &ProvinciesLabel},
                                   {TRXTabel::Landen, &LandenGedaan, &LandenLabel}};
  for (int nr = 1; nr <= 3; ++nr) {
    const Tabelpass& t = tabelpasses[nr - 1];
    t.teller->SetVisible(true);
    t.label->SetVisible(true);
    if (nr > 1) VinkAf(nr - 1);
    ToonPass(nr);
    // A result of 0 from LeesTRXTabel is a failed read and ends the run.
    if (LeesTRXTabel(t.tabel, [this, &t](int32_t n) { ToonGetal(*t.teller, n); }) == 0) return mislukt();
  }

  VinkAf(3);
  ToonPass(4);
  VerzamelReeksen(tabel);
  ToonGetal(ReeksenGedaan, tabel.AantalReeksen());
  using Stap = std::function<void()>;
  const Stap stappen[] = {
      [this] { SplitsReeksNamen(tabel); },         [this] { ControleerHaakjes(tabel); },
      [this] { KoppelTRXPlaatsen(tabel, cache); }, [this] { VoegReeksenSamen(tabel); },
      [this] { SelecteerReeksen(tabel); },         [this] { NormaliseerReeksNamen(tabel); },
      [this] { SorteerReeksen(tabel); },
  };
  for (const Stap& stap : stappen) {
    // A step that leaves the count at 0 or below stops the chain. A negative count means a step
    // broke off the run, for example when KoppelTRXPlaatsen met a cancel.
    if (tabel.AantalReeksen() <= 0) break;
    stap();
    ToonGetal(ReeksenGedaan, tabel.AantalReeksen());
  }
  // No series: no files are written, and the old log is kept, because mislukt is not called.
  if (tabel.AantalReeksen() == 0) {
    forms::MsgBox("Geen reeksen gevonden.", forms::vbInformation);
    return BackButton_Click();
  }
  if (tabel.AantalReeksen() < 0) {
    forms::MsgBox(std::string("Verwerking afgebroken.") + kCR + "Geen uitvoerbestanden aangemaakt.",
                  forms::vbExclamation);
    return mislukt();
  }

  VinkAf(4);
  ToonPass(5);
  // On failure the writer has already removed its own staged file.
  std::string inzender = SchrijfInzender();
  if (isFout(inzender)) {
    forms::MsgBox(inzender, forms::vbCritical);
    return mislukt();
  }

  VinkAf(5);
  ToonPass(6);
  int log = files::FreeFile();
  // The log is opened only after the sender file is staged, so a failure here must remove that
  // staged file too.
  if (files::Error fout = files::OpenOutput(log, logPad); fout.failed()) {
    const std::string nietVerwijderd = RuimContactBestandenOp();
    forms::MsgBox("Kan " + logPad + " niet openen" + kCR + fout.description + nietVerwijderd, forms::vbCritical);
    return mislukt(fout);
  }
  // The first failure to write the log; the run reports it.
  files::Error logFout;
  auto logRegel = [&](const std::string& regel) {
    // Only the first write error is kept; later lines are skipped rather than written after a
    // failure.
    if (logFout.ok()) logFout = files::PrintLine(log, regel);
  };
  auto logMelding = [&] { return "Fout bij het schrijven van " + logPad + kCR + logFout.description; };
  logRegel("Log-file: " + logPad);
  logRegel("");
  logRegel("Start export (" + tijdstempel() + ")");

  // The two files keep their old contents unless both new ones are there.
  std::string reeksen = SchrijfReeksen(tabel, tabel.voortgang.Namen);
  std::string fout = isFout(reeksen) ? reeksen : "";
  if (fout.empty()) {
    // The report is written before placement, so a failed log write keeps the old files in place.
    for (const std::string& regel : Verslag()) logRegel(regel);
    if (logFout.failed()) fout = logMelding();
  }
  std::string nietVerwijderd;
  if (fout.empty()) fout = ZetContactBestandenNeer(nietVerwijderd);
  // Any failure removes both staged files and appends to the message the lines naming what stayed
  // behind.
  if (!fout.empty()) fout += RuimContactBestandenOp();

  VinkAf(6);
  Refresh();
  const bool geplaatst = fout.empty();
  logRegel(geplaatst ? "Export voltooid" : "Geen uitvoerbestanden aangemaakt.");
  files::Error sluiten = files::Close(log);
  // A close error counts only when no earlier log write failed.
  if (logFout.ok()) logFout = sluiten;
  // The files were placed, so the message must not suggest that the export failed.
  if (geplaatst && logFout.failed()) fout = logMelding() + kCR + "De uitvoerbestanden zijn wel aangemaakt.";
  // Placed, but not all the run made beside them is gone: no plain "Export
  // voltooid".
  if (!nietVerwijderd.empty()) fout = (fout.empty() ? "Export voltooid" : fout) + nietVerwijderd;
  if (fout.empty()) {
    forms::MsgBox("Export voltooid", forms::vbInformation);
  } else {
    forms::MsgBox(fout, forms::vbCritical);
  }

  // Shown on every path that gets here, whether placement succeeded or not.
  ToonBestand(logPad, "Exporteren - Resultaat");
  BackButton_Click();
}

std::vector<std::string> ExpTRX::Verslag() {
  std::vector<std::string> regels;
  for (const std::string& naam : tabel.OvergeslagenNamen) regels.push_back("Naam overgeslagen: " + naam);
  if (tabel.OvergeslagenNamen.empty()) regels.push_back("Geen achternamen overgeslagen");
  int32_t overgeslagen = 0;
  for (const PlaatsKoppeling& k : cache) {
    // Only places the user chose not to export, which have index -1, are listed.
    if (k.index != -1) continue;
    // The name read when the place was coupled: the log reads nothing more
    // that could fail after the files are written.
    regels.push_back("Plaats overgeslagen: " + k.eigenNaam);
    ++overgeslagen;
  }
  if (overgeslagen == 0) {
    regels.push_back("Geen plaatsnamen overgeslagen");
  } else {
    // One skipped place gives "1 plaats", two or more give "plaatsen".
    regels.push_back("Totaal: " + rt::CStr(overgeslagen) + " plaats" + (overgeslagen >= 2 ? "en" : "") +
                     " overgeslagen");
  }
  // The count after all steps, which is the number of series written.
  regels.push_back("Totaal: " + rt::CStr(tabel.AantalReeksen()) + " reeksen ge\xEBxporteerd");
  regels.push_back("");
  regels.push_back("Uitvoerbestanden: " + InzenderPad());
  regels.push_back("              en: " + ReeksenPad());
  return regels;
}

void ExpTRX::BackButton_Click() {
  TRX().Leeg();
  tabel.Leeg();
  // The cache is cleared as well, so the next run asks about every place again.
  cache.clear();
  forms::Unload(*this);
}
