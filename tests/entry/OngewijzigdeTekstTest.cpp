// Text the DOS program wrote keeps its bytes where the user did not change
// it: persons, relations, places and a remark page holding every byte that
// code page 437 reads as a character written back as another (in the codes,
// which read as their bytes stand, every byte of the upper half) are saved
// through their windows unchanged with every field left on the way, with
// another field changed and with only the flags changed, and the record
// files stay as they were byte for byte.
// A changed text that still holds such a character is saved only after a
// question that names it; No writes nothing, Yes stores the approximation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/CodePage.h"
#include "base/Hoofdmodule.h"
#include "browse/ToonPlaatsen.h"
#include "entry/WijzigOpm.h"
#include "entry/WijzigPersoon.h"
#include "entry/WijzigRelatie.h"
#include "platform/files/NumberedFiles.h"
#include "platform/headless/Steps.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"
#include "support/Familie.h"
#include "support/Golden.h"
#include "support/ProefSet.h"
#include "support/ProgramFixture.h"

namespace {

using namespace headless;
using testsupport::Melding;

constexpr int kPersonen = 1, kRelaties = 2, kOpmerkingen = 3, kPlaatsen = 4;
const std::map<int, std::pair<const char*, size_t>> kBestanden = {{kPersonen, {"PROEF.PRS", 128}},
                                                                  {kRelaties, {"PROEF.RLT", 64}},
                                                                  {kOpmerkingen, {"PROEF.OPM", 96}},
                                                                  {kPlaatsen, {"PROEF.PLT", 27}}};

// Field positions in the records.
constexpr size_t kAchterNaam = 0, kVoorNaam = 25, kReligie = 81, kBeroep = 92;
constexpr size_t kGeslacht = 83, kBegrCrem = 126;
constexpr size_t kHuwSoort = 55, kRelReligie = 23, kKHuwSch = 61, kHuwSwPs = 62;
constexpr int16_t kVermoedelijk = 10000, kOnzeker = 20000;
constexpr size_t kProv = 0, kPlaatsNaam = 2;
constexpr size_t kBijProg = 4, kTekstregel = 10;

constexpr int16_t kBeroepRubriek = 2048;
constexpr int16_t kVlaggen = 23;
const std::string kStreep(40, '\xCD');

// Every byte that code page 437 reads as a character which is written back
// as something else.
std::string AndersTerug() {
  std::string bytes;
  for (int code = 0; code < 256; ++code) {
    const std::string byte(1, static_cast<char>(code));
    if (WindowsNaarDos(DosNaarWindows(byte)) != byte) bytes += byte;
  }
  return bytes;
}

// Every byte that a code (a religion, a kind of union), which reads as its
// byte stands, holds and writes back as something else.
std::string CodesAndersTerug() {
  std::string bytes;
  for (int code = 0; code < 256; ++code) {
    const std::string byte(1, static_cast<char>(code));
    if (WindowsNaarDos(byte) != byte) bytes += byte;
  }
  return bytes;
}

// The pieces of `bytes` in turn, each at most `breedte` long.
class Stukken {
 public:
  explicit Stukken(std::string bytes) : bytes_(std::move(bytes)) {}
  bool Op() const { return plek_ >= bytes_.size(); }
  std::string Neem(size_t breedte) {
    std::string stuk = bytes_.substr(std::min(plek_, bytes_.size()), breedte);
    plek_ += breedte;
    return stuk;
  }

 private:
  std::string bytes_;
  size_t plek_ = 0;
};

std::string Record(int bestand, long nr) {
  std::string record(kBestanden.at(bestand).second, '\0');
  EXPECT_TRUE(files::Get(bestand, nr, record.data()).ok());
  return record;
}

// Puts bytes into a field of a record, as the DOS program wrote them.
void Plak(int bestand, long nr, size_t positie, const std::string& bytes) {
  std::string record = Record(bestand, nr);
  record.replace(positie, bytes.size(), bytes);
  ASSERT_TRUE(files::Put(bestand, nr, record.data()).ok());
}

class OngewijzigdeTekst : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    proef::OpenLegeSet();
  }
  void TearDown() override {
    EXPECT_TRUE(backend.AllStepsDone());
    ProgramTest::TearDown();
  }

  using Bestanden = std::map<int, std::string>;
  Bestanden Lees() const {
    Bestanden inhoud;
    for (const auto& [nr, bestand] : kBestanden) inhoud[nr] = dir.read(bestand.first);
    return inhoud;
  }
  static void ExpectGelijk(const Bestanden& echt, const Bestanden& verwacht) {
    for (const auto& [nr, bestand] : kBestanden) {
      EXPECT_EQ(testsupport::HexDump(echt.at(nr), bestand.second),
                testsupport::HexDump(verwacht.at(nr), bestand.second))
          << bestand.first;
    }
  }
  // The files as they were with a field of one record replaced.
  static Bestanden Met(Bestanden inhoud, int bestand, long nr, size_t positie, const std::string& bytes) {
    inhoud[bestand].replace((nr - 1) * kBestanden.at(bestand).second + positie, bytes.size(), bytes);
    return inhoud;
  }

  // Persons whose surname and profession hold the bytes in turn, and whose
  // religion codes hold the codes' bytes; their first names are plain. The
  // DOS program left their sex blank and a byte in the cremation flag that
  // reads as a burial; they died in a presumed and were buried in an
  // uncertain place.
  std::vector<int16_t> Personen(const std::string& bytes, const std::string& codes) {
    std::vector<int16_t> personen;
    for (Stukken namen(bytes), religies(codes); !namen.Op() || !religies.Op();) {
      const int16_t nr = familie_.Persoon("Jan", "x", "M",
                                          {{"GebPlaats", rt::CStr(dosPlaats_)},
                                           {"OvlPlaats", rt::CStr(kVermoedelijk + dosPlaats_)},
                                           {"BegrPlaats", rt::CStr(kOnzeker + dosPlaats_)}});
      Plak(kPersonen, nr, kAchterNaam, namen.Neem(25));
      Plak(kPersonen, nr, kBeroep, namen.Neem(30));
      Plak(kPersonen, nr, kReligie, religies.Neem(2));
      Plak(kPersonen, nr, kGeslacht, " ");
      Plak(kPersonen, nr, kBegrCrem, "B");
      personen.push_back(nr);
    }
    return personen;
  }
  // Relations without partners whose union-kind and religion codes hold
  // the codes' bytes in turn, with a presumed place of the banns and an
  // uncertain one of the church marriage, and bytes in the flags of the
  // kind of union and of a divorce that read as a marriage.
  std::vector<int16_t> Relaties(const std::string& codes) {
    std::vector<int16_t> relaties;
    for (Stukken stukken(codes); !stukken.Op();) {
      const int16_t nr = familie_.Relatie(0, 0,
                                          {{"WHuwPlaats", rt::CStr(dosPlaats_)},
                                           {"OtrPlaats", rt::CStr(kVermoedelijk + dosPlaats_)},
                                           {"KHuwPlaats", rt::CStr(kOnzeker + dosPlaats_)}});
      Plak(kRelaties, nr, kHuwSoort, stukken.Neem(2));
      Plak(kRelaties, nr, kRelReligie, stukken.Neem(2));
      Plak(kRelaties, nr, kHuwSwPs, "x");
      Plak(kRelaties, nr, kKHuwSch, "x");
      relaties.push_back(nr);
    }
    return relaties;
  }
  // Places whose names hold the bytes in turn; the first also names the
  // birth place of the persons and the marriage place of the relations.
  std::vector<int16_t> Plaatsen(const std::string& bytes) {
    std::vector<int16_t> plaatsen;
    for (Stukken stukken(bytes); !stukken.Op();) {
      const int16_t nr = familie_.Plaats("x");
      Plak(kPlaatsen, nr, kPlaatsNaam, stukken.Neem(25));
      plaatsen.push_back(nr);
    }
    dosPlaats_ = plaatsen.front();
    return plaatsen;
  }
  // A page of the person's profession remark: a separator of 40 box lines
  // (205), then the bytes as words of up to eight, then a line of words and
  // an indented separator.
  // Answers the records of its lines.
  std::vector<int16_t> Opmerking(int16_t persoon, const std::string& bytes) {
    std::vector<std::string> regels{kStreep};
    std::string regel;
    for (Stukken stukken(bytes); !stukken.Op();) {
      const std::string woord = stukken.Neem(8);
      if (regel.size() + 1 + woord.size() > 80) regels.push_back(std::exchange(regel, ""));
      regel += (regel.empty() ? "" : " ") + woord;
    }
    regels.push_back(regel);
    regels.push_back("en daarna gewone woorden");
    // A line the DOS program began with blanks: they read as nothing where
    // no line break comes before them.
    regels.push_back("   " + kStreep);
    return Opmerking(persoon, regels);
  }
  // The page of these lines as the DOS program wrote them.
  std::vector<int16_t> Opmerking(int16_t persoon, const std::vector<std::string>& regels) {
    std::vector<std::string> plat;
    for (const std::string& r : regels) plat.push_back(std::string(r.size(), 'x'));
    familie_.Opmerking(persoon, 0, kBeroepRubriek, kVlaggen, plat);
    std::vector<int16_t> records;
    PersoonMV77 eigenaar;
    EXPECT_TRUE(eigenaar.Lees(persoon));
    OpmMV77 opm;
    for (int16_t nr = eigenaar.OpmRecord(); nr != 0; nr = opm.VolgRegel()) {
      HM().OpmNr = nr;
      EXPECT_TRUE(opm.Lees());
      Plak(kOpmerkingen, nr, kTekstregel, regels[records.size()]);
      records.push_back(nr);
    }
    EXPECT_EQ(records.size(), regels.size());
    return records;
  }

  // The person's profession remark, its lines joined as the editor joins them.
  static std::string Pagina(int16_t persoon) {
    PersoonMV77 eigenaar;
    EXPECT_TRUE(eigenaar.Lees(persoon));
    std::string pagina;
    for (int16_t regel = 1; regel <= 10; ++regel) {
      const std::string gelezen =
          OpmMV77().OpmerkingTekst(eigenaar.OpmCode(), eigenaar.OpmRecord(), kBeroepRubriek, regel, Onwaar);
      if (!gelezen.empty()) pagina += (pagina.empty() ? "" : " ") + gelezen;
    }
    return pagina;
  }

  // The windows, shown modally with the user's steps.
  void WijzigPersoonVenster(int16_t nr, std::vector<Step> stappen) {
    backend.Queue(std::move(stappen));
    HM().PersNr = nr;
    forms::get<WijzigPersoon>().Show(forms::vbModal);
  }
  void WijzigRelatieVenster(int16_t nr, std::vector<Step> stappen) {
    backend.Queue(std::move(stappen));
    HM().RelNr = nr;
    forms::get<WijzigRelatie>().Show(forms::vbModal);
  }
  void PlaatsenVenster(std::vector<Step> stappen) {
    backend.Queue(std::move(stappen));
    forms::get<ToonPlaatsen>().Show(forms::vbModal);
  }
  void OpmerkingVenster(int16_t persoon, std::vector<Step> stappen) {
    backend.Queue(std::move(stappen));
    Hoofdmodule& hm = HM();
    hm.PersNr = persoon;
    hm.OpmVeldCode = kBeroepRubriek;
    hm.OpmKop = ">> Beroep";
    hm.OpmRegelStart = 0;
    forms::get<WijzigOpm>().Show(forms::vbModal);
  }

  // Every field left once, as the user tabs through the window: the
  // checks on leaving must change nothing.
  static std::vector<Step> Langs(std::vector<Step> daarna) {
    std::vector<Step> stappen(40, Key(forms::vbKeyTab));
    stappen.insert(stappen.end(), daarna.begin(), daarna.end());
    return stappen;
  }

  testsupport::Familie familie_;
  int16_t dosPlaats_ = 0;
};

// Saved through each window without a change, with another field changed,
// or (the remark page) with only a flag changed: the records hold the bytes
// they held before, but for the field changed.
TEST_F(OngewijzigdeTekst, UnchangedTextIsWrittenBackWithTheBytesItWasReadFrom) {
  const std::string bytes = AndersTerug();
  ASSERT_FALSE(bytes.empty());
  Plaatsen(bytes);
  // A place whose name holds box lines, and the same name as this program
  // stores it typed: neither is a duplicate of the other.
  Plak(kPlaatsen, familie_.Plaats("x"), kPlaatsNaam, "\xCD\xCD Dorp");
  familie_.Plaats("'I'I Dorp");
  const std::vector<int16_t> personen = Personen(bytes, CodesAndersTerug());
  const std::vector<int16_t> relaties = Relaties(CodesAndersTerug());
  const std::vector<int16_t> regels = Opmerking(personen.front(), bytes);

  struct Geval {
    std::string naam;
    std::function<void()> opslaan;
    std::function<Bestanden(const Bestanden&)> verwacht;
  };
  const auto zoals = [](const Bestanden& voor) { return voor; };
  std::vector<Geval> gevallen;
  for (int16_t nr : personen) {
    gevallen.push_back({"person " + std::to_string(nr) + " unchanged",
                        [=, this] { WijzigPersoonVenster(nr, Langs({Click("Opslaan")})); }, zoals});
    gevallen.push_back(
        {"person " + std::to_string(nr) + " with other first names",
         [=, this] {
           WijzigPersoonVenster(nr, {Type("VoorNm", "Piet"), Click("Opslaan")});
         },
         [=](const Bestanden& voor) { return Met(voor, kPersonen, nr, kVoorNaam, "Piet" + std::string(26, ' ')); }});
  }
  for (int16_t nr : relaties) {
    gevallen.push_back({"relation " + std::to_string(nr) + " unchanged",
                        [=, this] { WijzigRelatieVenster(nr, Langs({Click("Opslaan")})); }, zoals});
    gevallen.push_back({"relation " + std::to_string(nr) + " as living together",
                        [=, this] {
                          WijzigRelatieVenster(nr, {Click("WetHuwLabel"), Click("Opslaan")});
                        },
                        [=](const Bestanden& voor) { return Met(voor, kRelaties, nr, kHuwSwPs, "S"); }});
  }
  gevallen.push_back({"the place list unchanged", [this] { PlaatsenVenster(Langs({Click("OKButton")})); }, zoals});
  gevallen.push_back({"the place list with a province code changed",
                      [this] {
                        PlaatsenVenster({Type("ProvcodeTekst(0)", "ZH"), Click("OKButton")});
                      },
                      [](const Bestanden& voor) { return Met(voor, kPlaatsen, 2, kProv, "ZH"); }});
  const int16_t eigenaar = personen.front();
  gevallen.push_back(
      {"the remark page unchanged", [=, this] { OpmerkingVenster(eigenaar, Langs({Click("Opslaan")})); }, zoals});
  gevallen.push_back({"the remark page with only a flag changed",
                      [=, this] {
                        OpmerkingVenster(eigenaar, {Click("BijHTML"), Click("Opslaan")});
                      },
                      [=](Bestanden verwacht) {
                        const std::string vlaggen = testsupport::GoldenBytes("i16:" + std::to_string(kVlaggen | 64));
                        for (int16_t nr : regels) verwacht = Met(verwacht, kOpmerkingen, nr, kBijProg, vlaggen);
                        return verwacht;
                      }});

  for (const Geval& geval : gevallen) {
    SCOPED_TRACE(geval.naam);
    const Bestanden voor = Lees();
    geval.opslaan();
    EXPECT_EQ(meldingen(), std::vector<Melding>{});
    ExpectGelijk(Lees(), geval.verwacht(voor));
  }
}

// A changed text that holds characters the DOS program wrote is saved only
// after a question that names them: No writes nothing and keeps the window
// open with the focus in the field; Yes stores the approximation.
TEST_F(OngewijzigdeTekst, AChangedTextHoldingSuchCharactersIsSavedAfterTheQuestion) {
  const std::string bytes = AndersTerug();
  const std::vector<int16_t> plaatsen = Plaatsen(bytes);
  const std::vector<int16_t> personen = Personen(bytes, CodesAndersTerug());
  const std::vector<int16_t> relaties = Relaties(CodesAndersTerug());
  const std::vector<int16_t> regels = Opmerking(personen.front(), bytes);
  // The profession a smith wrote in the DOS program: "smid ≈ 1880 √".
  const int16_t smid = familie_.Persoon("Jan", "Smit", "M", {{"GebPlaats", rt::CStr(dosPlaats_)}});
  Plak(kPersonen, smid, kBeroep, "smid \xF7 1880 \xFB");

  struct Geval {
    std::string naam;
    std::function<void(std::vector<Step>)> toon;  // the window with these steps
    std::string box;
    std::string tekst;  // what the user makes of the box's text
    std::string veld;   // how the question names the field
    int bestand;
    int16_t nr;
    size_t positie, breedte;
  };
  const auto persoon = [this](int16_t nr) {
    return [this, nr](std::vector<Step> stappen) { WijzigPersoonVenster(nr, std::move(stappen)); };
  };
  const auto veld = [](int bestand, int16_t nr, size_t positie, size_t breedte) {
    return Record(bestand, nr).substr(positie, breedte);
  };
  std::vector<Geval> gevallen;
  // Each surname and union kind that holds more than one such byte loses
  // its first or its second.
  for (int16_t nr : personen) {
    const std::string achternaam = rt::Trim(veld(kPersonen, nr, kAchterNaam, 25));
    if (achternaam.size() < 2) continue;
    gevallen.push_back({"surname of person " + std::to_string(nr), persoon(nr), "AchterNm",
                        DosNaarWindows(achternaam.substr(1)), "Achternaam", kPersonen, nr, kAchterNaam, 25});
  }
  for (int16_t nr : relaties) {
    if (rt::Trim(veld(kRelaties, nr, kHuwSoort, 2)).size() < 2) continue;
    gevallen.push_back({"union kind of relation " + std::to_string(nr),
                        [this, nr](std::vector<Step> stappen) { WijzigRelatieVenster(nr, std::move(stappen)); },
                        "HuwSoortCode", veld(kRelaties, nr, kHuwSoort, 1), "Soort huwelijk", kRelaties, nr, kHuwSoort,
                        2});
  }
  const std::string plaatsnaam = rt::Trim(veld(kPlaatsen, plaatsen.front(), kPlaatsNaam, 25));
  gevallen.push_back({"place name", [this](std::vector<Step> stappen) { PlaatsenVenster(std::move(stappen)); },
                      "PlaatsnaamTekst(0)", DosNaarWindows(plaatsnaam.substr(1)), "Plaatsnaam (2)", kPlaatsen,
                      plaatsen.front(), kPlaatsNaam, 25});

  for (const Geval& geval : gevallen) {
    SCOPED_TRACE(geval.naam);
    const Bestanden voor = Lees();
    const std::string knop = geval.bestand == kPlaatsen ? "OKButton" : "Opslaan";
    geval.toon({Check("the change", [&] { dynamic_cast<forms::TextBox&>(Find(geval.box)).SetText(geval.tekst); }),
                Click(knop), Answer(forms::vbNo),
                Check("nothing written",
                      [&] {
                        ExpectGelijk(Lees(), voor);
                        EXPECT_EQ(ActiveWindow().ActiveControl()->FullName(), geval.box);
                      }),
                Click(knop), Answer(forms::vbYes)});
    const std::vector<Melding> getoond = meldingen();
    ASSERT_EQ(getoond.size(), 2u);
    for (const Melding& vraag : getoond) {
      EXPECT_EQ(vraag.second, forms::vbYesNo + forms::vbExclamation);
      EXPECT_EQ(vraag.first.rfind("Tekens uit het DOS-programma worden anders opgeslagen:\r\n" + geval.veld + ": ", 0),
                0u)
          << vraag.first;
    }
    std::string opgeslagen = WindowsNaarDos(geval.tekst);
    opgeslagen.resize(geval.breedte, ' ');
    ExpectGelijk(Lees(), Met(voor, geval.bestand, geval.nr, geval.positie, opgeslagen));
  }

  // The question as the measured profession raises it, when the year is
  // changed.
  WijzigPersoonVenster(smid, {Type("BeroepTekst", "smid \xF7 1881 \xFB"), Click("Opslaan"), Answer(forms::vbYes)});
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Tekens uit het DOS-programma worden anders opgeslagen:\r\n"
                                                "Beroep: \"\xF7\" (DOS-teken 247) wordt DOS-teken 246, \"\xFB\" "
                                                "(DOS-teken 251) wordt DOS-teken 150\r\nToch opslaan ?",
                                                forms::vbYesNo + forms::vbExclamation}}));
  EXPECT_EQ(veld(kPersonen, smid, kBeroep, 30), "smid \xF6 1881 \x96" + std::string(17, ' '));

  // A remark page with a word added: the characters of the lines that
  // change are asked about; the separator, a line that stays as it was,
  // keeps its bytes.
  Bestanden voor = Lees();
  std::string tekst;
  const auto woordErbij = Check("a word added", [&] {
    tekst = forms::get<WijzigOpm>().OpmTekst.Text() + " erbij";
    forms::get<WijzigOpm>().OpmTekst.SetText(tekst);
  });
  OpmerkingVenster(personen.front(), {woordErbij, Click("Opslaan"), Answer(forms::vbNo),
                                      Check("nothing written",
                                            [&] {
                                              ExpectGelijk(Lees(), voor);
                                              EXPECT_EQ(ActiveWindow().ActiveControl()->FullName(), "OpmTekst");
                                            }),
                                      Click("Opslaan"), Answer(forms::vbYes)});
  std::vector<Melding> getoond = meldingen();
  ASSERT_EQ(getoond.size(), 2u);
  EXPECT_EQ(getoond[0].first.rfind("Tekens uit het DOS-programma worden anders opgeslagen:\r\nOpmerking: ", 0), 0u)
      << getoond[0].first;
  EXPECT_NE(getoond[0].first.find("\"\xCD\" (DOS-teken 205) wordt \"'I\""), std::string::npos) << getoond[0].first;
  EXPECT_EQ(veld(kOpmerkingen, regels.front(), kTekstregel, 80), kStreep + std::string(40, ' '));
  // The indented separator at the page's end, a line of its own again, keeps
  // its bytes too; "erbij" goes to a line after it.
  const std::string staart = " " + DosNaarWindows(kStreep) + " erbij";
  ASSERT_TRUE(tekst.ends_with(staart));
  const std::string midden = tekst.substr(kStreep.size() + 1, tekst.size() - kStreep.size() - 1 - staart.size());
  EXPECT_EQ(Pagina(personen.front()), DosNaarWindows(kStreep) + " " + AlsOpgeslagen(midden) + staart);

  // Where only lines without such characters change, nothing is asked.
  const std::vector<int16_t> gewoon = Opmerking(smid, {kStreep, "gewone woorden"});
  voor = Lees();
  OpmerkingVenster(smid, {woordErbij, Click("Opslaan")});
  EXPECT_EQ(meldingen(), std::vector<Melding>{});
  ExpectGelijk(Lees(), Met(voor, kOpmerkingen, gewoon[1], kTekstregel, "gewone woorden erbij"));
}

// Leaving a page of the place list (Volgende, Vorige, a jump) saves it
// first. When the question about characters the DOS program wrote is
// answered No to correct them, nothing is written and the page stays as
// typed, with the focus in the field named.
TEST_F(OngewijzigdeTekst, NoToTheQuestionKeepsThePlacePageAsTyped) {
  for (int i = 0; i < 14; ++i) familie_.Plaats("Dorp " + std::to_string(i));
  Plak(kPlaatsen, 2, kPlaatsNaam, "\xCD\xCD Dorp");
  const std::string naam = DosNaarWindows("\xCD\xCD Dorpje");
  struct Vertrek {
    const char* naam;
    std::vector<Step> stappen;
  };
  const Vertrek vertrekken[] = {
      {"Volgende", {Click("VolgendeButton")}},
      {"Vorige", {Click("VorigeButton")}},
      {"a jump to a code", {Click("NaarNrButton"), Type("RecordNr", "12"), Key(forms::vbKeyReturn)}},
  };
  for (const Vertrek& vertrek : vertrekken) {
    SCOPED_TRACE(vertrek.naam);
    const Bestanden voor = Lees();
    std::vector<Step> stappen{
        Check("the name changed", [&] { forms::get<ToonPlaatsen>().PlaatsnaamTekst(0).SetText(naam); }),
        Type("ProvcodeTekst(1)", "ZH")};
    stappen.insert(stappen.end(), vertrek.stappen.begin(), vertrek.stappen.end());
    stappen.push_back(Answer(forms::vbNo));
    stappen.push_back(Check("the page as typed", [&] {
      ToonPlaatsen& lijst = forms::get<ToonPlaatsen>();
      EXPECT_EQ(lijst.PlaatsnrTekst(0).Text(), "2");
      EXPECT_EQ(lijst.PlaatsnaamTekst(0).Text(), naam);
      EXPECT_EQ(lijst.ProvcodeTekst(1).Text(), "ZH");
      EXPECT_EQ(lijst.ActiveControl(), &lijst.PlaatsnaamTekst(0));
    }));
    stappen.push_back(Click("BackButton"));
    PlaatsenVenster(std::move(stappen));
    const std::vector<Melding> getoond = meldingen();
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0].first.rfind("Tekens uit het DOS-programma worden anders opgeslagen:\r\nPlaatsnaam (2): ", 0),
              0u)
        << getoond[0].first;
    ExpectGelijk(Lees(), voor);
  }
}

// A page whose first line holds a byte the DOS program wrote (E9, read as
// "\xE9") and stays as it reads, with a sentence holding a typed "\xE9"
// added in its second line: that line is stored converted, the first keeps
// its byte, and nothing is asked. Changing the first line asks about it.
TEST_F(OngewijzigdeTekst, TheRemarkQuestionNamesOnlyCharactersWhoseBytesChange) {
  const int16_t persoon = familie_.Persoon("Jan", "Smit", "M");
  const std::string eerste = "Caf\xE9 " + std::string(70, 'a');
  const std::vector<int16_t> records = Opmerking(persoon, {eerste, "gewone woorden"});
  Bestanden voor = Lees();
  OpmerkingVenster(persoon, {Check("a sentence added",
                                   [] {
                                     WijzigOpm& editor = forms::get<WijzigOpm>();
                                     editor.OpmTekst.SetText(editor.OpmTekst.Text() + " met een getypte \xE9.");
                                   }),
                             Click("Opslaan")});
  EXPECT_EQ(meldingen(), std::vector<Melding>{});
  ExpectGelijk(Lees(), Met(voor, kOpmerkingen, records[1], kTekstregel,
                           "gewone woorden met een getypte \x82." + std::string(47, ' ')));

  voor = Lees();
  OpmerkingVenster(persoon, {Check("the first word changed",
                                   [] {
                                     WijzigOpm& editor = forms::get<WijzigOpm>();
                                     editor.OpmTekst.SetText("De " + editor.OpmTekst.Text());
                                   }),
                             Click("Opslaan"), Answer(forms::vbNo), Click("BackButton")});
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Tekens uit het DOS-programma worden anders opgeslagen:\r\n"
                                                "Opmerking: \"\xE9\" (DOS-teken 233) wordt DOS-teken 130\r\n"
                                                "Toch opslaan ?",
                                                forms::vbYesNo + forms::vbExclamation}}));
  ExpectGelijk(Lees(), voor);
}

}  // namespace
