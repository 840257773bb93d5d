#include "reports/lists/LijstenSet.h"

#include <stdexcept>

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "support/ProefSet.h"

namespace lijsten {

namespace {

void Verwacht(bool gelukt, const std::string& wat) {
  if (!gelukt) throw std::runtime_error("list fixture: " + wat + " failed");
}

void Plaats(int16_t nr, const std::string& naam) {
  PlaatsMV77 plaats;
  Verwacht(plaats.Nieuw(nr) != 0, "place " + naam);
  plaats.Zet("Plaatsnaam", naam);
  plaats.Zet("Provcode", "ZH");
  Verwacht(plaats.Schrijf(nr) != 0, "writing place " + naam);
}

}  // namespace

int16_t VoegRelatieToe(const Velden& velden) {
  RelatieMV77 relatie;
  auto nr = static_cast<int16_t>(relatie.AantalRecords() + 1);
  Verwacht(relatie.Nieuw(nr) != 0, "relation");
  for (const auto& [veld, waarde] : velden) relatie.Zet(veld, waarde);
  HM().RelNr = nr;
  Verwacht(relatie.Schrijf() != 0, "writing relation");
  return nr;
}

void VoegOpmerkingToe(int16_t eigenaar, int16_t rubriek, const std::string& regel) {
  OpmMV77 opm;
  auto nr = static_cast<int16_t>(opm.AantalRecords() + 1);
  Verwacht(opm.Nieuw(nr) != 0, "remark");
  opm.Zet("Rubriek", rt::CStr(rubriek));
  opm.Zet("HoortBij", rt::CStr(eigenaar));
  opm.ZetTekst(regel);
  HM().OpmNr = nr;
  Verwacht(opm.Schrijf() != 0, "writing remark");
}

void BouwFamilie() {
  proef::OpenLegeSet();
  Plaats(2, "Leiden");
  Plaats(3, "Delft");
  using proef::VoegPersoonToe;
  VoegPersoonToe({{"Voornaam", "Jan"},
                  {"Achternaam", "Jansen"},
                  {"Geslacht", "M"},
                  {"Beroep", "Landbouwer"},
                  {"GebDatum", "15-03-1850"},
                  {"GebPlaats", "2"},
                  {"DoopDatum", "17-03-1850"},
                  {"DoopPlaats", "2"},
                  {"OvlDatum", "02-11-1920"},
                  {"OvlPlaats", "3"},
                  {"BegrDatum", "05-11-1920"},
                  {"BegrPlaats", "10003"},
                  {"Relatie1", "2"}});  // 2
  VoegPersoonToe({{"Voornaam", "Maria"},
                  {"Achternaam", "de Vries"},
                  {"Geslacht", "V"},
                  {"GebDatum", "00-00-1855"},
                  {"GebCorr", "C"},
                  {"OvlDatum", "00-00-1930"},
                  {"Relatie1", "2"}});  // 3
  VoegPersoonToe({{"Voornaam", "Pieter"},
                  {"Achternaam", "Jansen"},
                  {"Geslacht", "M"},
                  {"Beroep", "smid"},
                  {"GebDatum", "01-01-1876"},
                  {"GebPlaats", "10002"},
                  {"Ouders", "2"},
                  {"Relatie1", "3"}});  // 4
  VoegPersoonToe({{"Voornaam", "Anna Jantje"},
                  {"Achternaam", "Jansen"},
                  {"Geslacht", "V"},
                  {"GebDatum", "31-12-1877"},
                  {"DoopDatum", "02-01-1878"},
                  {"Ouders", "2"},
                  {"Relatie1", "4"}});  // 5
  VoegPersoonToe({{"Voornaam", "Grietje"},
                  {"Achternaam", "BAKKER"},
                  {"Geslacht", "V"},
                  {"GebDatum", "00-00-1880"},
                  {"Relatie1", "3"}});                                                                     // 6
  VoegPersoonToe({{"Voornaam", "Kees"}, {"Achternaam", "Visser"}, {"Geslacht", "M"}, {"Relatie1", "4"}});  // 7
  VoegPersoonToe({{"Voornaam", "Hendrik"},
                  {"Achternaam", "Jansen"},
                  {"Geslacht", "M"},
                  {"GebDatum", "10-06-1905"},
                  {"GebPlaats", "2"},
                  {"Ouders", "3"}});  // 8
  VoegPersoonToe({{"Voornaam", "Johanna"},
                  {"Achternaam", "Visser"},
                  {"Geslacht", "V"},
                  {"DoopDatum", "00-00-1907"},
                  {"Ouders", "4"}});                             // 9
  VoegPersoonToe({{"Voornaam", ""}, {"Achternaam", "Bakker"}});  // 10
  VoegRelatieToe({{"ManNr", "2"},
                  {"VrouwNr", "3"},
                  {"OtrDatum", "10-04-1875"},
                  {"OtrPlaats", "2"},
                  {"WHuwDatum", "01-05-1875"},
                  {"WHuwPlaats", "2"},
                  {"HuwCorr", "C"},
                  {"KHuwDatum", "02-05-1875"},
                  {"KHuwPlaats", "20002"},
                  {"Kind1", "4"},
                  {"Kind2", "5"}});                                                                 // 2
  VoegRelatieToe({{"ManNr", "4"}, {"VrouwNr", "6"}, {"WHuwDatum", "00-00-1904"}, {"Kind1", "8"}});  // 3
  VoegRelatieToe({{"ManNr", "7"}, {"VrouwNr", "5"}, {"HuwSwPs", "S"}, {"Kind1", "9"}});             // 4
  VoegOpmerkingToe(2, 1, "Woonde op de Hoeve Zonnehoek");
  VoegOpmerkingToe(2, 1, "later verhuisd naar de hoeve in Delft");
  VoegOpmerkingToe(2, -1, "Getuigen:  Kees en Klaas");
}

void LijstenTest::SetUp() {
  ProgramTest::SetUp();
  HM().TempDirNaam = dir / "TEMP";
  std::filesystem::create_directory(dir / "TEMP");
  HM().Tekstbr = 72;
  HM().RegelBreedte = 72;
  BouwFamilie();
  backend.ClearRecords();
}

std::string LijstenTest::Getoond(const std::string& titel) {
  for (auto it = backend.Windows().rbegin(); it != backend.Windows().rend(); ++it) {
    if (it->name != "ToonTekst") continue;
    EXPECT_EQ(it->caption, titel);
    return it->document;
  }
  ADD_FAILURE() << "the viewer was not shown";
  return "";
}

}  // namespace lijsten
