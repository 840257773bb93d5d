/*
 * The person version of the selection window. kSoort gives ExpSel the texts, the person file and
 * the person list, and the three hooks fill the first-name, surname and period labels beside a
 * field. The Zoek buttons put the picked number in the field and run the same check as leaving it.
 */
#include "exchange/ExpSelPers.h"

#include <string>

#include "base/Opmaak.h"
#include "browse/ZoekPersoon.h"
#include "fields/InvoerControle.h"
#include "records/PersoonMV77.h"

namespace {

// ExpSel keeps only a reference to this in soort_, so it must outlive the window; a namespace
// constant does.
const ExpSelSoort kSoort{"ExpSelPers",
                         "Exporteer gegevens - Selecteer Personen",
                         "PersonenLabel",
                         "Gegevens van de volgende Personen opnemen in het exportbestand",
                         "Vanaf",
                         "t/m",
                         "RecordNrPers",
                         kPersoonsbestand,
                         &GeselecteerdePersonen,
                         "Maximaal aantal Persoonsrecords (32000) bereikt"};

}  // namespace

ExpSelPers::ExpSelPers() : ExpSel(kSoort) { ZoekPersButton.Click = Bind(&ExpSelPers::ZoekPersButton_Click); }

void ExpSelPers::WisRecord(int Index) {
  VoorNmPersoon(Index).SetCaption("");
  AchterNmPersoon(Index).SetCaption("");
  PeriodePersoon(Index).SetCaption("");
}

void ExpSelPers::ToonVervolg(int Index) {
  VoorNmPersoon(Index).SetCaption("<onbekend>");
  AchterNmPersoon(Index).SetCaption("<onbekend>");
  PeriodePersoon(Index).SetCaption("");
}

void ExpSelPers::ToonRecord(int Index, int16_t nr) {
  PersoonMV77 persoon;
  std::string voornaam, achternaam, periode;
  persoon.HeleNaam(nr, voornaam, achternaam, "<onbekend>");
  persoon.Periode(nr, periode);
  VoorNmPersoon(Index).SetCaption(voornaam);
  AchterNmPersoon(Index).SetCaption(achternaam);
  PeriodePersoon(Index).SetCaption(periode);
}

void ExpSelPers::ZoekPersButton_Click(int Index) {
  // The picked number goes through NrTekst into the field, and RecordNr_LostFocus then accepts or
  // refuses it just like a typed number.
  RecordNr(Index).SetText(NrTekst(static_cast<int16_t>(ZoekPersoon())));
  RecordNr_LostFocus(Index);
}
