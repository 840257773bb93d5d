/*
 * Implements the window that the GEDCOM and ASCII exports share. Loading it empties both selection
 * lists and all counters. The choose buttons open modal selection windows and then show the new
 * counts. Exporteer checks the file names, opens every output and then the log, and has the
 * window's Schrijf write the records inside forms::Attempt. It then closes the outputs and passes
 * the result to BreekExpAf after a fault, or else to RondExpAf. PersonenKlaar and RelatiesKlaar
 * set the progress texts that RondExpAf's callbacks later read for the totals.
 */
#include "exchange/ExpVenster.h"

#include "exchange/ExpAfronding.h"
#include "exchange/ExpLog.h"
#include "exchange/ExpMaakLyst.h"
#include "exchange/ExpSelPers.h"
#include "exchange/ExpSelRel.h"
#include "exchange/ExpSelectie.h"
#include "exchange/ExpVerslag.h"
#include "fields/InvoerControle.h"
#include "platform/forms/Guard.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/LeesfoutMelding.h"
#include "settings/Uitvoerbestand.h"

namespace {

// Why the selection lacks records it was meant to hold; empty when it does
// not.
std::string onleesbareSelectie() {
  const bool personen = SelectieOnleesbaar(kPersoonsbestand);
  const bool relaties = SelectieOnleesbaar(kRelatiebestand);
  if (!personen && !relaties) return {};
  // Each file is asked on its own so that the text can name one or both; for example, with only
  // the relation file unreadable it reads "het Relatiebestand kon bij het kiezen niet worden
  // gelezen".
  std::string bestanden = personen && relaties ? "het Persoonsbestand en het Relatiebestand konden"
                          : personen           ? "het Persoonsbestand kon"
                                               : "het Relatiebestand kon";
  return bestanden + " bij het kiezen niet worden gelezen";
}

}  // namespace

// Only five buttons get a handler; the bronnen, kwartierstaat and genealogie buttons, which are
// created disabled, get none.
ExpVenster::ExpVenster(const char* naam, const char* titel) : Form(naam), titel_(titel) {
  KiesPersButton.Click = Bind(&ExpVenster::KiesPersButton_Click);
  KiesRelButton.Click = Bind(&ExpVenster::KiesRelButton_Click);
  KiesAllesButton.Click = Bind(&ExpVenster::KiesAllesButton_Click);
  ToonLijstButton.Click = Bind(&ExpVenster::ToonLijstButton_Click);
  BackButton.Click = Bind(&ExpVenster::BackButton_Click);
}

void ExpVenster::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption(titel_);
  // The unreadable marks are cleared together with the lists, so read faults from an earlier
  // selection are not reported for this one.
  WisSelectie();
  WisSelectieOnleesbaar();
  AantalPersonen.SetText("0");
  AantalRelaties.SetText("0");
  AantalBronnen.SetText("0");
  PersonenGedaan.SetText("");
  RelatiesGedaan.SetText("");
  BronnenGedaan.SetText("");
}

// TelSelectie counts the slots above 0 of each list, and Refresh shows the counts at once after
// the modal window closes.
void ExpVenster::toonAantallen() {
  AantalPersonen.SetText(rt::CStr(TelSelectie(GeselecteerdePersonen())));
  AantalRelaties.SetText(rt::CStr(TelSelectie(GeselecteerdeRelaties())));
  AantalPersonen.Refresh();
  AantalRelaties.Refresh();
}

void ExpVenster::KiesPersButton_Click() {
  forms::get<ExpSelPers>().Show(forms::vbModal);
  toonAantallen();
}

void ExpVenster::KiesRelButton_Click() {
  forms::get<ExpSelRel>().Show(forms::vbModal);
  toonAantallen();
}

// Both windows are modal, so the relation window opens only after the person window has closed,
// and the counts are updated after each.
void ExpVenster::KiesAllesButton_Click() {
  forms::MsgBox("Druk in de volgende schermen steeds op VOEG TOE", forms::vbOKOnly);
  KiesPersButton_Click();
  KiesRelButton_Click();
}

void ExpVenster::ToonLijstButton_Click() { ToonExpSelectie(); }

void ExpVenster::BackButton_Click() { forms::Unload(*this); }

// Refresh shows the count while the run is still writing; this text is also what the log's totals
// are taken from.
void ExpVenster::PersonenKlaar(int k) {
  PersonenGedaan.SetText(rt::CStr(k));
  PersonenGedaan.Refresh();
}

void ExpVenster::RelatiesKlaar(int k) {
  RelatiesGedaan.SetText(rt::CStr(k));
  RelatiesGedaan.Refresh();
}

// Returns false at the first output whose writes failed; the log is checked last.
bool AllesGoed(const std::vector<std::unique_ptr<ExpBestand>>& uit, const ExpBestand& log) {
  for (const auto& bestand : uit) {
    if (!bestand->Goed()) return false;
  }
  return log.Goed();
}

void ExpVenster::Exporteer(const std::vector<std::string>& namen, const std::string& logPad,
                           forms::CommandButton& start) {
  // A blank name stops the run before any file is opened.
  for (const std::string& naam : namen) {
    if (rt::Trim(naam).empty()) {
      forms::MsgBox("Geen bestandsnaam opgegeven", forms::vbExclamation);
      return;
    }
  }
  // Name i is checked against the log and every other name: with names a and b and log L, a is
  // checked against {L, b} and b against {L, a}.
  for (size_t i = 0; i < namen.size(); ++i) {
    std::vector<std::string> anderen{logPad};
    for (size_t j = 0; j < namen.size(); ++j) {
      if (j != i) anderen.push_back(namen[j]);
    }
    if (!UitvoerToegestaan(namen[i], anderen)) return;
  }
  if (rt::Val(rt::Trim(AantalPersonen.Text())) == 0 && rt::Val(rt::Trim(AantalRelaties.Text())) == 0) {
    forms::MsgBox("Geen gegevens geselecteerd", forms::vbExclamation);
  }
  // The counters start at 0 because the closing totals read them back.
  for (forms::TextBox* teller : {&PersonenGedaan, &RelatiesGedaan, &BronnenGedaan}) {
    teller->SetText("0");
    teller->Refresh();
  }
  forms::SetMousePointer(forms::vbHourglass);

  // Outputs are opened in the order of the names, and the first one that fails to open stops the
  // opening.
  Uitvoer uit;
  ExpVerslag log;
  bool geopend = true;
  for (const std::string& naam : namen) {
    uit.push_back(std::make_unique<ExpBestand>());
    if (!uit.back()->OpenVoor(naam)) {
      geopend = false;
      break;
    }
  }
  // A fault while the records are written ends the run as a failed write
  // does: the output left unfinished, the log saying so.
  std::string afgebroken;
  // Short-circuit order: records are written only when every output opened, the log opened and its
  // first line was written; afgebroken stays empty otherwise.
  if (geopend && log.Open(logPad) && log.Regel(ExpStartRegel())) {
    const records::BeperkLeesfoutMeldingen beperkt(records::kEersteLeesfouten);
    afgebroken = forms::Attempt([&] { Schrijf(uit, log); });
  }
  // Outputs are closed on every path, including after a fault or a failed open.
  for (auto& bestand : uit) bestand->Sluit();
  if (!afgebroken.empty()) return BreekExpAf(namen, log, logPad, afgebroken);
  // The first output that failed, or null, so that RondExpAf can report it.
  const ExpBestand* mislukt = nullptr;
  for (const auto& bestand : uit) {
    if (!bestand->Goed()) {
      mislukt = bestand.get();
      break;
    }
  }
  // The first callback writes the window's notes and the three totals to the log; the second
  // builds the summary of persons and relations. Both read the progress texts.
  const bool voltooid = RondExpAf({namen, mislukt, log, logPad, onleesbareSelectie(),
                                   [&] {
                                     SchrijfLogNotities(log);
                                     log.Regel("Totaal " + rt::LTrim(PersonenGedaan.Text()) +
                                               " Personen ge\xEB"
                                               "xporteerd");
                                     log.Regel("Totaal " + rt::LTrim(RelatiesGedaan.Text()) +
                                               " Relaties ge\xEB"
                                               "xporteerd");
                                     log.Regel("Totaal " + rt::LTrim(BronnenGedaan.Text()) +
                                               " Bronnen ge\xEB"
                                               "xpoteerd");
                                   },
                                   [&] {
                                     return rt::LTrim(PersonenGedaan.Text()) + " Personen en " +
                                            rt::LTrim(RelatiesGedaan.Text()) + " Relaties ge\xEB" + "xporteerd";
                                   }});
  // A run that is not whole leaves the window for another try.
  if (!voltooid) return;
  // Only a finished run disables the start button, shows the log and closes the window.
  start.SetEnabled(false);
  ToonExpLog(logPad);
  forms::Unload(*this);
}
