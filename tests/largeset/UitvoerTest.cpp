// The exports, the checks and the cards over a generated set of a few
// thousand persons (GrootSet.h), compared with what the straightforward
// loops wrote for the same set (linear searches of the selection, each
// remark line looked up from the start of its chain, dates compared as
// text): the golden file holds the length, the number of lines and a
// digest of every output. On a difference the outputs are kept for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "exchange/AsciiRegels.h"
#include "exchange/ExpBestand.h"
#include "exchange/ExpSelectie.h"
#include "exchange/ExpVerslag.h"
#include "exchange/GedcomFam.h"
#include "exchange/GedcomUitvoer.h"
#include "largeset/GrootSet.h"
#include "platform/files/Checksum.h"
#include "platform/runtime/Clock.h"
#include "records/OpmEigenaar.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "repair/ControleRapport.h"
#include "repair/OpmRegels.h"
#include "repair/PltsRegels.h"
#include "repair/PrsRegels.h"
#include "repair/RelRegels.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/PersoonsKaart.h"
#include "reports/lists/RelatieKaart.h"
#include "settings/IniClass.h"
#include "support/GoldenText.h"
#include "support/ProefSet.h"
#include "support/ProgramFixture.h"

namespace {

std::string Inhoud(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Length, lines and the 64-bit FNV-1a digest of a file's bytes.
std::string Kenmerk(const std::string& naam, const std::string& inhoud) {
  const uint64_t digest = files::Checksum(inhoud);
  const auto regels = static_cast<size_t>(std::count(inhoud.begin(), inhoud.end(), '\n'));
  char tekst[160];
  std::snprintf(tekst, sizeof tekst, "%s %zu bytes %zu lines %016llx\n", naam.c_str(), inhoud.size(), regels,
                static_cast<unsigned long long>(digest));
  return tekst;
}

class GrootSetTest : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    dir.write("MORIVANT.INI", "[Systeem]\r\nData=" + dir.path() + "/DATA\r\nSet=PROEF\r\nTempdir=" + dir.path() +
                                  "/TEMP\r\n[Gebruiker]\r\nVoornaam=Jan\r\nNaam=de Vries\r\n");
    IniClass().IniLees();
    HM().Tekstbr = 80;
    HM().RegelBreedte = 80;
    std::filesystem::create_directories(IniClass().TekstDir());
    std::filesystem::create_directories(dir / "TEMP");
    rt::FixClock({2026, 12, 14, 9, 5, 7});
    proef::OpenLegeSet();
    grootset::Bouw();
    grootset::Selecteer();
  }
  void TearDown() override {
    rt::UseSystemClock();
    WisSelectie();
    ProgramTest::TearDown();
  }

  std::string tekst(const std::string& naam) const { return IniClass().TekstDir() + "/" + naam; }
  std::string tijdelijk(const std::string& naam) const { return IniClass().TempDir() + "/" + naam; }
};

void Gedcom(const std::string& pad, const std::string& log) {
  ExpBestand ged;
  ExpVerslag verslag;
  ASSERT_TRUE(ged.Open(pad) && verslag.Open(log));
  SchrijfGedcomKop(ged, verslag, pad);
  for (int k = 0; GeselecteerdePersonen()[k] > 0; ++k) SchrijfGedcomPersoon(GeselecteerdePersonen()[k], ged, verslag);
  for (int k = 0; GeselecteerdeRelaties()[k] > 0; ++k) SchrijfGedcomFamilie(GeselecteerdeRelaties()[k], ged, verslag);
  SchrijfGedcomTrailer(ged);
  EXPECT_TRUE(ged.Sluit() && verslag.Sluit());
}

void Ascii(const std::vector<std::string>& paden) {
  ExpBestand prs, rlt, opm;
  ExpVerslag log;
  ASSERT_TRUE(prs.Open(paden[0]) && rlt.Open(paden[1]) && opm.Open(paden[2]) && log.Open(paden[3]));
  AsciiUitvoer uit{prs, rlt, opm, log, TelSelectie(GeselecteerdePersonen()), TelSelectie(GeselecteerdeRelaties())};
  for (int k = 0; GeselecteerdePersonen()[k] > 0; ++k) AsciiPersoonsregel(GeselecteerdePersonen()[k], uit);
  for (int k = 0; GeselecteerdeRelaties()[k] > 0; ++k) AsciiRelatieregel(GeselecteerdeRelaties()[k], uit);
  EXPECT_TRUE(prs.Sluit() && rlt.Sluit() && opm.Sluit() && log.Sluit());
}

void Controle(const std::string& pad, ControleRegels& regels) {
  const ControleSoort soort{"Controle", "CONTROLE.TMP", "Geen data", "Record ", true, records::Bestand::Personen};
  EXPECT_EQ(SchrijfControleRapport(pad, soort, {{"Optie: ", true}}, regels, [](int) {}).uitkomst,
            RapportUitkomst::Geschreven);
}

void Kaarten(const char* bestand, int16_t laatste, void (*schrijf)(int16_t)) {
  RapportUitvoer rapport(TijdelijkPad(bestand), RapportUitvoer::Kaarten);
  ASSERT_TRUE(rapport.Open());
  for (int nr = 2; nr <= laatste; ++nr) schrijf(static_cast<int16_t>(nr));
  EXPECT_TRUE(rapport.SluitGoed());
}

TEST_F(GrootSetTest, ExportsChecksAndCardsWriteWhatTheStraightforwardLoopsWrote) {
  std::vector<std::pair<std::string, std::string>> uitvoer;  // name, path
  const auto neem = [&](const std::string& naam, const std::string& pad) { uitvoer.emplace_back(naam, pad); };

  Gedcom(tekst("PROEF.GED"), tekst("GEDCOM.LOG"));
  neem("PROEF.GED", tekst("PROEF.GED"));
  neem("GEDCOM.LOG", tekst("GEDCOM.LOG"));

  const std::vector<std::string> ascii = {tekst("PROEF_PRS.TXT"), tekst("PROEF_RLT.TXT"), tekst("PROEF_OPM.TXT"),
                                          tekst("EXPORT.LOG")};
  Ascii(ascii);
  for (const std::string& pad : ascii) neem(std::filesystem::path(pad).filename().string(), pad);

  PrsRegels personen{PrsOpties{}};
  Controle(tijdelijk("CTRL_PRS.TMP"), personen);
  neem("CTRL_PRS.TMP", tijdelijk("CTRL_PRS.TMP"));
  RelRegels relaties{RelOpties{}};
  Controle(tijdelijk("CTRL_REL.TMP"), relaties);
  neem("CTRL_REL.TMP", tijdelijk("CTRL_REL.TMP"));
  PltsRegels plaatsen{PltsOpties{}};
  Controle(tijdelijk("CTRLPLTS.TMP"), plaatsen);
  neem("CTRLPLTS.TMP", tijdelijk("CTRLPLTS.TMP"));
  OpmRegels opmerkingen;
  Controle(tijdelijk("CTRL_OPM.TMP"), opmerkingen);
  neem("CTRL_OPM.TMP", tijdelijk("CTRL_OPM.TMP"));

  Kaarten("PERS_KRT.TMP", PersoonMV77().AantalRecords(), &SchrijfPersoonsKaart);
  neem("PERS_KRT.TMP", tijdelijk("PERS_KRT.TMP"));
  Kaarten("REL_KRT.TMP", RelatieMV77().AantalRecords(), &SchrijfRelatieKaart);
  neem("REL_KRT.TMP", tijdelijk("REL_KRT.TMP"));

  // The check reports and the GEDCOM header name the files' own paths,
  // which lie in a fresh directory every run.
  std::string kenmerken;
  for (const auto& [naam, pad] : uitvoer) {
    std::string inhoud = Inhoud(pad);
    for (size_t p; (p = inhoud.find(dir.path())) != std::string::npos;) inhoud.replace(p, dir.path().size(), "<dir>");
    kenmerken += Kenmerk(naam, inhoud);
  }
  testsupport::ExpectGoldenText(kenmerken, "largeset/golden/uitvoer.txt");
  if (HasFailure()) {
    const auto bewaard = std::filesystem::temp_directory_path() / "mv77-largeset";
    std::filesystem::create_directories(bewaard);
    for (const auto& [naam, pad] : uitvoer) {
      std::filesystem::copy_file(pad, bewaard / naam, std::filesystem::copy_options::overwrite_existing);
    }
    ADD_FAILURE() << "the outputs are kept in " << bewaard.string();
  }
}

// Every line of every category of every owner as the exports' pass gives
// it, against the remark class, which walks from the start of the chain for
// each line: the same line under the same number, the same break where the
// pass breaks, and no remark after the last one where the pass goes through.
TEST_F(GrootSetTest, EveryRemarkLineIsTheOneTheRemarkClassFinds) {
  const auto vergelijk = [](int16_t code, int16_t eerste, const std::vector<int16_t>& rubrieken, const char* wie,
                            int nr) {
    OpmEigenaar doorloop(code, eerste);
    for (int16_t rubriek : rubrieken) {
      const auto gevonden = [&](int nummer) {
        return OpmMV77().OpmerkingTekst(code, eerste, rubriek, static_cast<int16_t>(nummer), 0);
      };
      int laatste = 0;
      bool heel = true;
      doorloop.VoorElkeRegel(
          rubriek,
          [&](int nummer, const std::string& tekst) {
            laatste = nummer;
            EXPECT_EQ(tekst, gevonden(nummer)) << wie << nr << " category " << rubriek << " line " << nummer;
            return !testing::Test::HasFailure();
          },
          [&](const OpmEigenaar::Breuk& breuk) {
            heel = false;
            EXPECT_EQ(breuk.tekst, gevonden(breuk.regel)) << wie << nr << " category " << rubriek;
          });
      if (heel) {
        EXPECT_EQ(gevonden((laatste + 9) / 10 * 10 + 1), "")
            << wie << nr << " category " << rubriek << " after line " << laatste;
      }
    }
  };
  const std::vector<int16_t> persoon = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096};
  const std::vector<int16_t> relatie = {-1, -2, -4, -8, -16, -32, -64, -128, -256};
  PersoonMV77 p;
  for (int nr = 2; nr <= PersoonMV77().AantalRecords(); ++nr) {
    if (p.Lees(static_cast<int16_t>(nr))) vergelijk(p.OpmCode(), p.OpmRecord(), persoon, "P", nr);
  }
  RelatieMV77 r;
  for (int nr = 2; nr <= RelatieMV77().AantalRecords(); ++nr) {
    if (r.Lees(static_cast<int16_t>(nr))) vergelijk(r.OpmCode(), r.OpmRecord(), relatie, "R", nr);
  }
}

}  // namespace
