#include "exchange/ExportSet.h"

#include <stdexcept>
#include <utility>

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "support/ProefSet.h"

namespace exportset {

namespace {

using Velden = std::vector<std::pair<std::string, std::string>>;

void Verwacht(bool gelukt, const std::string& wat) {
  if (!gelukt) throw std::runtime_error("export set: " + wat + " failed");
}

void Plaats(int16_t nr, const std::string& naam) {
  PlaatsMV77 plaats;
  Verwacht(plaats.Nieuw(nr) != 0, "place " + naam);
  plaats.Zet("Plaatsnaam", naam);
  plaats.Zet("Provcode", "ZH");
  Verwacht(plaats.Schrijf(nr) != 0, "writing place " + naam);
}

void Relatie(int16_t nr, const Velden& velden) {
  RelatieMV77 relatie;
  Verwacht(relatie.Nieuw(nr) != 0, "relation " + rt::CStr(nr));
  for (const auto& [veld, waarde] : velden) relatie.Zet(veld, waarde);
  HM().RelNr = nr;
  Verwacht(relatie.Schrijf() != 0, "writing relation " + rt::CStr(nr));
}

}  // namespace

void Opmerking(int16_t persoon, int16_t relatie, int16_t rubriek, const std::vector<std::string>& regels) {
  OpmTekstRegels tekst;
  for (size_t i = 0; i < regels.size() && i < tekst.size(); ++i) tekst[i] = regels[i];
  OpmRegelRecords records{};
  int16_t eerste = 0;
  if (persoon != 0) {
    PersoonMV77 p;
    Verwacht(p.Lees(persoon) != 0, "reading person");
    eerste = p.OpmRecord();
  } else {
    RelatieMV77 r;
    Verwacht(r.Lees(relatie) != 0, "reading relation");
    eerste = r.OpmRecord();
  }
  OpmMV77 opm;
  const int16_t vorige = eerste == 0 ? int16_t{0} : opm.RecordnrEindeKetting(eerste);
  opm.SchrijfOpmerking(tekst, records, vorige, persoon, relatie, eerste, 1, rubriek);
}

void Bouw() {
  HM().GezNamen[1] = "RKRooms-Katholiek";
  HM().GezNamen[2] = "BSBurgerlijk";
  Plaats(2, "Leiden");
  Plaats(3, "Delft");
  Plaats(4, "Amsterdam");
  proef::VoegPersoonToe({{"Voornaam", "Jan"},
                         {"Achternaam", "van den Berg"},
                         {"Geslacht", "M"},
                         {"Beroep", "smid"},
                         {"GebDatum", "15-03-1950"},
                         {"GebPlaats", "2"},
                         {"DoopDatum", "20-03-1950"},
                         {"DoopPlaats", "3"},
                         {"DoopReligie", "RK"},
                         {"Relatie1", "2"}});
  proef::VoegPersoonToe({{"Voornaam", "Maria"},
                         {"Achternaam", "Smit"},
                         {"Geslacht", "V"},
                         {"GebCorr", "C"},
                         {"GebDatum", "  -  -1952"},
                         {"OvlCorr", "V"},
                         {"OvlDatum", "01-05-2000"},
                         {"OvlPlaats", "3"},
                         {"BegrDatum", "05-05-2000"},
                         {"BegrPlaats", "10004"},
                         {"BegrCrem", "1"},
                         {"Relatie1", "2"}});
  proef::VoegPersoonToe({{"Voornaam", "Kees"},
                         {"Achternaam", "van den Berg"},
                         {"Geslacht", "M"},
                         {"GebCorr", "T"},
                         {"GebDatum", "  -  -1975"},
                         {"DoopDatum", "  -  -1976"},
                         {"DoopPlaats", "3"},
                         {"DoopReligie", "RK"},
                         {"Ouders", "2"}});
  proef::VoegPersoonToe({{"Geslacht", "V"}, {"Ouders", "2"}});
  proef::VoegPersoonToe({{"Voornaam", "Piet"},
                         {"Achternaam", "Bos"},
                         {"Geslacht", "M"},
                         {"GebDatum", "15-03-    "},
                         {"OvlCorr", "T"},
                         {"OvlDatum", "  -  -1990"},
                         {"BegrDatum", "  -  -1991"},
                         {"BegrPlaats", "20002"},
                         {"Relatie1", "3"},
                         {"Relatie2", "4"}});
  proef::VoegPersoonToe({{"Voornaam",
                          "Ren\xE9"
                          "e"},
                         {"Achternaam", "Ree"},
                         {"Geslacht", "V"},
                         {"OvlCorr", "N"},
                         {"OvlDatum", "  -  -2001"},
                         {"Relatie1", "3"},
                         {"Relatie2", "5"}});
  Relatie(2, {{"ManNr", "2"},
              {"VrouwNr", "3"},
              {"HuwSoort", "BS"},
              {"WHuwDatum", "01-05-1974"},
              {"WHuwPlaats", "3"},
              {"KHuwDatum", "02-05-1974"},
              {"KHuwPlaats", "3"},
              {"Religie", "RK"},
              {"Kind1", "4"},
              {"Kind2", "5"}});
  Relatie(3, {{"ManNr", "6"}, {"VrouwNr", "7"}, {"HuwSwPs", "1"}});
  Relatie(4, {{"ManNr", "6"}, {"HuwCorr", "T"}, {"WHuwDatum", "  -  -1990"}, {"KHuwDatum", "  -  -1991"}});
  Relatie(5, {{"VrouwNr", "7"}, {"KHuwSch", "1"}, {"KHuwDatum", "03-06-1999"}, {"KHuwPlaats", "3"}});
  Opmerking(2, 0, 4096, {"Kwam uit Leiden.", "Was smid van beroep."});
  Opmerking(2, 0, 2048, {"Smederij aan de Gracht", "tot 1980"});
  Opmerking(5, 0, 8, {"Geboren op zee,", "datum onbekend."});
  Opmerking(0, 2, -2, {"Ondertrouw niet gevonden."});
}

}  // namespace exportset
