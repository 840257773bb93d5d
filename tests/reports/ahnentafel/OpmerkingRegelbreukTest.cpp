// A general remark typed with line breaks, saved in the remark editor: it
// reads back as typed, is saved again unchanged with the same bytes, and
// its words come whole in the ahnentafel text and HTML and in the selection
// of remarks; what is typed after a break comes back from these and from the
// exports too. A word longer than a line is saved only after a question; Nee
// writes nothing and puts the caret at the word.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "KwstFamilie.h"
#include "base/Hoofdmodule.h"
#include "entry/WijzigOpm.h"
#include "exchange/AsciiRegels.h"
#include "exchange/ExpDumpOpm.h"
#include "exchange/ExpVerslag.h"
#include "exchange/GedcomUitvoer.h"
#include "platform/headless/Steps.h"
#include "platform/runtime/LineBreak.h"
#include "platform/runtime/Number.h"
#include "records/OpmEigenaar.h"
#include "records/PersoonMV77.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/lists/SelectOpm.h"
#include "settings/IniClass.h"

namespace {

using namespace headless;

constexpr int16_t kAlgemeen = 4096;

// The words of a text, split at blanks (a no-break space of HTML too),
// line breaks and HTML tags.
std::vector<std::string> Woorden(std::string_view tekst) {
  std::vector<std::string> woorden;
  std::string woord;
  for (size_t i = 0; i <= tekst.size(); ++i) {
    if (i < tekst.size() && tekst[i] == '<') i = std::min(tekst.find('>', i), tekst.size());
    const bool nbsp = tekst.substr(std::min(i, tekst.size())).starts_with("&nbsp;");
    if (nbsp) i += 5;
    if (nbsp || i == tekst.size() || tekst[i] == '>' || tekst[i] == ' ' || rt::LineBreakAt(tekst, i) > 0) {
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
  // The lines that `schrijf` writes of the person's remarks, each without
  // its CR LF; it logs nothing.
  template <class Schrijf>
  std::vector<std::string> Export(int16_t persoon, Schrijf schrijf) {
    PersoonMV77 p;
    EXPECT_TRUE(p.Lees(persoon));
    OpmEigenaar opmerkingen(p.OpmCode(), p.OpmRecord());
    ExpBestand uit;
    ExpVerslag log;
    EXPECT_TRUE(uit.Open(dir / "UIT.TXT") && log.Open(dir / "UIT.LOG"));
    schrijf(uit, log, opmerkingen);
    EXPECT_TRUE(uit.Sluit() && log.Sluit());
    EXPECT_EQ(dir.read("UIT.LOG"), "");
    return Regels(dir.read("UIT.TXT"));
  }
  // The text column of the remark dump for each line of the person's
  // remarks, in the order of the file.
  std::vector<std::string> Dump(int16_t persoon) {
    std::filesystem::create_directories(IniClass().TekstDir());
    ExpDumpOpm& venster = forms::get<ExpDumpOpm>();
    venster.Bestandsnaam.SetText(dir / "DUMP.TXT");
    backend.AnswerMessage(forms::vbOK);
    backend.Queue({Click("OKButton"), Click("BackButton")});
    venster.Show(forms::vbModal);
    EXPECT_EQ(meldingen(), (std::vector<testsupport::Melding>{{"Exporteren voltooid", forms::vbInformation}}));
    std::vector<std::string> teksten;
    for (const std::string& regel : Regels(dir.read("DUMP.TXT"))) {
      std::vector<std::string> kolommen;
      for (size_t begin = 0, tab; (tab = regel.find('\t', begin)) != std::string::npos; begin = tab + 1) {
        kolommen.push_back(regel.substr(begin, tab - begin));
      }
      if (kolommen.size() == 7 && kolommen[2] == rt::CStr(persoon)) teksten.push_back(kolommen[6]);
    }
    return teksten;
  }
  static std::vector<std::string> Regels(const std::string& tekst) {
    std::vector<std::string> regels;
    for (size_t begin = 0, eind; (eind = tekst.find("\r\n", begin)) != std::string::npos; begin = eind + 2) {
      regels.push_back(tekst.substr(begin, eind - begin));
    }
    return regels;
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
      {"a paragraph, a link of 70 on its own line, an indented list and a paragraph",
       "Gevonden in het doopboek van de parochie, zie:\r\n" + link +
           "\r\nKinderen:\r\n  Hendrikus, ged. 3 mei 1850\r\n  Johanna, ged. 12 juni 1852\r\nVerder niets bekend.",
       "", "Verder"},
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

// What the user types after Enter is text: an indented list keeps every
// item's blanks, also where a stored line begins right after the break; a
// line that holds only the break between two stored lines is no line of
// its own; a remark that begins with an empty line keeps it. Typed in the
// editor and saved, each reads back so in the editor, the ahnentafel text,
// the selection, the GEDCOM notes, the ASCII export and the remark dump.
TEST_F(OpmerkingRegelbreuk, WhatIsTypedAfterALineBreakComesBackFromEveryReader) {
  const std::string lang(80, 'a');
  const std::string link = "https://www.openarchieven.nl/gld:" + std::string(46, 'b');  // 79 characters
  struct Geval {
    const char* naam;
    std::string tekst;
    std::vector<std::string> rapport;  // the lines of the general remark's paragraph in the text
    std::vector<std::string> notes;    // the GEDCOM notes
    std::vector<std::string> regels;   // the ASCII export's and the dump's text of each stored line
    std::string gezocht, gevonden;     // a search text and the hit line's text
  };
  const std::vector<Geval> gevallen = {
      {"an indented list, an item beginning a stored line",
       "Kinderen:\r\n  Hendrikus, ged. 3 mei 1850\r\n  Johanna, ged. 12 juni 1852\r\n  Willemijn, ged. 8 "
       "januari 1855\r\n  Maria, ged. 20 maart 1858",
       {"Kinderen:", "  Hendrikus, ged. 3 mei 1850", "  Johanna, ged. 12 juni 1852", "  Willemijn, ged. 8 januari 1855",
        "  Maria, ged. 20 maart 1858"},
       {"1 NOTE Kinderen:", "2 CONT   Hendrikus, ged. 3 mei 1850", "2 CONT   Johanna, ged. 12 juni 1852",
        "2 CONT   Willemijn, ged. 8 januari 1855", "2 CONT   Maria, ged. 20 maart 1858"},
       {"Kinderen:   Hendrikus, ged. 3 mei 1850   Johanna, ged. 12 juni 1852",
        "  Willemijn, ged. 8 januari 1855   Maria, ged. 20 maart 1858"},
       "Willemijn",
       "  Willemijn, ged. 8 januari 1855"},
      {"an indented item whose break begins a stored line",
       std::string(79, 'c') + "\r\n  Hendrikus",
       {std::string(79, 'c'), "  Hendrikus"},
       {"1 NOTE " + std::string(79, 'c'), "2 CONT   Hendrikus"},
       {std::string(79, 'c'), "  Hendrikus"},
       "Hendrikus",
       "  Hendrikus"},
      {"a line of 80, Enter and a word of 79",
       lang + "\r\n" + link,
       {lang, link},
       {"1 NOTE " + lang, "2 CONT " + link},
       {lang, "", link},
       "openarchieven",
       link},
      {"an empty line first",
       "\r\nGetuigen: Jan en Piet.",
       {"", "Getuigen: Jan en Piet."},
       {"1 NOTE ", "2 CONT Getuigen: Jan en Piet."},
       {"Getuigen: Jan en Piet."},
       "Getuigen",
       "Getuigen: Jan en Piet."},
  };
  for (const Geval& geval : gevallen) {
    SCOPED_TRACE(geval.naam);
    const int16_t persoon = fam.Persoon("Joop", "Dekker", "M", {{"GebDatum", "04-05-1960"}});
    Editor(persoon, {Tekst(geval.tekst), Click("Opslaan")});
    Editor(persoon, {Check("read back", [&] { EXPECT_EQ(forms::get<WijzigOpm>().OpmTekst.Text(), geval.tekst); }),
                     Click("BackButton")});
    EXPECT_EQ(meldingen(), std::vector<testsupport::Melding>{});

    standaardOpties(persoon);
    HM().RegelBreedte = 100;
    std::string alinea = "4-5-1960\r\n";
    for (const std::string& regel : geval.rapport) {
      alinea += (regel.empty() ? "" : std::string(12, ' ')) + regel + "\r\n";
    }
    const std::string tekstRapport = rapport();
    EXPECT_NE(tekstRapport.find(alinea + "\r\n"), std::string::npos) << tekstRapport;
    // In HTML each break of the remark's paragraph is a <BR>.
    HM().HtmlUitvoer = -1;
    const std::string htmlRapport = rapport();
    const size_t begin = htmlRapport.find("<UL>");
    const std::string_view lijst(htmlRapport.data() + begin, htmlRapport.find("</UL>") - begin);
    size_t breuken = 0;
    for (size_t p = lijst.find("<BR>"); p != std::string_view::npos; p = lijst.find("<BR>", p + 1)) ++breuken;
    EXPECT_EQ(breuken, geval.rapport.size() - 1) << htmlRapport;
    // A browser collapses blanks: the indent is written as blanks it keeps.
    for (const std::string& regel : geval.rapport) {
      const size_t inspringing = regel.find_first_not_of(' ');
      if (inspringing == 0 || inspringing == std::string::npos) continue;
      std::string getoond;
      for (size_t i = 0; i < inspringing; ++i) getoond += "&nbsp;";
      getoond += regel.substr(inspringing, regel.find(' ', inspringing) - inspringing);
      EXPECT_NE(lijst.find(getoond), std::string_view::npos) << htmlRapport;
    }
    HM().HtmlUitvoer = 0;

    const std::string selectie = Selectie(geval.gezocht);
    EXPECT_NE(selectie.find(" " + geval.gevonden + "\r\n"), std::string::npos) << selectie;

    const std::string label = "P" + rt::CStr(persoon);
    EXPECT_EQ(Export(persoon,
                     [&](ExpBestand& uit, ExpVerslag& log, OpmEigenaar& opmerkingen) {
                       SchrijfGedcomNotes(uit, log, label, 1, kAlgemeen, opmerkingen);
                     }),
              geval.notes);
    const std::vector<std::string> asciiRegels =
        Export(persoon, [&](ExpBestand& uit, ExpVerslag& log, OpmEigenaar& opmerkingen) {
          SchrijfAsciiOpmerkingen(uit, log, label, kAlgemeen, opmerkingen);
        });
    std::vector<std::string> ascii;
    for (const std::string& regel : asciiRegels) ascii.push_back(regel.substr(15));  // after owner, category, number
    EXPECT_EQ(ascii, geval.regels);
    EXPECT_EQ(Dump(persoon), geval.regels);
  }
}

// Blanks typed into or out of the start of a saved line that begins after
// a break are stored, also where the rest of the line stays as it was.
TEST_F(OpmerkingRegelbreuk, AnIndentTypedIntoOrOutOfASavedLineIsStored) {
  const std::string eerste = std::string(75, 'x') + "\r\n";
  const struct {
    const char* naam;
    std::string opgeslagen;  // the second line as stored
    std::string getypt;      // as it is typed over
  } gevallen[] = {
      {"an indent typed", "Willemijn, ged. 8 januari 1855", "  Willemijn, ged. 8 januari 1855"},
      {"an indent taken out", "  Willemijn, ged. 8 januari 1855", "Willemijn, ged. 8 januari 1855"},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.naam);
    const int16_t persoon = fam.Persoon("Joop", "Dekker", "M");
    fam.Opmerking(persoon, 0, kAlgemeen, 23, {eerste, geval.opgeslagen});
    Editor(persoon, {Tekst(eerste + geval.getypt), Click("Opslaan")});
    Editor(persoon,
           {Check("read back", [&] { EXPECT_EQ(forms::get<WijzigOpm>().OpmTekst.Text(), eerste + geval.getypt); }),
            Click("BackButton")});
    EXPECT_EQ(meldingen(), std::vector<testsupport::Melding>{});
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
