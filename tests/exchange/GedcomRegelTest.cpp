// The GEDCOM line reader: how a file falls into lines, how a line splits
// into level, cross-reference, tag and value, and the tag path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/GedcomRegel.h"

namespace {

using gedcom::GedcomRegel;
using gedcom::LeesGedcomRegel;

// One line to read and what it must give; a line that fails gives level -1, empty fields, and its
// message in fout.
struct Splitsing {
  const char* regel;
  int niveau;
  const char* xref;
  const char* tag;
  const char* waarde;
  const char* fout;
};

const char* kGeenLevel = "GEDCOM Fout: Regel begint niet met een levelnummer";
const char* kOnjuist = "GEDCOM Fout: Onjuist levelnummer";

TEST(GedcomRegel, SplitsLevelVerwijzingTagEnWaarde) {
  // Leading blanks are skipped, and only one blank after the tag is dropped ("2 DATE  1850" keeps
  // " 1850"). A value keeps its trailing blanks, but a bare trailing blank gives none. A long tag
  // keeps its first four letters (CHARSET reads as CHAR). Levels run 0 to 99. A byte-order mark is
  // refused here, as only the file splitter drops it.
  const Splitsing gevallen[] = {
      {"0 HEAD", 0, "", "HEAD", "", ""},
      {"0 @I12@ INDI", 0, "I12", "INDI", "", ""},
      {"1 FAMS @F3@", 1, "", "FAMS", "@F3@", ""},
      {"2 DATE  1850", 2, "", "DATE", " 1850", ""},
      {"1 BIRT ", 1, "", "BIRT", "", ""},
      {"1 NAME Jan /Jansen/  ", 1, "", "NAME", "Jan /Jansen/  ", ""},
      {"   2 PLAC Ede", 2, "", "PLAC", "Ede", ""},
      {"1 CHARSET ANSEL", 1, "", "CHAR", "ANSEL", ""},
      {"0 @N1@ NOTE Een tekst", 0, "N1", "NOTE", "Een tekst", ""},
      {"0 @S1@ SOUR", 0, "S1", "SOUR", "", ""},
      {"1a NAME x", 1, "", "NAME", "x", ""},
      {"00 TRLR", 0, "", "TRLR", "", ""},
      {"12 DATE 1850", 12, "", "DATE", "1850", ""},
      {"99 X", 99, "", "X", "", ""},
      {"1NAME", -1, "", "", "", kGeenLevel},
      {"", -1, "", "", "", kGeenLevel},
      {"1 ", -1, "", "", "", kGeenLevel},
      {"A NAME", -1, "", "", "", kOnjuist},
      {"-1 NAME", -1, "", "", "", kOnjuist},
      {"100 NAME", -1, "", "", "", kOnjuist},
      {"\xEF\xBB\xBF"
       "0 HEAD",
       -1, "", "", "", kOnjuist},
  };
  for (const Splitsing& g : gevallen) {
    GedcomRegel r = LeesGedcomRegel(g.regel);
    EXPECT_EQ(r.niveau, g.niveau) << g.regel;
    EXPECT_EQ(r.xref, g.xref) << g.regel;
    EXPECT_EQ(r.tag, g.tag) << g.regel;
    EXPECT_EQ(r.waarde, g.waarde) << g.regel;
    EXPECT_EQ(r.fout, g.fout) << g.regel;
  }
}

// A lone CR, a lone LF or a CRLF each ends a line. An empty line between two is kept, but a final
// line end adds no empty line. A byte-order mark at the start is dropped, and an empty file gives
// no lines.
TEST(GedcomRegel, RegelsEindigenOpCrLfOfCrLf) {
  using Regels = std::vector<std::string_view>;
  EXPECT_EQ(gedcom::Regels("0 HEAD\r1 CHAR ANSEL\r0 TRLR\r"), (Regels{"0 HEAD", "1 CHAR ANSEL", "0 TRLR"}));
  EXPECT_EQ(gedcom::Regels("0 HEAD\n1 CHAR ANSEL\n0 TRLR\n"), (Regels{"0 HEAD", "1 CHAR ANSEL", "0 TRLR"}));
  EXPECT_EQ(gedcom::Regels("0 HEAD\r\n1 CHAR ANSEL\r\n0 TRLR\r\n"), (Regels{"0 HEAD", "1 CHAR ANSEL", "0 TRLR"}));
  EXPECT_EQ(gedcom::Regels("0 HEAD\r\n\r\n0 TRLR"), (Regels{"0 HEAD", "", "0 TRLR"}));
  EXPECT_EQ(gedcom::Regels("\xEF\xBB\xBF"
                           "0 HEAD\n0 TRLR"),
            (Regels{"0 HEAD", "0 TRLR"}));
  EXPECT_EQ(gedcom::Regels(""), Regels{});
}

// Each entry is the entry one level up, a "-", and the tag.
TEST(GedcomRegel, TagPadVolgtDeLevels) {
  gedcom::GedcomTagPad pad;
  pad.Zet(0, "INDI");
  pad.Zet(1, "BIRT");
  pad.Zet(2, "DATE");
  EXPECT_EQ(pad[2], "INDI-BIRT-DATE");
  // Setting a level clears no deeper entry, so entry 2 keeps the old text.
  pad.Zet(1, "DEAT");
  EXPECT_EQ(pad[1], "INDI-DEAT");
  EXPECT_EQ(pad[2], "INDI-BIRT-DATE");  // deeper entries keep their text
  pad.Zet(3, "NOTE");                   // a skipped level joins the old text
  EXPECT_EQ(pad[3], "INDI-BIRT-DATE-NOTE");
}

}  // namespace
