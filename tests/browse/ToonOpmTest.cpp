// The remark view and its editor over the small test set: the editor that
// opens at once on an empty page, saving with its flags, paging, a relation
// remark, and the saves that must write nothing (a broken chain, an owner
// that could not be shown, text beyond the tenth line declined).
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "browse/ToonOpm.h"
#include "entry/WijzigOpm.h"
#include "platform/files/Faults.h"
#include "platform/forms/End.h"
#include "platform/headless/Steps.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"
#include "support/Bevestiger.h"
#include "support/ElkeFout.h"
#include "support/ProefSetFixture.h"

namespace {

using namespace headless;

// The category code the view is opened with for the occupation field; relation remarks use negated
// codes, such as -256 below.
constexpr int16_t kBeroep = 2048;
// A person in the test set; the editor shows this number in its first owner row.
constexpr int16_t kPersoon = 8;

class ToonOpmTest : public testsupport::ProefSetTest {
 protected:
  // The view on a field, as a person or relation view opens it.
  void toon(int16_t code, const char* kop, const char* waarde = "") {
    // toon only sets the Hoofdmodule fields the view reads when it opens and then shows the view
    // modally. The steps that drive the view must therefore be queued on the backend before the
    // call.
    Hoofdmodule& hm = HM();
    hm.OpmVeldCode = code;
    hm.OpmKop = kop;
    hm.OpmVeldWaarde = waarde;
    forms::get<ToonOpm>().Show(forms::vbModal);
  }
  void toonBeroep() {
    HM().PersNr = kPersoon;
    toon(kBeroep, ">> Beroep", "bakker");
  }

  // Line `regel` of the person's remarks of a category, as the reports read it.
  static std::string regel(int16_t persoon, int16_t code, int16_t regel) {
    PersoonMV77 p;
    EXPECT_TRUE(p.Lees(persoon));
    // Lines are counted from 1 across all pages of a category, ten to a page, as the paging test
    // shows.
    return OpmMV77().OpmerkingTekst(p.OpmCode(), p.OpmRecord(), code, regel, Onwaar);
  }
  static int16_t opmCode(int16_t persoon) {
    PersoonMV77 p;
    EXPECT_TRUE(p.Lees(persoon));
    return p.OpmCode();
  }

  // A new page of the person's remark in that category, written as the
  // editor writes one.
  static void schrijfPagina(int16_t persoon, int16_t code, const std::string& tekst) {
    PersoonMV77 p;
    ASSERT_TRUE(p.Lees(persoon));
    OpmTekstRegels regels{tekst};
    OpmRegelRecords records{};
    // The current person is set before writing, as the editor has it when it saves.
    HM().PersNr = persoon;
    OpmMV77().SchrijfOpmerking(regels, records, 0, persoon, 0, p.OpmRecord(), 23, code);
  }

  static WijzigOpm& editor() { return forms::get<WijzigOpm>(); }
  static ToonOpm& view() { return forms::get<ToonOpm>(); }
  std::string opmBestand() const { return dir.read("PROEF.OPM"); }
};

TEST_F(ToonOpmTest, AnEmptyFieldOpensTheEditorAtOnceAndLeavingItEmptyLeavesOnlyTerug) {
  const std::string voor = opmBestand();
  // The editor opens before the view is seen, with the four inclusion boxes checked and HTML off.
  // F10 then closes it without storing the typed text, as the unchanged remark file at the end
  // shows.
  backend.Queue({Check("the editor on an empty page with the default flags",
                       [] {
                         ASSERT_TRUE(forms::isLoaded<WijzigOpm>());
                         EXPECT_EQ(editor().OpmTekst.Text(), "");
                         EXPECT_EQ(editor().VeldWaarde.Caption(), "bakker");
                         EXPECT_EQ(editor().RecordNr(0).Caption(), "8");
                         EXPECT_FALSE(editor().RecordNr(2).Visible());
                         for (auto* vak : {&editor().BijKWST, &editor().BijSTRK, &editor().BijGEN, &editor().BijGEZIN})
                           EXPECT_EQ(vak->Value(), 1);
                         EXPECT_EQ(editor().BijHTML.Value(), 0);
                       }),
                 Type("OpmTekst", "weg ermee"), Key(forms::vbKeyF10),
                 Check("only Terug is left",
                       [] {
                         EXPECT_FALSE(forms::isLoaded<WijzigOpm>());
                         EXPECT_EQ(view().OpmTekst.Caption(), "");
                         EXPECT_FALSE(view().WijzigButton.Visible());
                         EXPECT_FALSE(view().MaakMeer.Visible());
                         EXPECT_FALSE(view().MeerOpm.Visible());
                         EXPECT_EQ(HM().BufOpmNr, 0);
                       }),
                 Click("BackButton")});
  toonBeroep();
  // After the view closes, the page start is back at 0 and the buffered person is cleared to -1.
  EXPECT_EQ(HM().OpmRegelStart, 0);
  EXPECT_EQ(HM().BufPersNr, -1);

  // Opened again, the field's editor opens again.
  backend.Queue({Check("the editor again", [] { EXPECT_TRUE(forms::isLoaded<WijzigOpm>()); }), Key(forms::vbKeyEscape),
                 Click("BackButton")});
  toonBeroep();
  EXPECT_EQ(opmBestand(), voor);
  EXPECT_EQ(opmCode(kPersoon), 0);
}

TEST_F(ToonOpmTest, ASavedPageIsWrappedAndShownWithItsFlags) {
  const std::string woorden =
      "Werkte als bakker in de Kerkstraat en later als knecht bij zijn oom in de molen aan de dijk.";
  // Clicking BijGEN and BijHTML flips their defaults, so GEN is stored off and HTML on, while KWST
  // keeps its default.
  backend.Queue({Type("OpmTekst", woorden), Click("BijGEN"), Click("BijHTML"), Click("Opslaan"),
                 Check("the page with its flags",
                       [&] {
                         EXPECT_EQ(view().OpmTekst.Caption(), woorden);
                         EXPECT_TRUE(view().MaakMeer.Visible());
                         EXPECT_FALSE(view().MeerOpm.Visible());
                         EXPECT_TRUE(view().WijzigButton.Visible());
                         EXPECT_EQ(view().BijGEN.Value(), 0);
                         EXPECT_EQ(view().BijHTML.Value(), 1);
                         EXPECT_EQ(view().BijKWST.Value(), 1);
                       }),
                 Click("BackButton")});
  toonBeroep();
  // The text wraps at a word boundary: the first line ends at "molen" (79 characters) because
  // adding " aan" would exceed the line width. The view shows both stored lines joined by a blank.
  EXPECT_EQ(regel(kPersoon, kBeroep, 1),
            "Werkte als bakker in de Kerkstraat en later als knecht bij zijn oom in de molen");
  EXPECT_EQ(regel(kPersoon, kBeroep, 2), "aan de dijk.");
  EXPECT_EQ(opmCode(kPersoon), kBeroep);
}

TEST_F(ToonOpmTest, PagesAreShownOneByOneAndTheEditorEditsThePageShown) {
  // A page in category 4 is written between the two occupation pages, so paging must skip a record
  // of another category.
  schrijfPagina(kPersoon, kBeroep, "eerste pagina");
  schrijfPagina(kPersoon, 4, "geboorteplaats");
  schrijfPagina(kPersoon, kBeroep, "tweede pagina");
  // MeerOpm shows while a later page exists, and MaakMeer only on the last page. After an edit is
  // saved, the view returns to the first page.
  backend.Queue({Check("page 1",
                       [] {
                         EXPECT_EQ(view().OpmTekst.Caption(), "eerste pagina");
                         EXPECT_TRUE(view().MeerOpm.Visible());
                         EXPECT_FALSE(view().MaakMeer.Visible());
                       }),
                 Click("MeerOpm"),
                 Check("page 2",
                       [] {
                         EXPECT_EQ(view().OpmTekst.Caption(), "tweede pagina");
                         EXPECT_TRUE(view().MaakMeer.Visible());
                       }),
                 Click("WijzigButton"), Type("OpmTekst", "tweede, herzien"), Click("Opslaan"),
                 Check("back on page 1", [] { EXPECT_EQ(view().OpmTekst.Caption(), "eerste pagina"); }),
                 Click("MeerOpm"), Click("MaakMeer"),
                 Check("a new page starts empty", [] { EXPECT_EQ(editor().OpmTekst.Text(), ""); }),
                 Type("OpmTekst", "derde pagina"), Click("Opslaan"), Click("BackButton")});
  toonBeroep();
  EXPECT_EQ(regel(kPersoon, kBeroep, 1), "eerste pagina");
  EXPECT_EQ(regel(kPersoon, kBeroep, 11), "tweede, herzien");
  EXPECT_EQ(regel(kPersoon, kBeroep, 21), "derde pagina");
  EXPECT_EQ(regel(kPersoon, 4, 1), "geboorteplaats");
}

// The man of relation 3 is left out and the woman's first names emptied.
TEST_F(ToonOpmTest, ARelationRemarkShowsBothPartnersAndIsStoredUnderItsNegatedCategory) {
  RelatieMV77 relatie;
  ASSERT_TRUE(relatie.Lees(3));
  const int16_t vrouw = relatie.VrouwNr();
  // A ManNr of 0 leaves the man's owner row without a number, and the emptied first names make the
  // woman's row show "<onbekend>".
  relatie.Zet("ManNr", "0");
  HM().RelNr = 3;
  ASSERT_TRUE(relatie.Schrijf());
  PersoonMV77 persoon;
  ASSERT_TRUE(persoon.Lees(vrouw));
  persoon.Zet("Voornaam", "");
  HM().PersNr = vrouw;
  ASSERT_TRUE(persoon.Schrijf());

  backend.Queue({Check("the owner rows",
                       [&] {
                         EXPECT_TRUE(editor().RelNrLabel.Visible());
                         EXPECT_FALSE(editor().PersNrLabel.Visible());
                         EXPECT_EQ(editor().RecordNr(2).Caption(), "3");
                         EXPECT_EQ(editor().RecordNr(0).Caption(), "");
                         EXPECT_EQ(editor().VoorNm(0).Caption(), "");
                         EXPECT_EQ(editor().RecordNr(1).Caption(), std::to_string(vrouw));
                         EXPECT_EQ(editor().VoorNm(1).Caption(), "<onbekend>");
                         EXPECT_FALSE(editor().VeldWaarde.Visible());
                       }),
                 Type("OpmTekst", "Getrouwd in het geheim."), Click("Opslaan"), Click("BackButton")});
  HM().RelNr = 3;
  // The negative category marks a relation remark; it becomes the relation's OpmCode and is read
  // back with the same code.
  toon(-256, ">> Algemeen");
  ASSERT_TRUE(relatie.Lees(3));
  EXPECT_EQ(relatie.OpmCode(), -256);
  EXPECT_EQ(OpmMV77().OpmerkingTekst(relatie.OpmCode(), relatie.OpmRecord(), -256, 1, Onwaar),
            "Getrouwd in het geheim.");
}

TEST_F(ToonOpmTest, ABrokenChainIsShownButNotSavedOver) {
  PersoonMV77 persoon;
  ASSERT_TRUE(persoon.Lees(kPersoon));
  // OpmRecord points at record 40, which the test set lacks, so the chain is broken while OpmCode
  // still names the category.
  persoon.Zet("OpmRecord", "40");
  persoon.Zet("OpmCode", std::to_string(kBeroep));
  HM().PersNr = kPersoon;
  ASSERT_TRUE(persoon.Schrijf());
  const std::string voor = opmBestand();

  const std::string merk = ">> Verkeerde verwijzing: opm-record 40 bestaat niet <<";
  // The view shows the marker once as the whole text. Saving it is refused with a single
  // exclamation message and the editor stays open, so the file keeps its bytes.
  backend.Queue({Check("the marker as the text, once", [&] { EXPECT_EQ(view().OpmTekst.Caption(), merk); }),
                 Click("WijzigButton"), Click("Opslaan"), Answer(forms::vbOK),
                 Check("the editor stays open", [] { EXPECT_TRUE(forms::isLoaded<WijzigOpm>()); }), Click("BackButton"),
                 Click("BackButton")});
  toonBeroep();
  const auto getoond = meldingen();
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(getoond[0].second, forms::vbExclamation);
  EXPECT_NE(getoond[0].first.find("Herstel eerst het Opmerkingenbestand"), std::string::npos);
  EXPECT_EQ(opmBestand(), voor);
}

TEST_F(ToonOpmTest, TextBeyondTheTenthLineIsSavedOnlyAfterTheUserAgrees) {
  // Words of 45 characters: one a line, so 17 of them need 17 lines.
  std::string tekst;
  // Two 45-character words and a blank make 91 characters, more than a line holds, so each word
  // takes a line of its own.
  for (char c = 'a'; c < 'a' + 17; ++c) tekst += (tekst.empty() ? "" : " ") + std::string(45, c);
  const std::string voor = opmBestand();
  // Answering No leaves the editor open with nothing written; the second save, answered Yes,
  // stores only the first ten lines.
  backend.Queue({Check("the text typed", [&] { editor().OpmTekst.SetText(tekst); }), Click("Opslaan"),
                 Answer(forms::vbNo),
                 Check("nothing written yet",
                       [&] {
                         EXPECT_TRUE(forms::isLoaded<WijzigOpm>());
                         EXPECT_EQ(opmBestand(), voor);
                       }),
                 Click("Opslaan"), Answer(forms::vbYes), Click("BackButton")});
  toonBeroep();
  const auto getoond = meldingen();
  ASSERT_EQ(getoond.size(), 2u);
  EXPECT_EQ(getoond[0].second, forms::vbYesNo + forms::vbExclamation);
  // The warning quotes the first dropped line, the eleventh word (all k), cut to 40 characters and
  // followed by "...".
  EXPECT_NE(getoond[0].first.find("\"" + std::string(40, 'k') + "...\""), std::string::npos) << getoond[0].first;
  EXPECT_EQ(regel(kPersoon, kBeroep, 10), std::string(45, 'j'));
  EXPECT_EQ(regel(kPersoon, kBeroep, 11), "");
}

TEST_F(ToonOpmTest, AnOwnerThatCannotBeShownLeavesNothingToSave) {
  const std::string voor = opmBestand();
  backend.Queue({Answer(forms::vbOK), Click("WijzigButton"), Answer(forms::vbOK),
                 Check("no save without an owner", [] { EXPECT_FALSE(editor().Opslaan.Enabled()); }),
                 Click("BackButton"), Answer(forms::vbOK), Click("BackButton")});
  // Person 99 is not in the test set, so the view, the editor and the view again each report it.
  // PersNr ends at -1 and Save stays disabled.
  HM().PersNr = 99;
  toon(kBeroep, ">> Beroep");
  // The view, the editor, and the view once more after the editor.
  EXPECT_EQ(meldingen(), std::vector<testsupport::Melding>(3, {"Het opgegeven Persoonsnummer komt niet voor", 48}));
  EXPECT_EQ(HM().PersNr, -1);
  EXPECT_EQ(opmBestand(), voor);
}

// Whatever read fails while the editor opens, saving the page as it was
// shown leaves the remark file as it was: a page that could not be read
// whole is not saved, so neither a marker in place of a line nor flags
// that could not be read are written over the stored ones.
TEST_F(ToonOpmTest, APageThatCouldNotBeReadWholeIsNotSavedOver) {
  HM().PersNr = kPersoon;
  schrijfPagina(kPersoon, kBeroep, "bakker in de Kerkstraat");
  const std::string voor = opmBestand();
  testsupport::ElkeFout(
      files::faults::Op::Read, backend,
      [] {
        // The reset run before each try closes every form and restores the fields the editor reads
        // when it opens; a page start of 0 means the first page.
        forms::UnloadAll();
        Hoofdmodule& hm = HM();
        hm.PersNr = kPersoon;
        hm.OpmVeldCode = kBeroep;
        hm.OpmKop = ">> Beroep";
        hm.OpmRegelStart = 0;
      },
      [] { forms::get<WijzigOpm>(); },
      [&](const std::string& wat, const testsupport::Bevestiger&) {
        // Save is pressed only when the editor came through the failed read with Save enabled.
        // Either way the remark file must keep its bytes.
        if (forms::isLoaded<WijzigOpm>() && editor().Opslaan.Enabled()) editor().Opslaan.Press();
        forms::UnloadAll();
        EXPECT_EQ(opmBestand(), voor) << wat;
      });
}

// A save that fails keeps the editor open with what was typed. Another
// try, once nothing fails, saves the page against the owner's remarks as
// the failed one left them, and closes the editor. Each page grows by a
// line, so that the owner is written as well as the remark file.
TEST_F(ToonOpmTest, AFailedSaveKeepsTheEditorOpenWithItsText) {
  HM().PersNr = kPersoon;
  schrijfPagina(kPersoon, kBeroep, "bakker in de Kerkstraat");
  const char* const bestanden[] = {"PROEF.PRS", "PROEF.OPM"};
  // Pass 0 fails writing the person file, with two lines of a and b; pass 1 fails writing the
  // remark file, with three lines of d, e and f, from 'a' + 3*i + k.
  for (size_t i = 0; i < std::size(bestanden); ++i) {
    std::vector<std::string> regels;
    std::string tekst;
    for (size_t k = 0; k < i + 2; ++k) {
      // Each 60-character word fills a line of its own, since two words with a blank would need
      // 121 characters.
      regels.emplace_back(60, static_cast<char>('a' + 3 * i + k));
      tekst += (k == 0 ? "" : " ") + regels.back();
    }
    Hoofdmodule& hm = HM();
    hm.PersNr = kPersoon;
    hm.OpmVeldCode = kBeroep;
    hm.OpmKop = ">> Beroep";
    hm.OpmRegelStart = 0;
    editor().OpmTekst.SetText(tekst);
    testsupport::Bevestiger gebruiker;
    // A separate Bevestiger collects the messages of the failed save, so the fixture backend sees
    // only what the retry shows.
    forms::SetBackend(&gebruiker);
    files::faults::FailOnFile(bestanden[i], files::faults::Op::Write, files::kDiskFull);
    editor().Opslaan.Press();
    files::faults::Clear();
    forms::SetBackend(&backend);
    EXPECT_FALSE(gebruiker.meldingen.empty()) << bestanden[i];
    ASSERT_TRUE(forms::isLoaded<WijzigOpm>()) << bestanden[i];
    // After the failure the editor still holds exactly the text that was typed.
    EXPECT_EQ(editor().OpmTekst.Text(), tekst);

    editor().Opslaan.Press();
    EXPECT_FALSE(forms::isLoaded<WijzigOpm>()) << bestanden[i];
    // k runs one past the last line to check that the line after the page is empty.
    for (size_t k = 0; k <= regels.size(); ++k) {
      EXPECT_EQ(regel(kPersoon, kBeroep, static_cast<int16_t>(k + 1)), k < regels.size() ? regels[k] : "")
          << bestanden[i] << ", line " << k + 1;
    }
    EXPECT_EQ(opmCode(kPersoon), kBeroep);
  }
  // No retry showed any message on the fixture backend.
  EXPECT_TRUE(meldingen().empty());
}

}  // namespace
