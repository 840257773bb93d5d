// The viewer's "Opslaan Als" onto a file the user already has (a link to a
// file readable by its owner and group only, with a file of the user's
// beside it named like a staged one), once for every read and every write
// with that one failing, and once with the disk gone from each on. Whatever
// fails, the file is as it was or the whole copy, with its permissions and
// its link; the user is told once and never "De tekst is opgeslagen." after
// a failure; the file shown and the user's neighbouring file stay, and
// nothing of the run is left that the user was not told of.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/Faults.h"
#include "platform/forms/Forms.h"
#include "sweep/Bevindingen.h"
#include "sweep/GebruikersBestand.h"
#include "support/Bevestiger.h"
#include "support/ElkeFout.h"
#include "support/ShellFixture.h"
#include "viewer/ToonTekst.h"

namespace {

using files::faults::Op;

const std::string kOpgeslagen = "De tekst is opgeslagen.";

class OpslaanAlsSweep : public testsupport::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    leesInstellingen();
  }
};

TEST_F(OpslaanAlsSweep, TheFileIsAsItWasOrTheWholeCopyAndKeepsWhatTheUserHad) {
  const std::string getoond = "een\r\ntwee\r\ndrie\r\n";
  const std::string eerder = "eerder\r\n";
  const sweep::GebruikersBestand kopie(dir, "KOPIE.TXT");
  std::vector<std::string> fout;
  int punten = 0;
  const auto zetTerug = [&] {
    forms::UnloadAll();
    kopie.Maak(eerder);
    dir.write("T.TXT", getoond);
    HM().TekstFile = dir / "T.TXT";
    // The viewer shows its first page before the user chooses to save.
    forms::get<ToonTekst>();
  };
  const auto opslaan = [&] {
    dynamic_cast<headless::HeadlessBackend&>(forms::CurrentBackend()).AnswerFile(kopie.Pad());
    forms::get<ToonTekst>().SaveButton.Press();
  };
  for (const bool weg : {false, true}) {
    for (Op op : {Op::Read, Op::Write}) {
      testsupport::ElkeFout(
          op, backend, zetTerug, opslaan,
          [&](const std::string& wat, const testsupport::Bevestiger& gebruiker) {
            ++punten;
            const std::string waar = wat + (weg ? " and every one after it" : "") + " failing: ";
            const std::string nu = kopie.Inhoud();
            const auto& meldingen = gebruiker.meldingen;
            if (nu != eerder && nu != getoond) fout.push_back(waar + "the file holds part of the copy");
            if (meldingen.size() != 1) {
              fout.push_back(waar + std::to_string(meldingen.size()) + " messages");
            } else if (meldingen[0] == kOpgeslagen && nu != getoond) {
              fout.push_back(waar + "\"" + kOpgeslagen + "\" without the copy");
            } else if (meldingen[0] != kOpgeslagen && nu != eerder) {
              fout.push_back(waar + "the copy was made, but the user was told it failed");
            }
            kopie.Controleer(waar, meldingen, fout);
            if (dir.read("T.TXT") != getoond) fout.push_back(waar + "the file shown changed");
          },
          weg);
    }
  }
  EXPECT_GT(punten, 4);
  sweep::GeenBevindingen(fout);
}

}  // namespace
