/*
 * The relation version of the selection window. kSoort gives ExpSel the relation file and list.
 * The hooks show, beside each field, the man's and the woman's number and names, taken from the
 * relation record.
 */
#include "exchange/ExpSelRel.h"

#include <string>

#include "base/Opmaak.h"
#include "fields/InvoerControle.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

namespace {

const ExpSelSoort kSoort{"ExpSelRel",
                         "Exporteer gegevens - Selecteer Relaties",
                         "RelatiesLabel",
                         "Gegevens van de volgende Relaties opnemen in het exportbestand",
                         "Vanaf relatienr",
                         "t/m relatienr",
                         "RecordNrRel",
                         kRelatiebestand,
                         &GeselecteerdeRelaties,
                         "Maximaal aantal Relatierecords (32000) bereikt"};

}  // namespace

ExpSelRel::ExpSelRel() : ExpSel(kSoort) {}

void ExpSelRel::WisRecord(int Index) {
  // Clears all six labels of the row, including the two number labels.
  for (auto* label : {&RecordNrMan, &VoorNmMan, &AchterNmMan, &RecordNrVrouw, &VoorNmVrouw, &AchterNmVrouw}) {
    (*label)(Index).SetCaption("");
  }
}

void ExpSelRel::ToonVervolg(int Index) {
  // Clearing first leaves the number labels empty; only the four name labels say unknown.
  WisRecord(Index);
  for (auto* label : {&VoorNmMan, &AchterNmMan, &VoorNmVrouw, &AchterNmVrouw}) (*label)(Index).SetCaption("<onbekend>");
}

void ExpSelRel::toonPartner(int16_t nr, forms::Label& nummer, forms::Label& voornaam, forms::Label& achternaam) {
  std::string voor, achter;
  PersoonMV77().HeleNaam(nr, voor, achter, "<onbekend>");
  // The partner's number is shown through NrTekst, whatever HeleNaam found for it.
  nummer.SetCaption(NrTekst(nr));
  voornaam.SetCaption(voor);
  achternaam.SetCaption(achter);
}

void ExpSelRel::ToonRecord(int Index, int16_t nr) {
  RelatieMV77 relatie;
  // A relation that cannot be read shows as a blank row, not as unknown.
  if (!relatie.Lees(nr)) return WisRecord(Index);
  const int16_t man = relatie.ManNr();
  const int16_t vrouw = relatie.VrouwNr();
  toonPartner(man, RecordNrMan(Index), VoorNmMan(Index), AchterNmMan(Index));
  toonPartner(vrouw, RecordNrVrouw(Index), VoorNmVrouw(Index), AchterNmVrouw(Index));
}
