// A counter that names another record than the last in use, in each of the
// four files: lower, higher or below zero. The count finds the last record
// in use and says so, and a new record goes right after it, never over it
// nor past a gap; the counter written with it names the new record, so the
// next opening finds nothing to say. A file cut in the middle of a record
// tells its count the same way in all four files.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "OpmSchrijverTest.h"
#include "records/PlaatsMV77.h"

namespace {

using testsupport::Melding;

// A number in the counter message: a blank before it, or its minus sign.
std::string getal(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

std::string onjuistAantal(const std::string& soort, int gevonden, int verwacht) {
  return "Aantal " + soort + " in administratierecord is onjuist\rGevonden:" + getal(gevonden) +
         "\rVolgens administratierecord:" + getal(verwacht);
}

class TellerOnjuist : public testsupport::OpmSchrijverTest {
 protected:
  static constexpr int16_t kLaatste = 12;  // the last record in use

  void SetUp() override {
    OpmSchrijverTest::SetUp();
    ASSERT_EQ(PlaatsMV77().NieuwAdm(), -1);
  }

  // One of the four files: how it is filled with records in use, how its
  // counter is set to name `laatste` as the last record, how it is counted
  // and how the program adds a record to it (its number).
  struct Soort {
    const char* wat;
    const char* naam;
    int nummer;
    size_t lengte;
    const char* aantal;  // in the counter message
    std::function<void(int16_t laatste)> vul;
    std::function<void(int16_t laatste)> zetTeller;
    std::function<int16_t()> tel;
    std::function<int16_t()> nieuw;
  };

  // Writes a 16-bit counter into record 1 of an open file.
  static void zetGetal(int nummer, size_t lengte, size_t positie, int waarde) {
    std::string admin(lengte, ' ');
    ASSERT_TRUE(files::Get(nummer, 1, admin.data()).ok());
    admin[positie] = static_cast<char>(waarde & 0xFF);
    admin[positie + 1] = static_cast<char>((waarde >> 8) & 0xFF);
    put(nummer, 1, admin);
  }

  std::vector<Soort> soorten() {
    return {
        {"persons", kPrs, 1, 128, "persoonsrecords",
         [](int16_t laatste) {
           PersoonMV77 p;
           for (int16_t nr = 2; nr <= laatste; ++nr) {
             if (nr > kPersoon) {
               ASSERT_TRUE(p.Nieuw(nr));
             }
             ASSERT_TRUE(p.Lees(nr));
             p.Zet("Achternaam", "Persoon " + std::to_string(nr));
             HM().PersNr = nr;
             ASSERT_TRUE(p.Schrijf());
           }
         },
         [](int16_t laatste) { zetGetal(1, 128, 55, laatste - 1); }, [] { return PersoonMV77().AantalRecords(); },
         [] {
           // The person edit form's "N": the next number, created, then written.
           PersoonMV77 p;
           const int16_t nr = static_cast<int16_t>(p.AantalRecords() + 1);
           EXPECT_TRUE(p.Nieuw(nr));
           p.Zet("Achternaam", "Nieuw");
           HM().PersNr = nr;
           EXPECT_TRUE(p.Schrijf());
           return nr;
         }},
        {"relations", kRlt, 2, 64, "relatierecords",
         [](int16_t laatste) {
           RelatieMV77 r;
           for (int16_t nr = 2; nr <= laatste; ++nr) {
             if (nr > kRelatie) {
               ASSERT_TRUE(r.Nieuw(nr));
             }
             ASSERT_TRUE(r.Lees(nr));
             r.Zet("ManNr", std::to_string(nr));
             HM().RelNr = nr;
             ASSERT_TRUE(r.Schrijf());
           }
         },
         [](int16_t laatste) { zetGetal(2, 64, 0, laatste - 1); }, [] { return RelatieMV77().AantalRecords(); },
         [] {
           RelatieMV77 r;
           const int16_t nr = static_cast<int16_t>(r.AantalRecords() + 1);
           EXPECT_TRUE(r.Nieuw(nr));
           r.Zet("ManNr", "2");
           HM().RelNr = nr;
           EXPECT_TRUE(r.Schrijf());
           return nr;
         }},
        {"places", kPlt, 4, 27, "plaatsrecords",
         [](int16_t laatste) {
           for (int16_t nr = 2; nr <= laatste; ++nr) {
             ASSERT_EQ(PlaatsMV77().Nr("Plaats " + std::to_string(nr), 0, "UT", 1), nr);
           }
         },
         [](int16_t laatste) { zetGetal(4, 27, 0, laatste - 1); }, [] { return PlaatsMV77().AantalRecords(); },
         // A typed place that is not in the file yet.
         [] { return PlaatsMV77().Nr("Nieuwe plaats", 0, "UT", 1); }},
        {"remark lines", kOpm, 3, 96, "opmrecords",
         [](int16_t laatste) {
           // Lines in use, each a remark of its own, as another program
           // would have written them; the counters name them all.
           for (int16_t nr = 2; nr <= laatste; ++nr) put(3, nr, opmRegel(4, kPersoon, 1, 0, 0, "regel"));
           OpmMV77 opm;
           HM().OpmNr = 1;
           ASSERT_TRUE(opm.LeesAdmin());
           ASSERT_TRUE(opm.SchrijfAdm(laatste, static_cast<int16_t>(laatste + 1), static_cast<int16_t>(laatste - 1)));
         },
         [](int16_t laatste) {
           // The counter is the last record; no free record below it. Past a
           // counter too high the first free record is one the file lacks.
           zetGetal(3, 96, 0, laatste);
           zetGetal(3, 96, 4, std::min<int>(laatste, kLaatste + 1) + 1);
         },
         [] { return OpmMV77().AantalRecords(); },
         [this] {
           schrijf(8, {"een nieuwe regel"});
           return persoon().opmRecord;
         }},
    };
  }
};

TEST_F(TellerOnjuist, ANewRecordGoesAfterTheLastRecordInUseAndTheCounterIsMended) {
  const struct {
    const char* wat;
    int16_t volgensTeller;  // the last record the counter names
  } gevallen[] = {{"one below", kLaatste - 1}, {"many below", 3},  {"nothing counted", 1},
                  {"one above", kLaatste + 1}, {"far above", 200}, {"below zero", -5}};
  for (const Soort& soort : soorten()) {
    for (const auto& geval : gevallen) {
      SCOPED_TRACE(std::string(soort.wat) + ", " + geval.wat);
      files::CloseAll();
      for (const char* naam : {kPrs, kRlt, kOpm, kPlt}) std::filesystem::remove(dir / naam);
      HM() = Hoofdmodule{};
      SetUp();
      soort.vul(kLaatste);
      soort.zetTeller(geval.volgensTeller);
      const std::string voor = bytes(soort.naam);
      ASSERT_EQ(voor.size(), kLaatste * soort.lengte);
      const Melding melding{onjuistAantal(soort.aantal, kLaatste, geval.volgensTeller), forms::vbExclamation};

      antwoord(forms::vbOK);
      EXPECT_EQ(soort.nieuw(), kLaatste + 1);
      EXPECT_EQ(meldingen(), std::vector<Melding>{melding}) << "the count of the new record tells it once";
      const std::string na = bytes(soort.naam);
      EXPECT_EQ(na.size(), (kLaatste + 1) * soort.lengte);
      EXPECT_EQ(na.substr(soort.lengte, voor.size() - soort.lengte), voor.substr(soort.lengte))
          << "a record in use was written over";

      // As at the next opening, which tells a wrong counter again.
      HM().TellerGemeld = {};
      HM().OpmTelling = {};
      EXPECT_EQ(soort.tel(), kLaatste + 1) << "the counter names the new record";
      EXPECT_TRUE(meldingen().empty());
    }
  }
}

// A file whose last record the disk took only in part (or that was cut
// short): that record reads as absent in every file, wherever the cut lies,
// and the count says that the counter names one record more than there is.
TEST_F(TellerOnjuist, AFileCutInTheMiddleOfARecordIsToldInEveryFile) {
  const struct {
    const char* wat;
    size_t deel;  // bytes of record 5 that stay: past each file's read probe
  } delen[] = {{"persons", 100}, {"relations", 30}, {"places", 10}, {"remark lines", 93}};
  std::vector<Soort> alle = soorten();
  for (size_t i = 0; i < alle.size(); ++i) {
    const Soort& soort = alle[i];
    SCOPED_TRACE(soort.wat);
    files::CloseAll();
    for (const char* naam : {kPrs, kRlt, kOpm, kPlt}) std::filesystem::remove(dir / naam);
    HM() = Hoofdmodule{};
    SetUp();
    soort.vul(5);
    files::CloseAll();
    std::filesystem::resize_file(dir / soort.naam, 4 * soort.lengte + delen[i].deel);
    openBestanden();

    antwoord(forms::vbOK);
    EXPECT_EQ(soort.tel(), 4);
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{onjuistAantal(soort.aantal, 4, 5), forms::vbExclamation}}));
  }
}

}  // namespace
