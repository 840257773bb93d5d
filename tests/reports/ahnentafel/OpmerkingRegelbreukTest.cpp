// A general remark typed with line breaks, saved in the remark editor: it
// reads back as typed, is saved again unchanged with the same bytes, and
// its words come whole in the ahnentafel text and HTML and in the selection
// of remarks. A word longer than a line is saved only after a question; Nee
// writes nothing and puts the caret at the word.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "KwstFamilie.h"
#include "base/Hoofdmodule.h"
#include "entry/WijzigOpm.h"
#include "platform/headless/Steps.h"
#include "platform/runtime/LineBreak.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/SelectOpm.h"

namespace {

using namespace headless;

constexpr int16_t kAlgemeen = 4096;

// The words of a text, split at blanks, line breaks and HTML tags.
std::vector<std::string> Woorden(std::string_view tekst) {
  std::vector<std::string> woorden;
  std::string woord;
  for (size_t i = 0; i <= tekst.size(); ++i) {
    if (i < tekst.size() && tekst[i] == '<') i = std::min(tekst.find('>', i), tekst.size());
    if (i == tekst.size() || tekst[i] == '>' || tekst[i] == ' ' || rt::LineBreakAt(tekst, i) > 0) {
      if (!woord.empty()) woorden.push_back(std::exchange(woord, ""));
    } else {
      woord += tekst[i];
    }
  }
  return woorden;
}

// Whether the words of `deel` stand in `geheel` one after the other.
bool StaatIn(const std::vector<std::string>& geheel, const std::vector<std::string>& deel) {
  return std::search(geheel.begin(), geheel.end(), deel.begin(), deel.end()) != geheel.end();
}

class OpmerkingRegelbreuk : public kwfam::KwstTest {
 protected:
  // The editor on the person's general remark, with the user's steps.
  void Editor(int16_t persoon, std::vector<Step> stappen) {
    backend.Queue(std::move(stappen));
    Hoofdmodule& hm = HM();
    hm.PersNr = persoon;
    hm.OpmVeldCode = kAlgemeen;
    hm.OpmKop = ">> Algemeen";
    hm.OpmRegelStart = 0;
    forms::get<WijzigOpm>().Show(forms::vbModal);
  }
  static Step Tekst(const std::string& tekst) {
    return Check("the text", [tekst] { forms::get<WijzigOpm>().OpmTekst.SetText(tekst); });
  }
  // The selection of remarks for `zoek`, as its file holds it.
  std::string Selectie(const std::string& zoek) {
    RapportUitvoer lijst(TijdelijkPad("ZOEK_OPM.TMP"), RapportUitvoer::Lijst);
    EXPECT_TRUE(SchrijfOpmerkingSelectie(zoek, true));
    EXPECT_TRUE(lijst.SluitGoed());
    return tijdelijk("ZOEK_OPM.TMP");
  }
};

TEST_F(OpmerkingRegelbreuk, ReadsBackAsTypedAndComesWholeInEveryOutput) {
  const std::string link = "https://www.openarchieven.nl/bhic:8f3c2a1e-7d4b-4c1a-9e2f-0a1b2c3d4e5f";
  const std::string lang = "https://www.openarchieven.nl/" + std::string(97, 'x');  // 126 characters
  struct Geval {
    const char* naam;
    std::string tekst;
    std::string gelezen;  // as the editor reads it back; "": as typed
    std::string gezocht;  // a line the selection finds
  };
  const std::vector<Geval> gevallen = {
      {"a link on a line of its own",
       "Doopakte gevonden in het archief van Brabant, zie:\r\n" + link + "\r\nBron bekeken in 2024.", "", "Bron"},
      {"a separator between two paragraphs", "Eerste alinea.\r\n" + std::string(70, '=') + "\r\nTweede alinea.", "",
       "Tweede"},
      {"a break at the 80th character", std::string(20, 'a') + " " + std::string(57, 'b') + "\r\nnieuwe regel", "",
       "nieuwe"},
      {"a break as the last character of the page", "Alleen deze zin.\r\n", "", "deze"},
      {"a word longer than a line, saved after the question", "Zie " + lang + " voor de akte.",
       "Zie " + lang.substr(0, 80) + " " + lang.substr(80) + " voor de akte.", "akte"},
  };
  for (const Geval& geval : gevallen) {
    SCOPED_TRACE(geval.naam);
    const int16_t persoon = fam.Persoon("Joop", "Dekker", "M", {{"GebDatum", "04-05-1960"}});
    std::vector<Step> opslaan{Tekst(geval.tekst), Click("Opslaan")};
    if (geval.gelezen.size()) opslaan.push_back(Answer(forms::vbYes));
    Editor(persoon, opslaan);
    backend.ClearRecords();

    const std::string gelezen = geval.gelezen.empty() ? geval.tekst : geval.gelezen;
    const std::string voor = dir.read("PROEF.OPM");
    Editor(persoon, {Check("read back", [&] { EXPECT_EQ(forms::get<WijzigOpm>().OpmTekst.Text(), gelezen); }),
                     Click("Opslaan")});
    EXPECT_EQ(meldingen(), std::vector<testsupport::Melding>{});
    EXPECT_EQ(dir.read("PROEF.OPM"), voor) << "saved again unchanged";

    // Wide enough that the text writer cuts no word of 70 characters at its
    // margin, as it cuts every word longer than the room there: what is
    // looked at is what the remark holds.
    standaardOpties(persoon);
    HM().RegelBreedte = 100;
    const std::vector<std::string> woorden = Woorden(gelezen);
    EXPECT_TRUE(StaatIn(Woorden(rapport()), woorden)) << rapport();
    HM().HtmlUitvoer = -1;
    EXPECT_TRUE(StaatIn(Woorden(rapport()), woorden)) << rapport();

    const std::string selectie = Selectie(geval.gezocht);
    EXPECT_NE(selectie.find(geval.gezocht), std::string::npos) << selectie;
    EXPECT_EQ(selectie.find("\r\n\r\n"), selectie.size() - 4) << "no empty line but the last" << selectie;
  }
}

// A word longer than a line: the question names its start; Nee writes
// nothing and puts the caret at the word, in the box as typed.
TEST_F(OpmerkingRegelbreuk, AWordLongerThanALineIsSavedOnlyAfterTheQuestion) {
  const std::string lang = "https://www.openarchieven.nl/" + std::string(97, 'x');
  const std::string tekst = "Zie " + lang + " voor de akte.";
  const int16_t persoon = fam.Persoon("Joop", "Dekker", "M");
  const std::string voor = dir.read("PROEF.OPM");
  Editor(persoon, {Tekst(tekst), Click("Opslaan"), Answer(forms::vbNo),
                   Check("the caret at the word",
                         [&] {
                           const WijzigOpm& editor = forms::get<WijzigOpm>();
                           EXPECT_EQ(editor.ActiveControl(), &editor.OpmTekst);
                           EXPECT_EQ(editor.OpmTekst.SelStart(), 4);
                           EXPECT_EQ(editor.OpmTekst.Text(), tekst);
                         }),
                   Click("BackButton")});
  EXPECT_EQ(meldingen(), (std::vector<testsupport::Melding>{
                             {"Een woord langer dan een regel van 80 tekens wordt gesplitst en leest daarna met een "
                              "spatie erin:\r\n\"https://www.openarchieven.nl/xxxxxxxxxxx...\"\r\nToch opslaan ?",
                              forms::vbYesNo + forms::vbExclamation}}));
  EXPECT_EQ(dir.read("PROEF.OPM"), voor);
}

}  // namespace
