// The program's own GEDCOM export read back by its import into an empty set:
// every line the export writes is read without a log line, except where
// something is really not stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "exchange/ExpGedcom.h"
#include "exchange/ExportSet.h"
#include "exchange/ExportTest.h"
#include "exchange/GedcomImport.h"
#include "platform/files/NumberedFiles.h"
#include "platform/headless/Steps.h"
#include "records/RelatieMV77.h"
#include "support/ProefSet.h"

namespace {

using namespace headless;

class GedcomTerug : public exporttest::ExportTest {
 protected:
  // Everything exported into UIT.GED, up to the closing of the viewer.
  void exporteer() {
    ExpGedcom& venster = forms::get<ExpGedcom>();
    venster.Bestandsnaam.SetText(dir / "UIT.GED");
    std::vector<Step> stappen = KiesAlles();
    stappen.push_back(Click("OKButton"));
    stappen.push_back(Answer(forms::vbOK));
    stappen.push_back(Click("BackButton"));
    backend.Queue(stappen);
    venster.Show(forms::vbModal);
    meldingen();
  }

  // The file imported into an empty set; its log.
  std::string importeer() {
    files::CloseAll();
    for (const char* f : {"PROEF.PRS", "PROEF.RLT", "PROEF.OPM", "PROEF.PLT"}) std::filesystem::remove(dir / f);
    proef::OpenLegeSet();
    gedcom::GedcomVoortgang stil;
    EXPECT_EQ(gedcom::ImporteerGedcom(dir / "UIT.GED", stil).soort, gedcom::GedcomUitkomst::Soort::Voltooid);
    EXPECT_TRUE(meldingen().empty());
    return dir.read("DATA/PROEF/TEKST/GEDCOM.LOG");
  }

  static void zetRelatie(int16_t nr, const std::vector<std::pair<std::string, std::string>>& velden) {
    RelatieMV77 r;
    ASSERT_TRUE(r.Lees(nr));
    for (const auto& [veld, waarde] : velden) r.Zet(veld, waarde);
    HM().RelNr = nr;
    ASSERT_TRUE(r.Schrijf());
  }
};

// The export set with a remark on every field of a person and a relation, a
// kind of union under living together, a remark on an empty date and an
// empty place, and a religion the table does not name: the log says only
// that the import is done.
TEST_F(GedcomTerug, DeEigenExportGeeftEenLegeLog) {
  for (int16_t rubriek = 1; rubriek <= 4096; rubriek *= 2) {
    exportset::Opmerking(2, 0, rubriek, {"Opmerking " + std::to_string(rubriek)});
  }
  exportset::Opmerking(5, 0, 4, {"Plaats onbekend."});
  for (int16_t rubriek : {-1, -2, -4, -8, -16, -32, -64, -128, -256}) {
    exportset::Opmerking(0, 2, rubriek, {"Relatie " + std::to_string(rubriek)});
  }
  exportset::Opmerking(0, 3, -256, {"Samen in Leiden."});
  exportset::Opmerking(0, 5, -64, {"Scheiding uitgesproken."});
  zetRelatie(3, {{"HuwSoort", "RK"}});
  zetRelatie(4, {{"Religie", "XY"}});
  exporteer();

  EXPECT_EQ(importeer(), "Importeren voltooid\r\n");
}

}  // namespace
