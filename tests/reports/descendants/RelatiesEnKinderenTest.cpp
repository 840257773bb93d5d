// The relations of a person in the descendant genealogy: the relation
// phrases, partners and their parents, children lists with pointers to the
// children's own entries, and the paragraph that a next relation starts.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "GenFamilie.h"
#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "records/OpmMV77.h"
#include "reports/common/ZinOpties.h"
#include "reports/descendants/RelatiesEnKinderen.h"
#include "text/TekstSchrijver.h"

namespace {

class RelatiesEnKinderenTest : public genfam::GenTest {
 protected:
  // What the call writes, at the line width given, with the genealogy's
  // options (remarks for the genealogy, bit 4).
  std::string tekst(const std::function<void()>& schrijf, bool html = false, bool opm = true, bool nummers = false,
                    int16_t breedte = 9999) {
    const std::string pad = dir / "GEN.TXT";
    // The text goes through file number 9, so UitvoerNr must name that same number; the column
    // starts at 0.
    files::OpenOutput(9, pad);
    Hoofdmodule& hm = HM();
    hm.UitvoerNr = 9;
    hm.UitvoerKolom = 0;
    // The default width of 9999 keeps every line whole, so the expected strings show no wrapping.
    hm.RegelBreedte = breedte;
    // ZinOptiesVoor applies the options while it is alive: HTML, remarks, numbers, the number of
    // remark records and the genealogy bit 4.
    ZinOptiesVoor opties({html, opm, nummers, OpmMV77().AantalRecords(), 4});
    schrijf();
    // The empty write and VerstuurTekst finish the pending text before the file is closed and read
    // back in binary mode, which keeps the CR LF line ends.
    SchrijfTekst("", -1, -1);
    VerstuurTekst();
    files::Close(9);
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Maps a person to the label of their own entry, or to an empty string. Only children with a
  // label get "volgt" and a label; the others are described in place.
  EigenEntry entries() {
    return [this](int16_t p) {
      auto it = labels.find(p);
      return it == labels.end() ? std::string() : it->second;
    };
  }

  std::map<int16_t, std::string> labels;
};

TEST_F(RelatiesEnKinderenTest, AMarriageWithTheWifeHerParentsAndTheChildren) {
  const std::string delft = std::to_string(fam.Plaats("Delft"));
  const int16_t jan = fam.Persoon("Jan", "Jansen", "M");
  const int16_t piet = fam.Persoon("Piet", "de Wit", "M", {{"Beroep", "bakker"}});
  const int16_t aaf = fam.Persoon("Aaf", "Smit", "V");
  const int16_t marie = fam.Persoon("Marie", "de Wit", "V", {{"GebDatum", "02-03-1925"}});
  fam.Relatie(piet, aaf, {}, {marie});
  const int16_t kees = fam.Persoon("Kees", "Jansen", "M", {{"GebDatum", "01-01-1950"}});
  const int16_t anna = fam.Persoon("Anna", "Jansen", "V");
  const int16_t bert = fam.Persoon("Bert", "Kok", "M");
  fam.Relatie(jan, marie, {{"WHuwDatum", "10-06-1948"}, {"WHuwPlaats", delft}}, {kees, anna});
  fam.Relatie(bert, anna, {{"WHuwDatum", "05-05-1975"}});
  labels[kees] = "IIIa";

  // The text continues the person's own line, so it starts with ", tr.". The wife's parents follow
  // "dr. van", and the unlabelled daughter gets her marriage instead of a pointer.
  EXPECT_EQ(tekst([&] { RelatiesEnKinderen(jan, 0, true, true, entries()); }),
            ", tr. Delft 10-6-1948 Marie de Wit, geb. 2-3-1925, dr. van Piet de Wit , bakker en Aaf Smit\r\n"
            "Uit dit huwelijk:\r\n"
            "   1. Kees Jansen, geb. 1-1-1950, volgt IIIa\r\n"
            "   2. Anna Jansen, tr. 5-5-1975 Bert Kok\r\n");
}

TEST_F(RelatiesEnKinderenTest, RelationsWithoutPartnerCohabitationAndASecondRelationAfterChildren) {
  const int16_t jan = fam.Persoon("Jan", "Jansen", "M");
  const int16_t kind1 = fam.Persoon("Kees", "Jansen", "M");
  const int16_t kind2 = fam.Persoon("Lies", "Jansen", "V");
  const int16_t truus = fam.Persoon("Truus", "Bos", "V");
  fam.Relatie(jan, 0, {}, {kind1});
  fam.Relatie(jan, truus, {{"HuwSwPs", "1"}}, {kind2});
  fam.Relatie(jan, 0);

  // The three relations are numbered (1) to (3). Each after the first starts a new paragraph that
  // repeats the person's name; cohabiting shows samenwonend, and without a partner the children
  // come under Kinderen.
  EXPECT_EQ(tekst([&] { RelatiesEnKinderen(jan, 0, true, true, entries()); }),
            "tr.(1)\r\n"
            "Kinderen:\r\n"
            "   1. Kees Jansen\r\n"
            "\r\n"
            "Jan Jansen, samenwonend(2) Truus Bos\r\n"
            "Uit deze relatie:\r\n"
            "   1. Lies Jansen\r\n"
            "\r\n"
            "Jan Jansen tr.(3)\r\n");
}

TEST_F(RelatiesEnKinderenTest, AWomanWhoseRelationHasNoManButChildren) {
  const int16_t anna = fam.Persoon("Anna", "Jansen", "V");
  const int16_t kind = fam.Persoon("Kees", "Jansen", "M");
  fam.Relatie(0, anna, {}, {kind});
  // With no man in the relation no relation phrase is written: only a line break, then the
  // children.
  EXPECT_EQ(tekst([&] { RelatiesEnKinderen(anna, 1, true, true, entries()); }),
            "\r\nKinderen:\r\n   1. Kees Jansen\r\n");
}

TEST_F(RelatiesEnKinderenTest, RemarksNumbersAndHtml) {
  const int16_t jan = fam.Persoon("Jan", "Jansen & Zn", "M");
  const int16_t marie = fam.Persoon("Marie", "Bos", "V");
  const int16_t kees = fam.Persoon("Kees", "Jansen", "M");
  const int16_t rel = fam.Relatie(jan, marie, {{"WHuwDatum", "10-06-1948"}}, {kees});
  fam.Opmerking(0, rel, -256, 4, {"Een <groot> feest."});
  fam.Opmerking(0, rel, -256, 1, {"Alleen voor de kwartierstaat."});
  fam.Opmerking(kees, 0, 4096, 4, {"Niet in de lijst."});
  const int16_t tweede = fam.Persoon("Truus", "Bos", "V");
  fam.Relatie(jan, tweede);
  labels[kees] = "IIa";

  // In HTML the names are strong, the children form an ordered list and the labelled child links
  // to its anchor. Special characters become references. The remark meant only for the
  // kwartierstaat and the child's own remark stay out.
  EXPECT_EQ(tekst([&] { RelatiesEnKinderen(jan, 0, true, true, entries()); }, true, true, true),
            ", tr.(1) [2] 10-6-1948 <STRONG>Marie</STRONG> <STRONG>Bos</STRONG> [3]<BR>\r\n"
            "Uit dit huwelijk:<OL>\r\n"
            "  <LI><STRONG>Kees</STRONG> <STRONG>Jansen</STRONG> [4], volgt <A HREF=\"#IIa\">IIa</A></OL><BR>\r\n"
            "Een &lt;groot&gt; feest.<BR>\r\n"
            "<BR>\r\n"
            "Jan Jansen &amp; Zn, tr.(2) [3] <STRONG>Truus</STRONG> <STRONG>Bos</STRONG> [5]\r\n");
}

}  // namespace
