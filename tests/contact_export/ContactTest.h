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
#include "support/TRXBestanden.h"

namespace testsupport {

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
    dir.write("TRXDATA/TRXPLT!!.DBF", TRXPlaatsenBestand(entries));
  }
  void schrijfProvincies(const std::vector<std::string>& entries) {
    dir.write("TRXDATA/TRXPRV!!.DBF", TRXProvinciesBestand(entries));
  }
  void schrijfLanden(const std::vector<std::string>& entries) {
    dir.write("TRXDATA/TRXLND!!.DBF", TRXLandenBestand(entries));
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
