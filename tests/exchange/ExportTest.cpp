/*
 * Fixture and helpers for export tests. SetUp writes a settings file naming the data directory,
 * the set PROEF, a temp directory and user details, then reads it, creates the text and temp
 * directories, fixes the clock, opens an empty set and builds the export data set into it.
 * TearDown restores the system clock and checks that every queued step ran. Regels splits written
 * text into lines, and ZetPersoon and ZetRelatie rewrite fields of a stored record.
 */
#include "exchange/ExportTest.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "exchange/ExpSelectie.h"
#include "exchange/ExportSet.h"
#include "platform/forms/Forms.h"
#include "platform/headless/Steps.h"
#include "platform/runtime/Clock.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "settings/IniClass.h"
#include "support/ProefSet.h"

namespace exporttest {

using namespace headless;

void ExportTest::SetUp() {
  ProgramTest::SetUp();
  dir.write("MORIVANT.INI", "[Systeem]\r\nData=" + dir.path() + "/DATA\r\nSet=PROEF\r\nTempdir=" + dir.path() +
                                "/TEMP\r\n[Gebruiker]\r\nVoornaam=Jan\r\nNaam=de Vries\r\nAdres=Dorpsstraat 1\r\n"
                                "Postcode=2311 AA\r\nPlaats=Leiden\r\nLand=Nederland\r\nTelefoon= 071-1234567\r\n");
  // The settings must be read before TekstDir is asked for, since that directory comes from them.
  IniClass().IniLees();
  std::filesystem::create_directories(IniClass().TekstDir());
  std::filesystem::create_directories(dir / "TEMP");
  // A fixed clock keeps any date or time written into the output the same on every run.
  rt::FixClock({2026, 12, 14, 9, 5, 7});
  proef::OpenLegeSet();
  // Bouw writes into the files that OpenLegeSet just opened, so it must follow it.
  exportset::Bouw();
  WisSelectie();
  // Records kept while building the set are cleared before the test itself starts.
  backend.ClearRecords();
}

void ExportTest::TearDown() {
  rt::UseSystemClock();
  EXPECT_TRUE(backend.AllStepsDone());
  WisSelectie();
  ProgramTest::TearDown();
}

std::string ExportTest::tekstDir() const { return IniClass().TekstDir(); }

std::vector<Step> ExportTest::KiesAlles() {
  // The Answer step replies OK to the message box that follows the select-all click.
  return {Click("KiesAllesButton"), Answer(forms::vbOK), Click("OKButton"), Click("OKButton")};
}

void ZetPersoon(int16_t nr, const std::vector<std::pair<std::string, std::string>>& velden) {
  PersoonMV77 p;
  ASSERT_TRUE(p.Lees(nr));
  for (const auto& [veld, waarde] : velden) p.Zet(veld, waarde);
  // Schrijf is called with HM().PersNr set to the record just read.
  HM().PersNr = nr;
  ASSERT_TRUE(p.Schrijf());
}

void ZetRelatie(int16_t nr, const std::vector<std::pair<std::string, std::string>>& velden) {
  RelatieMV77 r;
  ASSERT_TRUE(r.Lees(nr));
  for (const auto& [veld, waarde] : velden) r.Zet(veld, waarde);
  HM().RelNr = nr;
  ASSERT_TRUE(r.Schrijf());
}

std::vector<std::string> Regels(const std::string& tekst) {
  std::vector<std::string> regels;
  // Only text ending in CRLF becomes a line, so a last piece without CRLF is dropped and empty
  // lines are kept; "a\r\n\r\nb" gives {"a", ""}.
  for (size_t begin = 0, eind; (eind = tekst.find("\r\n", begin)) != std::string::npos; begin = eind + 2) {
    regels.push_back(tekst.substr(begin, eind - begin));
  }
  return regels;
}

}  // namespace exporttest
