// Counts and counters that cannot be read: no count is made up from a
// failed read, so no new record lands on one in use; the remark writer
// keeps its counters covering the lines in use whatever read or write
// fails; and a wrong remark counter is found and reported once, not at
// every look-up.
#include <functional>
#include <string>
#include <vector>

#include "OpmSchrijverTest.h"
#include "tables/Huwtabel.h"
#include "platform/files/Error.h"
#include "records/PlaatsMV77.h"
#include "support/Bevestiger.h"
#include "support/ElkeFout.h"

namespace {

using files::faults::Op;
using testsupport::Melding;
using testsupport::OpmSchrijverTest;
using testsupport::RecordsTest;

int16_t getal(const std::string& bytes, size_t positie) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[positie]) | static_cast<uint8_t>(bytes[positie + 1]) << 8);
}

class TellerFouten : public RecordsTest {
 protected:
  // Two persons, a relation between them, a place and a remark line, each
  // file counting its records.
  void SetUp() override {
    RecordsTest::SetUp();
    PersoonMV77 persoon;
    RelatieMV77 relatie;
    PlaatsMV77 plaats;
    persoon.NieuwAdm();
    relatie.NieuwAdm();
    opm.NieuwAdm();
    plaats.NieuwAdm();
    for (int16_t nr : {2, 3}) {
      ASSERT_TRUE(persoon.Nieuw(nr));
      persoon.Zet("Voornaam", "Persoon " + std::to_string(nr));
      HM().PersNr = nr;
      ASSERT_TRUE(persoon.Schrijf());
    }
    ASSERT_TRUE(relatie.Nieuw(2));
    relatie.Zet("ManNr", "2");
    HM().RelNr = 2;
    ASSERT_TRUE(relatie.Schrijf());
    ASSERT_TRUE(plaats.Nieuw(2));
    plaats.Zet("Plaatsnaam", "Leiden");
    ASSERT_TRUE(plaats.Schrijf(2));
    OpmTekstRegels tekst{"een regel"};
    OpmRegelRecords records{};
    opm.SchrijfOpmerking(tekst, records, 0, 2, 0, 0, 1, 4);
    ASSERT_EQ(records[0], 2);
    for (const char* naam : {kPrs, kRlt, kOpm, kPlt}) begin_.push_back(bytes(naam));
  }

  void zetTerug() {
    files::CloseAll();
    const char* namen[] = {kPrs, kRlt, kOpm, kPlt};
    for (int i = 0; i < 4; ++i) dir.write(namen[i], begin_[i]);
    openBestanden();
    HM() = Hoofdmodule{};
  }

  // Runs `stap` once with each of its reads (or writes) failing in turn,
  // with a user who confirms everything, until a run in which none failed.
  // `na` checks each failed run.
  void elkeFout(Op op, const std::function<void()>& stap, const std::function<void(const std::string&)>& na) {
    testsupport::ElkeFout(
        op, backend, [this] { zetTerug(); }, stap,
        [&](const std::string& wat, const testsupport::Bevestiger& speler) {
          EXPECT_FALSE(speler.meldingen.empty()) << wat << " failed without a word";
          na(wat + " failed");
        });
  }

  std::vector<std::string> begin_;
  OpmMV77 opm;
};

// The count of every file: a failed read, of the counter or of a record the
// scan meets, gives 0 (no count), never a smaller count: a new record at
// that count + 1 would overwrite one in use.
TEST_F(TellerFouten, AFailedReadWhileCountingGivesNoCount) {
  struct Geval {
    const char* bestand;
    std::function<int16_t()> tel;
  } gevallen[] = {
      {"persons", [] { return PersoonMV77().AantalRecords(); }},
      {"relations", [] { return RelatieMV77().AantalRecords(); }},
      {"places", [] { return PlaatsMV77().AantalRecords(); }},
      {"remarks", [] { return OpmMV77().AantalRecords(); }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.bestand);
    zetTerug();
    const int16_t juist = g.tel();
    ASSERT_GE(juist, 2);
    int16_t geteld = 0;
    elkeFout(
        Op::Read, [&] { geteld = g.tel(); }, [&](const std::string& wat) { EXPECT_EQ(geteld, 0) << wat; });
  }
}

// What creates records at the counted end stops when a read it needs fails,
// and the records in the file keep their bytes and stay counted.
TEST_F(TellerFouten, ANewRecordNeverTakesTheNumberOfOneInUse) {
  struct Geval {
    const char* wat;
    const char* bestand;
    size_t lengte;
    std::function<void()> maak;
  } gevallen[] = {
      {"a relation", kRlt, 64, [] { MaakRelatie(3, 0); }},
      {"a place", kPlt, 27, [] { PlaatsMV77().Nr("Delft", 0, "ZH", 1); }},
      {"a remark", kOpm, 96,
       [this] {
         OpmTekstRegels tekst{"nieuwe opmerking"};
         OpmRegelRecords records{};
         opm.SchrijfOpmerking(tekst, records, 0, 3, 0, 0, 1, 8);
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.wat);
    const std::string& voor = begin_[g.bestand == kRlt ? 1 : g.bestand == kOpm ? 2 : 3];
    elkeFout(Op::Read, g.maak, [&](const std::string& wat) {
      std::string na = bytes(g.bestand);
      ASSERT_GE(na.size(), voor.size()) << wat;
      // Record 1 counts; the data records that were there are untouched.
      EXPECT_EQ(na.substr(g.lengte, voor.size() - g.lengte), voor.substr(g.lengte)) << wat;
    });
  }
}

// The remark writer's administration record after any single failure: the
// lines in use are all counted and the first free record is free, so the
// next remark neither overwrites a line nor is refused.
TEST_F(TellerFouten, TheRemarkWriterKeepsItsCountersCoveringTheLinesInUse) {
  auto controleer = [&](const std::string& wat) {
    std::string bestand = bytes(kOpm);
    int inGebruik = 0;
    for (int nr = 2; static_cast<size_t>(nr) * 96 <= bestand.size(); ++nr) {
      if (getal(bestand, static_cast<size_t>(nr - 1) * 96) == 0) continue;
      ++inGebruik;
      EXPECT_LE(nr, getal(bestand, 0)) << wat << ": line " << nr << " beyond the counted records";
    }
    EXPECT_GE(getal(bestand, 2), inGebruik) << wat << ": lines in use not counted";
    size_t eersteLege = static_cast<size_t>(getal(bestand, 4));
    if (eersteLege * 96 <= bestand.size()) {
      EXPECT_EQ(getal(bestand, (eersteLege - 1) * 96), 0) << wat << ": the first free record is in use";
    }
  };
  // A new remark of two lines for person 3, then a line added to the
  // existing remark of person 2, then that remark removed.
  auto schrijf = [&](int16_t persoon, int16_t rubriek, OpmTekstRegels tekst, OpmRegelRecords records, int16_t eerste) {
    opm.SchrijfOpmerking(tekst, records, 0, persoon, 0, eerste, 1, rubriek);
  };
  const std::function<void()> stappen[] = {
      [&] {
        schrijf(3, 8, {"regel een", "regel twee"}, {}, 0);
      },
      [&] {
        schrijf(2, 4, {"een regel", "een tweede"}, {2}, 2);
      },
      [&] { schrijf(2, 4, {}, {2}, 2); },
  };
  for (const auto& stap : stappen) {
    elkeFout(Op::Read, stap, controleer);
    elkeFout(Op::Write, stap, controleer);
  }
}

// A counter far beyond the file's end: the first look-up scans down and
// says so, the next ones take the count found; writing the file asks for a
// new check, which finds the same and does not say it again.
TEST_F(RecordsTest, AWrongRemarkCounterIsCheckedOncePerOpenFile) {
  OpmMV77 opm;
  opm.NieuwAdm();
  put(3, 2, opmRegel(4, 2, 1, 0, 0, "een regel"));
  std::string admin(96, ' ');
  ASSERT_TRUE(files::Get(3, 1, admin.data()).ok());
  admin[0] = static_cast<char>(0xFF);  // 32767
  admin[1] = 0x7F;
  put(3, 1, admin);
  const Melding melding{
      "Aantal opmrecords in administratierecord is onjuist\rGevonden: 2\r"
      "Volgens administratierecord: 32767",
      forms::vbExclamation};

  antwoord(forms::vbOK);
  for (int16_t regel = 1; regel <= 10; ++regel) {
    EXPECT_EQ(opm.OpmerkingTekst(4, 2, 4, regel, 0), regel == 1 ? "een regel" : "");
  }
  EXPECT_EQ(meldingen(), std::vector<Melding>{melding});

  HM().OpmNr = 2;
  opm.Lees();
  ASSERT_TRUE(opm.Schrijf());
  EXPECT_EQ(opm.AantalRecords(), 2);
  EXPECT_EQ(opm.AantalRecords(), 2);
  EXPECT_TRUE(meldingen().empty());
}

}  // namespace
