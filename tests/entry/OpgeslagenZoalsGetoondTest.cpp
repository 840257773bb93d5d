// What the user typed or pasted is what is stored, for every character that
// code page 437 writes as several: a field takes none whose stored form no
// longer fits, the remark editor wraps, limits and warns by the stored
// width, and after saving the views show what the records hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CodePage.h"
#include "base/Hoofdmodule.h"
#include "browse/ToonOpm.h"
#include "browse/ToonPersoon.h"
#include "entry/WijzigOpm.h"
#include "entry/WijzigPersoon.h"
#include "platform/headless/Steps.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "support/ProefSetFixture.h"

namespace {

using namespace headless;

constexpr int16_t kPersoon = 8;
constexpr int16_t kBeroep = 2048;
constexpr size_t kBeroepBreedte = 30;

std::string maal(char c, size_t n) { return std::string(n, c); }

// Every character that code page 437 writes as several.
std::vector<char> BredeTekens() {
  std::vector<char> tekens;
  for (int code = 128; code < 256; ++code) {
    if (WindowsNaarDos(std::string(1, static_cast<char>(code))).size() > 1) tekens.push_back(static_cast<char>(code));
  }
  return tekens;
}

// The text given to a box: typed key by key, or pasted into it.
enum class Invoer { Getypt, Geplakt };

class OpgeslagenZoalsGetoond : public testsupport::ProefSetTest {
 protected:
  std::vector<Step> geef(Invoer invoer, const std::string& box, const std::string& tekst) {
    if (invoer == Invoer::Getypt) return {Type(box, tekst)};
    backend.SetClipboardText(tekst);
    return {Type(box, ""), Key('V', forms::vbCtrlMask)};
  }

  // The person view, its edit window opened from it: the steps give the
  // profession, the box must show `getoond`, and after the save the view
  // must show what the record holds of it.
  void wijzigBeroep(std::vector<Step> invoer, const std::string& getoond) {
    std::vector<Step> stappen{Click("WijzigButton")};
    stappen.insert(stappen.end(), invoer.begin(), invoer.end());
    stappen.push_back(
        Check("what the box took", [getoond] { EXPECT_EQ(forms::get<WijzigPersoon>().BeroepTekst.Text(), getoond); }));
    stappen.push_back(Click("Opslaan"));
    stappen.push_back(Check("the view after saving", [getoond] {
      EXPECT_EQ(forms::get<ToonPersoon>().BeroepTekst.Caption(), AlsOpgeslagen(getoond));
    }));
    stappen.push_back(Click("BackButton"));
    backend.Queue(std::move(stappen));
    HM().PersNr = kPersoon;
    forms::get<ToonPersoon>().Show(forms::vbModal);
  }

  // The remark view on the person's profession; the steps run there.
  void toonOpmerking(std::vector<Step> stappen) {
    backend.Queue(std::move(stappen));
    Hoofdmodule& hm = HM();
    hm.PersNr = kPersoon;
    hm.OpmVeldCode = kBeroep;
    hm.OpmKop = ">> Beroep";
    hm.OpmVeldWaarde = "bakker";
    forms::get<ToonOpm>().Show(forms::vbModal);
  }
  static std::string getoondeOpmerking() { return forms::get<ToonOpm>().OpmTekst.Caption(); }
};

// At the end of the profession (30 characters) each character that is
// written as several goes in only when its whole stored form fits, and
// what follows a full box is not taken; the view then shows the record as
// the box showed it, as the code page writes it.
TEST_F(OpgeslagenZoalsGetoond, AFieldTakesNoCharacterWhoseStoredFormNoLongerFits) {
  for (char teken : BredeTekens()) {
    const size_t breedte = WindowsNaarDos(std::string(1, teken)).size();
    for (Invoer invoer : {Invoer::Getypt, Invoer::Geplakt}) {
      SCOPED_TRACE(std::to_string(static_cast<unsigned char>(teken)) +
                   (invoer == Invoer::Getypt ? " typed" : " pasted"));
      const std::string pastPrecies = maal('A', kBeroepBreedte - breedte) + teken;
      wijzigBeroep(geef(invoer, "BeroepTekst", pastPrecies + "B"), pastPrecies);
      const std::string eenTeVeel = maal('A', kBeroepBreedte - breedte + 1);
      wijzigBeroep(geef(invoer, "BeroepTekst", eenTeVeel + teken), eenTeVeel);
    }
  }
}

// Where the word with the character would pass the 80th character once
// stored, it moves whole to the next line: the view shows the text typed as
// the code page writes it, nothing cut from the end of the first line.
TEST_F(OpgeslagenZoalsGetoond, TheRemarkEditorWrapsByTheStoredWidth) {
  toonOpmerking({Type("OpmTekst", "begin"), Click("Opslaan"), Click("BackButton")});
  for (char teken : BredeTekens()) {
    for (Invoer invoer : {Invoer::Getypt, Invoer::Geplakt}) {
      SCOPED_TRACE(std::to_string(static_cast<unsigned char>(teken)) +
                   (invoer == Invoer::Getypt ? " typed" : " pasted"));
      // Typed, the first line would end after the character, at 80.
      const std::string tekst = maal('a', 76) + " to" + teken + " veel";
      std::vector<Step> stappen{Click("WijzigButton")};
      const std::vector<Step> invoerStappen = geef(invoer, "OpmTekst", tekst);
      stappen.insert(stappen.end(), invoerStappen.begin(), invoerStappen.end());
      stappen.push_back(Click("Opslaan"));
      stappen.push_back(
          Check("the page after saving", [tekst] { EXPECT_EQ(getoondeOpmerking(), AlsOpgeslagen(tekst)); }));
      stappen.push_back(Click("BackButton"));
      toonOpmerking(std::move(stappen));
    }
  }
}

// A line break pasted from another program, a lone LF or CR among them, is
// stored as the CR LF that Enter types.
TEST_F(OpgeslagenZoalsGetoond, TheRemarkEditorStoresAPastedLineBreakAsEnterTypesIt) {
  const std::string opgeslagen = "Getuigen: Jan.\r\nUit de krant";
  toonOpmerking({Type("OpmTekst", "begin"), Click("Opslaan"), Click("BackButton")});
  struct Geval {
    const char* naam;
    Invoer invoer;
    std::string tekst;  // typed, "\r" being Enter, or pasted
  };
  const Geval gevallen[] = {
      {"typed with Enter", Invoer::Getypt, "Getuigen: Jan.\rUit de krant"},
      {"pasted CR LF", Invoer::Geplakt, "Getuigen: Jan.\r\nUit de krant"},
      {"pasted LF", Invoer::Geplakt, "Getuigen: Jan.\nUit de krant"},
      {"pasted CR", Invoer::Geplakt, "Getuigen: Jan.\rUit de krant"},
  };
  for (const Geval& geval : gevallen) {
    SCOPED_TRACE(geval.naam);
    std::vector<Step> stappen{Click("WijzigButton"), Key(forms::vbKeyA, forms::vbCtrlMask)};
    const std::vector<Step> invoer = geef(geval.invoer, "OpmTekst", geval.tekst);
    stappen.insert(stappen.end(), invoer.begin(), invoer.end());
    stappen.push_back(Click("Opslaan"));
    stappen.push_back(Click("BackButton"));
    toonOpmerking(std::move(stappen));
    PersoonMV77 persoon;
    ASSERT_TRUE(persoon.Lees(kPersoon));
    EXPECT_EQ(OpmMV77().OpmerkingTekst(persoon.OpmCode(), persoon.OpmRecord(), kBeroep, 1, 0), opgeslagen);
  }
}

// The 800 characters the editor takes and the ten lines its warning counts
// are both counted as stored.
TEST_F(OpgeslagenZoalsGetoond, TheRemarkEditorsLimitAndWarningCountAsStored) {
  const std::string vol = maal('a', 798);
  // Ten words that each take a line as typed but pass it once stored.
  std::string tienRegels;
  for (char c = 'a'; c < 'a' + 10; ++c) tienRegels += (tienRegels.empty() ? "" : " ") + maal(c, 78) + "\x85";
  toonOpmerking({Type("OpmTekst", vol + "\x85" + "bc"),
                 Check("the ellipsis did not fit, two letters did",
                       [&] { EXPECT_EQ(forms::get<WijzigOpm>().OpmTekst.Text(), vol + "bc"); }),
                 Check("text the editor shows whole", [&] { forms::get<WijzigOpm>().OpmTekst.SetText(tienRegels); }),
                 Click("Opslaan"), Answer(forms::vbYes), Answer(forms::vbNo), Key(forms::vbKeyEscape),
                 Click("BackButton")});
  const auto getoond = meldingen();
  ASSERT_EQ(getoond.size(), 2u);
  // Each word is longer than a line once stored, and split.
  EXPECT_EQ(getoond[0].first.rfind("Woorden langer dan een regel van 80 tekens worden gesplitst", 0), 0u)
      << getoond[0].first;
  EXPECT_EQ(getoond[1].first.rfind("De tekst past niet in 10 regels van 80 tekens", 0), 0u) << getoond[1].first;
}

// A place name typed to the end of its box is added as it is stored, and
// the box then shows the stored name.
TEST_F(OpgeslagenZoalsGetoond, APlaceTypedIntoAPersonIsAddedAsTheBoxShowsIt) {
  const std::string naam = maal('P', 22) + "\x85";
  backend.Queue({Type("GebPltsNm", naam + "X"),
                 Check("what the box took", [&] { EXPECT_EQ(forms::get<WijzigPersoon>().GebPltsNm.Text(), naam); }),
                 Key(forms::vbKeyTab), Answer(forms::vbYes), Key(forms::vbKeyReturn),
                 Check("the place added",
                       [&] {
                         const WijzigPersoon& venster = forms::get<WijzigPersoon>();
                         EXPECT_EQ(venster.GebPltsNm.Text(), maal('P', 22) + "...");
                         EXPECT_EQ(PlaatsMV77().Naam(static_cast<int16_t>(std::stoi(venster.GebPltsNr.Caption()))),
                                   maal('P', 22) + "...");
                       }),
                 Key(forms::vbKeyEscape)});
  HM().PersNr = kPersoon;
  forms::get<WijzigPersoon>().Show(forms::vbModal);
  EXPECT_EQ(meldingen(),
            (std::vector<testsupport::Melding>{
                {"Plaats \"" + maal('P', 22) + "...\" is onbekend.\r\nPlaats toevoegen aan het Plaatsbestand ?",
                 forms::vbYesNo + forms::vbQuestion}}));
}

}  // namespace
