// The dates of GEDCOM files: qualifiers, ranges, the accepted shapes, and
// what is logged for what cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/GedcomDatum.h"

namespace {

using gedcom::Datum;

struct Geval {
  const char* waarde;
  const char* corr;
  Datum d1;
  Datum d2;
  std::vector<std::string> log;
};

std::string tekst(const Datum& d) { return gedcom::MaakDatum10(d); }

const std::string kOnbekend = "P-I1 - Onbekende datum: ";

TEST(GedcomDatum, ConverteertKwalificatiesVormenEnFouten) {
  const Geval gevallen[] = {
      {"ABT 1850", "C", {0, 0, 1850}, {}, {}},
      {"EST 1850", "C", {0, 0, 1850}, {}, {}},
      {"CAL 1850", "C", {0, 0, 1850}, {}, {}},
      {"AFT. 1850", "N", {0, 0, 1850}, {}, {}},
      {"BEF 1 JAN 1850", "V", {1, 1, 1850}, {}, {}},
      {"BET 1850 AND 1852", "T", {0, 0, 1850}, {0, 0, 1852}, {}},
      {"bet 3 mar 1850 and 4 apr 1852", "T", {3, 3, 1850}, {4, 4, 1852}, {}},
      {"BET 1850", "N", {0, 0, 1850}, {}, {"P-I1 - Fout in datum: BETWEEN zonder AND met 2e datum BET 1850"}},
      {"1850 AND 1852", " ", {0, 0, 1850}, {}, {"Fout in datum: AND zonder BETWEEN 1850 AND 1852"}},
      {"ABT 1850 AND 1852", "C", {0, 0, 1850}, {}, {"Fout in datum: AND zonder BETWEEN 1850 AND 1852"}},
      {"1850 AND1852", " ", {}, {}, {"Fout in datum: AND zonder BETWEEN 1850 AND1852", kOnbekend + "1850 AND1852"}},
      {"5 MAR 1850", " ", {5, 3, 1850}, {}, {}},
      {"05 MAR 1850", " ", {5, 3, 1850}, {}, {}},
      {"05-03-1850", " ", {5, 3, 1850}, {}, {}},
      {"MAR 1850", " ", {0, 3, 1850}, {}, {}},
      {"1850", " ", {0, 0, 1850}, {}, {}},
      {"850", " ", {0, 0, 850}, {}, {}},
      {"MAR 850", " ", {0, 3, 850}, {}, {}},
      {"5 MAR 850", " ", {5, 3, 850}, {}, {}},
      {"1850/51", " ", {0, 0, 1850}, {}, {}},
      {"MAR 1850/51", " ", {0, 3, 1850}, {}, {}},
      {"5 MAR 1850/51", " ", {5, 3, 1850}, {}, {}},
      {"15 MAR 1850/51", " ", {15, 3, 1850}, {}, {}},
      {"  29 FEB 1852  ", " ", {29, 2, 1852}, {}, {}},
      // A number that is no part of the date read is told, and so is text
      // after the date, which would make an uncertain date a certain one.
      {"12", " ", {}, {}, {"P-I1 - Datum niet geheel opgeslagen: 12"}},
      {"1 JAN 1850 ABC", " ", {1, 1, 1850}, {}, {"P-I1 - Datum niet geheel opgeslagen: 1 JAN 1850 ABC"}},
      {"1850?", " ", {0, 0, 1850}, {}, {"P-I1 - Datum niet geheel opgeslagen: 1850?"}},
      {"ABT 1850?", "C", {0, 0, 1850}, {}, {"P-I1 - Datum niet geheel opgeslagen: ABT 1850?"}},
      {"JAN 1850?", " ", {0, 1, 1850}, {}, {"P-I1 - Datum niet geheel opgeslagen: JAN 1850?"}},
      {"1850 (doopboek)", " ", {0, 0, 1850}, {}, {"P-I1 - Datum niet geheel opgeslagen: 1850 (doopboek)"}},
      {"BET 1850 AND 1852?",
       "T",
       {0, 0, 1850},
       {0, 0, 1852},
       {"P-I1 - Datum niet geheel opgeslagen: BET 1850 AND 1852?"}},
      {"5 MAR", " ", {}, {}, {"P-I1 - Datum niet geheel opgeslagen: 5 MAR"}},
      {"X123", " ", {}, {}, {kOnbekend + "X123"}},
      {"MAR X850", " ", {}, {}, {kOnbekend + "MAR X850"}},
      {"ABT 7", "C", {}, {}, {kOnbekend + "ABT 7"}},
      {"12 MAR 0000", " ", {12, 3, 0}, {}, {}},
      {"0", " ", {}, {}, {}},
      {"15 MARCH 1850", " ", {}, {}, {kOnbekend + "15 MARCH 1850"}},
      {"ABT 15 MARCH 1850", "C", {}, {}, {kOnbekend + "ABT 15 MARCH 1850"}},
      {"ABT 15 XYZ 1850", "C", {}, {}, {kOnbekend + "ABT 15 XYZ 1850"}},
      // A value without a date loses nothing: an empty one, or a qualifier
      // alone, which is kept, also as a date phrase.
      {"", " ", {}, {}, {}},
      {"ABT ", "C", {}, {}, {}},
      {"BET AND", "T", {}, {}, {}},
      {"AFT.", "N", {}, {}, {}},
      {"(ABT)", "C", {}, {}, {}},
      {"( bef )", "V", {}, {}, {}},
      {"(ABT 1850)", " ", {}, {}, {kOnbekend + "(ABT 1850)"}},
      {"ONBEKEND", " ", {}, {}, {kOnbekend + "ONBEKEND"}},
      {"@#DJULIAN@ 1 JAN 1700", " ", {}, {}, {kOnbekend + "@#DJULIAN@ 1 JAN 1700"}},
      {"15 XYZ 1850", " ", {}, {}, {kOnbekend + "15 XYZ 1850"}},
      {"15 MAR 18X0", " ", {}, {}, {kOnbekend + "15 MAR 18X0"}},
      {"BET 1850 AND 15 MARCH 1852", "T", {0, 0, 1850}, {}, {kOnbekend + "BET 1850 AND 15 MARCH 1852"}},
      {"BET 1850 AND 15 XYZ 1852", "T", {0, 0, 1850}, {}, {kOnbekend + "BET 1850 AND 15 XYZ 1852"}},
      // The parts are taken as written, without a range check.
      {"45-13-1850", " ", {45, 13, 1850}, {}, {}},
      {"31 APR 1850", " ", {31, 4, 1850}, {}, {}},
      {"29 FEB 1851", " ", {29, 2, 1851}, {}, {}},
      {"05-00-1850", " ", {5, 0, 1850}, {}, {}},
      // A day without its month, as the export writes it.
      {"15     1850", " ", {15, 0, 1850}, {}, {}},
      {"ABT 5 850", "C", {5, 0, 850}, {}, {}},
      {"15 18500", " ", {}, {}, {kOnbekend + "15 18500"}},
      {"BEF 45-03-1850", "V", {45, 3, 1850}, {}, {}},
      // A year before Christ is kept as the same year, and logged.
      {"753 B.C.", " ", {0, 0, 753}, {}, {"P-I1 - Datum voor Christus, opgeslagen als jaar na Christus: 753 B.C."}},
      {"ABT 12 MAR 100 BCE",
       "C",
       {12, 3, 100},
       {},
       {"P-I1 - Datum voor Christus, opgeslagen als jaar na Christus: ABT 12 MAR 100 BCE"}},
      {"(B.C.) 5", " ", {}, {}, {kOnbekend + "(B.C.) 5"}},
      // A year too short to read is told too, once.
      {"44 B.C.", " ", {}, {}, {"P-I1 - Datum voor Christus, niet opgeslagen: 44 B.C."}},
      {"BC 7", " ", {}, {}, {kOnbekend + "BC 7"}},
      {"ABT 63 BC", "C", {}, {}, {kOnbekend + "ABT 63 BC"}},
  };
  for (const Geval& g : gevallen) {
    std::vector<std::string> log;
    std::string corr = "?";
    Datum d1{9, 9, 9}, d2{9, 9, 9};
    gedcom::ConverteerGedcomDatum(
        g.waarde, corr, d1, d2, [&](const std::string& r) { log.push_back(r); }, "P-I1");
    EXPECT_EQ(corr, g.corr) << g.waarde;
    EXPECT_EQ(tekst(d1), tekst(g.d1)) << g.waarde;
    EXPECT_EQ(tekst(d2), tekst(g.d2)) << g.waarde;
    EXPECT_EQ(log, g.log) << g.waarde;
  }
}

TEST(GedcomDatum, MaakDatum10VultAanEnKapt) {
  EXPECT_EQ(gedcom::MaakDatum10({5, 3, 1850}), "05-03-1850");
  EXPECT_EQ(gedcom::MaakDatum10({0, 0, 0}), "00-00-0000");
  EXPECT_EQ(gedcom::MaakDatum10({0, 0, 850}), "00-00-0850");
  EXPECT_EQ(gedcom::MaakDatum10({1, 2, 12345}), "01-02-2345");
}

}  // namespace
