// The remark editor's save of a page that grows by a line and of one that
// shrinks, once for every open, read and write with that one failing, and
// once with the disk gone from each on. Whatever fails, nothing typed is
// lost: an editor that closed has saved the page as typed, and one that
// stayed open still holds the text and saves it at the next try, once
// nothing fails; the field's other remark stays as it was; a save that
// failed says so, a few times at most.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "entry/WijzigOpm.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Forms.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"
#include "support/Bevestiger.h"
#include "support/ElkeFout.h"
#include "support/ProefSetFixture.h"
#include "sweep/Bevindingen.h"

namespace {

using files::faults::Op;

constexpr int16_t kPersoon = 8;
constexpr int16_t kBeroep = 2048;
constexpr int16_t kGebPlaats = 4;
const char* const kBestanden[] = {"PROEF.PRS", "PROEF.RLT", "PROEF.OPM", "PROEF.PLT"};

// Line `regel` of the person's remark on a field, as the reports read it.
std::string Regel(int16_t rubriek, int16_t regel) {
  PersoonMV77 p;
  if (!p.Lees(kPersoon)) return "<unreadable person>";
  return OpmMV77().OpmerkingTekst(p.OpmCode(), p.OpmRecord(), rubriek, regel, Onwaar);
}

// A new remark of the given lines on a field of the person.
void SchrijfOpmerking(int16_t rubriek, const std::vector<std::string>& regels) {
  PersoonMV77 p;
  ASSERT_TRUE(p.Lees(kPersoon));
  OpmTekstRegels tekst;
  for (size_t k = 0; k < regels.size(); ++k) tekst[k] = regels[k];
  OpmRegelRecords records{};
  HM().PersNr = kPersoon;
  ASSERT_TRUE(OpmMV77().SchrijfOpmerking(tekst, records, 0, kPersoon, 0, p.OpmRecord(), 23, rubriek));
}

std::vector<std::string> Regels(int aantal, char eerste) {
  std::vector<std::string> regels;
  for (int k = 0; k < aantal; ++k) regels.emplace_back(70, static_cast<char>(eerste + k));
  return regels;
}

class WijzigOpmSweep : public testsupport::ProefSetTest {
 protected:
  void SetUp() override {
    ProefSetTest::SetUp();
    SchrijfOpmerking(kGebPlaats, {"geboren in de molen"});
    SchrijfOpmerking(kBeroep, Regels(2, 'a'));
    for (const char* naam : kBestanden) begin_.push_back(dir.read(naam));
  }

  // The set as it was before the save, opened again as the shell leaves it.
  void zetTerug() {
    files::CloseAll();
    forms::UnloadAll();
    for (size_t i = 0; i < begin_.size(); ++i) dir.write(kBestanden[i], begin_[i]);
    const size_t lengtes[] = {PersoonMV77::kLengte, RelatieMV77::kLengte, OpmMV77::kLengte, PlaatsMV77::kLengte};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(files::OpenRandom(i + 1, kBestanden[i], lengtes[i]).ok());
    Hoofdmodule& hm = HM();
    hm.PersNr = kPersoon;
    hm.OpmVeldCode = kBeroep;
    hm.OpmKop = ">> Beroep";
    hm.OpmRegelStart = 0;
  }

  std::vector<std::string> begin_;
};

TEST_F(WijzigOpmSweep, NothingTypedIsLostAndAFailedSaveCanBeTriedAgain) {
  std::vector<std::string> fout;
  int punten = 0;
  for (const std::vector<std::string>& regels : {Regels(3, 'p'), Regels(1, 'x')}) {
    std::string tekst;
    for (const std::string& r : regels) tekst += (tekst.empty() ? "" : " ") + r;
    const std::string soort = regels.size() == 3 ? "growing page, " : "shrinking page, ";
    // Whether the page reads as typed and the other field's remark as it was.
    const auto bewaard = [&](const std::string& waar) {
      for (size_t k = 0; k <= regels.size(); ++k) {
        if (Regel(kBeroep, static_cast<int16_t>(k + 1)) != (k < regels.size() ? regels[k] : "")) {
          fout.push_back(waar + "line " + std::to_string(k + 1) + " is not as typed");
        }
      }
      if (Regel(kGebPlaats, 1) != "geboren in de molen") fout.push_back(waar + "the other field's remark changed");
    };
    const auto zetKlaar = [&] {
      zetTerug();
      forms::get<WijzigOpm>().OpmTekst.SetText(tekst);
    };
    for (const bool weg : {false, true}) {
      for (Op op : {Op::Open, Op::Read, Op::Write}) {
        testsupport::ElkeFout(
            op, backend, zetKlaar, [] { forms::get<WijzigOpm>().Opslaan.Press(); },
            [&](const std::string& wat, const testsupport::Bevestiger& gebruiker) {
              ++punten;
              const std::string waar = soort + wat + (weg ? " and every one after it" : "") + " failing: ";
              if (gebruiker.meldingen.size() > 5) {
                fout.push_back(waar + std::to_string(gebruiker.meldingen.size()) + " messages");
              }
              if (forms::isLoaded<WijzigOpm>()) {
                WijzigOpm& editor = forms::get<WijzigOpm>();
                if (gebruiker.meldingen.empty()) fout.push_back(waar + "the save failed without a word");
                if (editor.OpmTekst.Text() != tekst) fout.push_back(waar + "the editor lost the text typed");
                editor.Opslaan.Press();
                if (forms::isLoaded<WijzigOpm>()) {
                  fout.push_back(waar + "the next try, with nothing failing, did not save");
                  return;
                }
                bewaard(waar + "after the next try: ");
              } else {
                bewaard(waar + "closed: ");
              }
            },
            weg);
      }
    }
  }
  std::cout << "swept " << punten << " failing opens, reads and writes\n";
  EXPECT_GT(punten, 20);
  sweep::GeenBevindingen(fout);
}

}  // namespace
