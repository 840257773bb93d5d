// The service's dBase tables read into memory, and the lookups of provinces
// and countries over them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "contact_export/TRXNamen.h"
#include "contact_export/TRXTabellen.h"
#include "platform/forms/MsgBox.h"
#include "ContactTest.h"

namespace {

using testsupport::ContactTest;
using testsupport::DbfTabel;
using testsupport::TRXCodeNaam;
using testsupport::TRXPlaats;

class TRXTabellenTest : public ContactTest {};

TEST_F(TRXTabellenTest, ReadsEveryRecordKeepingItsSpacesAndConvertingCodePage437) {
  // A deleted record (flag "*") is loaded like any other.
  schrijfPlaatsen({TRXPlaats("Leiden", "ZH", "NL"), "*" + TRXPlaats("Gr\x81nberg", "", "D")});
  std::vector<int32_t> gelezen;
  EXPECT_EQ(LeesTRXTabel(TRXTabel::Plaatsen, [&](int32_t n) { gelezen.push_back(n); }), 2);
  EXPECT_EQ(gelezen, (std::vector<int32_t>{1, 2}));
  const auto& plaatsen = TRX().Plaatsen;
  ASSERT_EQ(plaatsen.size(), 3u);
  EXPECT_EQ(plaatsen[1], "Leiden                   ZH NL ");
  EXPECT_EQ(TRXPlaatsNaam(plaatsen[2]), "Gr\xFCnberg");
  EXPECT_EQ(TRXPlaatsProv(plaatsen[2]), "");
  EXPECT_EQ(TRXPlaatsLand(plaatsen[2]), "D");
}

TEST_F(TRXTabellenTest, TenThousandEntriesFromTheCountBytes) {
  std::vector<std::string> records(10000, TRXCodeNaam("NH", "Noord-Holland"));
  dir.write("TRXDATA/TRXPRV!!.DBF", DbfTabel(98, 24, records));
  EXPECT_EQ(LeesTRXTabel(TRXTabel::Provincies), 10000);
  EXPECT_EQ(dir.read("TRXDATA/TRXPRV!!.DBF").substr(4, 4), std::string("\x10\x27\x00\x00", 4));
}

// A table is read no further than the records its 16-bit indexes reach: the
// gigabytes of a file that go on past them take no memory.
TEST_F(TRXTabellenTest, NothingPastTheRecordsAnIndexReachesIsRead) {
  dir.write("TRXDATA/TRXPRV!!.DBF", DbfTabel(98, 24, {TRXCodeNaam("NH", "Noord-Holland")}));
  std::filesystem::resize_file(dir / "TRXDATA/TRXPRV!!.DBF", 8LL << 30);
  EXPECT_EQ(LeesTRXTabel(TRXTabel::Provincies), 1);
  EXPECT_EQ(TRXNaam(TRX().Provincies[1]), "Noord-Holland");
}

// A pipe or a device under a table's name is refused at once, as a table
// that cannot be opened: nothing waits on it.
TEST_F(TRXTabellenTest, RefusedTablesLeaveTheTableEmpty) {
  std::string pad = dir / "TRXDATA/TRXLND!!.DBF";
  std::string beschadigd = "TRX-landenbestand " + pad + " is beschadigd of is geen tabel van de Contactdienst";
  const std::string kanNiet = "Kan TRX-landenbestand " + pad + " niet openen";
  const struct {
    const char* naam;
    std::string bytes;  // empty: no file
    std::string melding;
    std::function<void()> anders = {};  // what is under the name instead
  } gevallen[] = {
      {"missing file", "", kanNiet},
      {"a pipe", "", kanNiet, [&] { ASSERT_EQ(::mkfifo(pad.c_str(), 0644), 0); }},
      {"a device", "", kanNiet, [&] { std::filesystem::create_symlink("/dev/zero", pad); }},
      {"count 0", DbfTabel(98, 24, {}), "Fout: geen landen in TRX landenbestand gevonden"},
      {"header of a place table", DbfTabel(130, 32, {TRXPlaats("A", "", "")}), beschadigd},
      {"fewer records than counted", DbfTabel(98, 24, {TRXCodeNaam("NL", "Nederland")}, 2), beschadigd},
      {"count beyond the 16-bit indexes", DbfTabel(98, 24, {}, 40000), beschadigd},
      {"shorter than a header", std::string("\x03\x01\x01\x01\x05\x00\x00\x00", 8), beschadigd},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    files::Kill(pad);
    if (!g.bytes.empty()) dir.write("TRXDATA/TRXLND!!.DBF", g.bytes);
    if (g.anders) g.anders();
    antwoord(forms::vbOK);
    ::alarm(10);
    EXPECT_EQ(LeesTRXTabel(TRXTabel::Landen), 0);
    ::alarm(0);
    EXPECT_EQ(TRX().AantalTRXLanden(), 0);
    EXPECT_EQ(meldingen(), (std::vector<testsupport::Melding>{{g.melding, forms::vbCritical}}));
  }
}

TEST_F(TRXTabellenTest, ProvinceAndCountryLookups) {
  schrijfPlaatsen({TRXPlaats("Leiden", "ZH", "NL")});
  schrijfProvincies({TRXCodeNaam("ZH", "Zuid-Holland"), TRXCodeNaam("DR", "Drenthe"), TRXCodeNaam("BLG", "Luik")});
  schrijfLanden({TRXCodeNaam("D", "Duitsland"), TRXCodeNaam("B", "Belgie")});
  leesTabellen();
  // The built-in table first, with its exact key of both codes.
  EXPECT_EQ(ProvincieNaam("NH", "NL"), "Noord - Holland");
  EXPECT_EQ(ProvincieNaam("NH", "USA"), "New Hampshire");
  EXPECT_EQ(ProvincieNaam("GE", "CH"), "Gen\xE8ve ");
  EXPECT_EQ(ProvincieNaam("SA", "???"), "Salop");
  // Else the service's table by code, any country.
  EXPECT_EQ(ProvincieNaam("dr", "B"), "Drenthe");
  EXPECT_EQ(ProvincieNaam("XX", "NL"), "");
  EXPECT_EQ(ZoekProvincieCode("zuid-holland"), "ZH");
  EXPECT_EQ(ZoekProvincieCode("Noord - Holland"), "");
  // Country codes with their usual other spellings.
  EXPECT_EQ(ZoekLandNaam("BRD"), "Duitsland");
  EXPECT_EQ(ZoekLandNaam("b"), "Belgie");
  EXPECT_EQ(ZoekLandNaam("BEL"), "Belgie");
  EXPECT_EQ(ZoekLandNaam("NL"), "Nederland");
  EXPECT_EQ(ZoekLandNaam("nl"), "");
  EXPECT_EQ(ZoekLandCode("DUITSLAND"), "D");
  EXPECT_EQ(ZoekLandCode("Nederland"), "NL");
  EXPECT_EQ(ZoekLandCode("nederland"), "");
}

}  // namespace
