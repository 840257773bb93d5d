// The labels of the nodes and how the genealogy writes them.
#include <gtest/gtest.h>

#include <string>

#include "GenFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "reports/descendants/GenNummer.h"
#include "text/TekstSchrijver.h"

namespace {

// GenLetters counts in letters the way spreadsheet columns do, with no zero digit: 26 is "z", 27
// is "aa", and 53 = 2·26 + 1 gives "ba". 0 gives an empty string.
TEST(GenNummer, LettersCountTheNodesOfAGeneration) {
  struct Geval {
    int32_t volgnr;
    const char* letters;
  } gevallen[] = {{0, ""},     {1, "a"},    {26, "z"},   {27, "aa"},   {52, "az"},     {53, "ba"},     {675, "yy"},
                  {676, "yz"}, {677, "za"}, {702, "zz"}, {703, "aaa"}, {18278, "zzz"}, {18279, "aaaa"}};
  for (const Geval& g : gevallen) EXPECT_EQ(GenLetters(g.volgnr), g.letters) << g.volgnr;
}

// The bits 64 and 128 added to the generation do not appear in the label. With -1 as the third
// argument the label is right-aligned to 7 characters: 2 and 1 give "    IIa". 38 gives "XXXVIII",
// whose last six characters "XXVIII" plus "a" make the 7.
TEST(GenNummer, RomanGenerationBeforeTheLetters) {
  EXPECT_EQ(GenNummer(1 | 64, 0, 0), "I");
  EXPECT_EQ(GenNummer(4 | 128, 3, 0), "IVc");
  EXPECT_EQ(GenNummer(4, 53, 0), "IVba");
  EXPECT_EQ(GenNummer(18, 27, 0), "XVIIIaa");
  EXPECT_EQ(GenNummer(2, 1, -1), "    IIa");
  EXPECT_EQ(GenNummer(38, 1, -1), "XXVIIIa") << "the last six characters of the Roman number";
}

class Label : public genfam::GenTest {};

// At a width of 30 the label is right-aligned in 7 columns and followed by ". ". The entry text
// starts at column 10, continuation lines are indented to that column, and no line exceeds 30
// characters.
TEST_F(Label, AnEntryStartsTwoColumnsAfterTheLabel) {
  const std::string pad = dir / "TEMP/label.txt";
  Hoofdmodule& hm = HM();
  hm.UitvoerNr = static_cast<int16_t>(files::FreeFile());
  // OpenOutput reports success with a number of 0.
  ASSERT_EQ(files::OpenOutput(hm.UitvoerNr, pad).number, 0);
  hm.RegelBreedte = 30;
  GenLabel("IIa");
  SchrijfTekst("Jan Jansen, geboren te Amsterdam op 1-2-1950.", 0, -1);
  GenLabel("XVIIIaa");
  SchrijfTekst("Piet.", -1, -1);
  VerstuurTekst();
  files::Close(hm.UitvoerNr);
  // The label first ends what is pending: here nothing, so an empty line.
  EXPECT_EQ(tijdelijk("label.txt"),
            "\r\n"
            "    IIa.  Jan Jansen, geboren\r\n"
            "          te Amsterdam op\r\n"
            "          1-2-1950.\r\n"
            "XVIIIaa.  Piet.\r\n");
}

}  // namespace
