#include "KwstFamilie.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "reports/ahnentafel/KwartierSchrijver.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstMaakTemp.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "settings/IniClass.h"
#include "support/GoldenText.h"
#include "support/ProefSet.h"

namespace kwfam {

int16_t Familie::Persoon(const std::string& voornaam, const std::string& achternaam, const std::string& geslacht,
                         const Velden& velden) {
  Velden alle{{"Voornaam", voornaam}, {"Achternaam", achternaam}, {"Geslacht", geslacht}};
  alle.insert(alle.end(), velden.begin(), velden.end());
  return proef::VoegPersoonToe(alle);
}

int16_t Familie::Relatie(int16_t man, int16_t vrouw, const Velden& velden, std::initializer_list<int16_t> kinderen) {
  RelatieMV77 relatie;
  auto nr = static_cast<int16_t>(relatie.AantalRecords() + 1);
  relatie.Nieuw(nr);
  relatie.Zet("ManNr", rt::CStr(man));
  relatie.Zet("VrouwNr", rt::CStr(vrouw));
  for (const auto& [veld, waarde] : velden) relatie.Zet(veld, waarde);
  int k = 0;
  for (int16_t kind : kinderen) relatie.Zet("Kind" + std::to_string(++k), rt::CStr(kind));
  HM().RelNr = nr;
  relatie.Schrijf();

  PersoonMV77 persoon;
  auto zet = [&](int16_t p, const std::string& veld) {
    persoon.Lees(p);
    persoon.Zet(veld, rt::CStr(nr));
    HM().PersNr = p;
    persoon.Schrijf();
  };
  for (int16_t partner : {man, vrouw}) {
    if (partner != 0) zet(partner, "Relatie" + std::to_string(++relaties_[partner]));
  }
  for (int16_t kind : kinderen) zet(kind, "Ouders");
  return nr;
}

int16_t Familie::Plaats(const std::string& naam) {
  PlaatsMV77 plaats;
  const auto nr = ++plaatsen_;
  plaats.Nieuw(nr);
  plaats.Zet("Plaatsnaam", naam);
  plaats.Zet("Provcode", "NH");
  plaats.Schrijf(nr);
  return nr;
}

void Familie::Opmerking(int16_t persoon, int16_t relatie, int16_t rubriek, int16_t prog,
                        std::vector<std::string> regels) {
  OpmTekstRegels tekst;
  for (size_t i = 0; i < regels.size() && i < tekst.size(); ++i) tekst[i] = regels[i];
  OpmRegelRecords records{};
  int16_t eerste = 0;
  if (persoon != 0) {
    PersoonMV77 p;
    p.Lees(persoon);
    eerste = p.OpmRecord();
  } else {
    RelatieMV77 r;
    r.Lees(relatie);
    eerste = r.OpmRecord();
  }
  OpmMV77 opm;
  const int16_t vorige = eerste == 0 ? int16_t{0} : opm.RecordnrEindeKetting(eerste);
  opm.SchrijfOpmerking(tekst, records, vorige, persoon, relatie, eerste, prog, rubriek);
}

void KwstTest::SetUp() {
  ProgramTest::SetUp();
  KP() = KwstParameters{};
  KT() = Kwartiertabel{};
  rt::FixClock({2026, 12, 14, 10, 0, 0});
  dir.write("MORIVANT.INI",
            "[Gebruiker]\r\nVoornaam=Jan\r\nNaam=de Vries\r\n[Systeem]\r\nTempdir=" + dir.path() + "/TEMP\r\n");
  std::filesystem::create_directory(dir / "TEMP");
  IniClass().IniLees();
  HM().RegelBreedte = HM().Tekstbr;
  proef::OpenLegeSet();
  backend.ClearRecords();
}

void KwstTest::TearDown() {
  ProgramTest::TearDown();
  rt::UseSystemClock();
}

void KwstTest::standaardOpties(int16_t proband) {
  KwstParameters& kp = KP();
  kp.ProbandNr = proband;
  kp.KwNrProband = "1";
  kp.KwVanafKwartier = "1";
  kp.KwMaxGen = 80;
  kp.KwSoortUitv = 1;
  kp.KwOokOpm = -1;
  kp.KwVolgHerh = 0;
  kp.KwTitelTekst = "Kwartierstaat van de familie";
  kp.KwMaakTekst = kKwMaakTekst;
  kp.KwCopyrightTekst = CopyrightRegel();
  HM().HtmlUitvoer = 0;
  HM().KwOokNummers = 0;
}

std::string KwstTest::rapport() { return rapport(SchrijfKwartierstaat, KwstRapportPad()); }

std::string KwstTest::rapport(SchrijfUitkomst (*schrijf)(const std::string&, Voortgang&), const std::string& pad) {
  Voortgang stil;
  bool maximum = false;
  EXPECT_TRUE(BouwKwartierstaat(stil, maximum));
  EXPECT_EQ(schrijf(pad, stil), SchrijfUitkomst::Klaar);
  std::ifstream in(pad, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int16_t KwstTest::stamboom() {
  const int16_t utrecht = fam.Plaats("Utrecht");
  const int16_t zwolle = fam.Plaats("Zwolle");
  const int16_t hendrik = fam.Persoon("Hendrik", "Jansen", "M", {{"GebJaar", "1890"}, {"BegrDatum", "03-01-1960"}});
  const int16_t aaltje = fam.Persoon("Aaltje", "Visser", "V", {{"DoopDatum", "14-02-1892"}});
  const int16_t willem = fam.Persoon("Willem", "de Boer", "M");
  const int16_t klaas = fam.Persoon("Klaas", "Jansen", "M");
  const int16_t pieter = fam.Persoon("Pieter", "Jansen", "M",
                                     {{"GebDatum", "05-06-1920"},
                                      {"GebPlaats", std::to_string(utrecht)},
                                      {"OvlDatum", "07-08-1990"},
                                      {"OvlPlaats", std::to_string(zwolle)}});
  const int16_t trijntje = fam.Persoon("Trijntje", "Mulder", "V");
  const int16_t grietje = fam.Persoon("Grietje", "de Boer", "V", {{"GebDatum", "09-10-1922"}});
  const int16_t els = fam.Persoon("Els", "Jansen", "V", {{"GebJaar", "1948"}});
  const int16_t jan = fam.Persoon("Jan", "Jansen", "M", {{"GebDatum", "01-02-1950"}, {"Beroep", "timmerman"}});
  const int16_t marie = fam.Persoon("Marie", "Bakker", "V");
  const int16_t kees = fam.Persoon("Kees", "Bakker", "M");
  const int16_t anna = fam.Persoon("Anna", "Smit", "V");
  fam.Relatie(hendrik, aaltje, {{"KHuwDatum", "12-05-1915"}}, {klaas, pieter});
  fam.Relatie(willem, 0, {}, {grietje});
  fam.Relatie(pieter, trijntje, {{"WHuwDatum", "01-01-1945"}});
  fam.Relatie(pieter, grietje, {{"OtrDatum", "01-03-1947"}, {"WHuwPlaats", std::to_string(utrecht)}}, {els, jan});
  fam.Relatie(kees, anna, {}, {marie});
  fam.Relatie(jan, marie, {{"WHuwDatum", "10-06-1975"}});
  return jan;
}

void KwstTest::vergelijkGolden(const std::string& naam, const std::string& inhoud) {
  testsupport::ExpectGoldenText(inhoud, "reports/ahnentafel/golden/" + naam);
}

}  // namespace kwfam
