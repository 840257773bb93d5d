#pragma once
// A small data set with the contact service's tables beside it: the set's
// text directory DATA/TEST/TEKST for the output, the tables in TRXDATA.
#include <cstdint>
#include <string>
#include <vector>

#include "contact_export/TRXTabellen.h"
#include "platform/files/FileSystem.h"
#include "settings/IniClass.h"
#include "support/FamilieTest.h"

namespace testsupport {

// A dBase III table as the service ships it: header with the count and the
// header and record lengths, a field area, then records of a deletion flag
// and the data filled with spaces.
inline std::string DbfTabel(size_t kopLengte, size_t recordLengte, const std::vector<std::string>& records,
                            uint32_t aantal = UINT32_MAX) {
  if (aantal == UINT32_MAX) aantal = static_cast<uint32_t>(records.size());
  std::string bytes(kopLengte, '\0');
  bytes[0] = 3;
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>((aantal >> (8 * i)) & 0xFF);
  bytes[8] = static_cast<char>(kopLengte & 0xFF);
  bytes[9] = static_cast<char>(kopLengte >> 8);
  bytes[10] = static_cast<char>(recordLengte & 0xFF);
  bytes[11] = static_cast<char>(recordLengte >> 8);
  bytes[kopLengte - 1] = '\r';
  for (const std::string& record : records) {
    std::string r = record[0] == '*' ? record : " " + record;
    r.resize(recordLengte, ' ');
    bytes += r;
  }
  return bytes;
}

// A place entry: name, province and country padded to 25, 3 and 3.
inline std::string TRXPlaats(std::string naam, std::string prov, std::string land) {
  naam.resize(25, ' ');
  prov.resize(3, ' ');
  land.resize(3, ' ');
  return naam + prov + land;
}

// A province or country entry: code padded to 3, name to 20.
inline std::string TRXCodeNaam(std::string code, std::string naam) {
  code.resize(3, ' ');
  naam.resize(20, ' ');
  return code + naam;
}

class ContactTest : public FamilieTest {
 protected:
  void SetUp() override {
    FamilieTest::SetUp();
    IniClass ini;
    ini.IniZet("Systeem", "Data", dir / "DATA");
    ini.IniZet("Systeem", "Set", "TEST");
    ini.IniZet("TRX", "Data", dir / "TRXDATA");
    files::MkDir(dir / "DATA");
    files::MkDir(dir / "DATA/TEST");
    files::MkDir(dir / "DATA/TEST/TEKST");
    files::MkDir(dir / "TRXDATA");
  }
  void TearDown() override {
    TRX().Leeg();
    FamilieTest::TearDown();
  }

  void schrijfPlaatsen(const std::vector<std::string>& entries) {
    dir.write("TRXDATA/TRXPLT!!.DBF", DbfTabel(130, 32, entries));
  }
  void schrijfProvincies(const std::vector<std::string>& entries) {
    dir.write("TRXDATA/TRXPRV!!.DBF", DbfTabel(98, 24, entries));
  }
  void schrijfLanden(const std::vector<std::string>& entries) {
    dir.write("TRXDATA/TRXLND!!.DBF", DbfTabel(98, 24, entries));
  }
  // The three tables read into memory, as the export's first passes do.
  void leesTabellen() {
    ASSERT_GT(LeesTRXTabel(TRXTabel::Plaatsen), 0);
    ASSERT_GT(LeesTRXTabel(TRXTabel::Provincies), 0);
    ASSERT_GT(LeesTRXTabel(TRXTabel::Landen), 0);
  }
  // A place of the set with its province code.
  int16_t plaats(const std::string& naam, const std::string& prov) {
    int16_t nr = FamilieTest::plaats(naam);
    PlaatsMV77 record;
    EXPECT_EQ(record.Lees(nr), -1);
    record.Zet("Provcode", prov);
    EXPECT_EQ(record.Schrijf(nr), -1);
    return nr;
  }
};

}  // namespace testsupport
