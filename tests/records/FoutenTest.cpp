// Failures of the files: every failed write is reported, and what stays in
// the files is consistent. A data record is never written over the
// administration record; a remark chain never leads into a free record or
// past the counted records, no remark is hidden from its owner, and what an
// operation did not mean to change is not lost.
#include <cstdlib>
#include <functional>
#include <set>

#include "OpmSchrijverTest.h"
#include "platform/files/Error.h"
#include "platform/runtime/Text.h"
#include "records/LeesfoutMelding.h"
#include "records/PlaatsMV77.h"

namespace {

using testsupport::Melding;
using testsupport::OpmSchrijverTest;
using testsupport::RecordsTest;

const std::string kVol = files::Description(files::kDiskFull);

std::string record(int bestand, long nr, size_t lengte) {
  std::string inhoud(lengte, '\0');
  EXPECT_TRUE(files::Get(bestand, nr, inhoud.data()).ok());
  return inhoud;
}

int16_t getal(const std::string& record, size_t positie) {
  return static_cast<int16_t>(static_cast<uint8_t>(record[positie]) | static_cast<uint8_t>(record[positie + 1]) << 8);
}

TEST_F(RecordsTest, NewRecordsBelowTwoAreRefusedAndNothingIsWritten) {
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  OpmMV77 opm;
  PlaatsMV77 plaats;
  persoon.NieuwAdm();
  relatie.NieuwAdm();
  opm.NieuwAdm();
  plaats.NieuwAdm();
  struct Geval {
    const char* record;
    std::function<int16_t(int16_t)> nieuw;
    int16_t Hoofdmodule::*sleutel;
  } gevallen[] = {
      {"Persoonsrecord", [&](int16_t nr) { return persoon.Nieuw(nr); }, &Hoofdmodule::BufPersNr},
      {"Relatierecord", [&](int16_t nr) { return relatie.Nieuw(nr); }, &Hoofdmodule::BufRelNr},
      {"Opmerkingenrecord", [&](int16_t nr) { return opm.Nieuw(nr); }, &Hoofdmodule::BufOpmNr},
      {"Plaatsrecord", [&](int16_t nr) { return plaats.Nieuw(nr); }, &Hoofdmodule::BufPltsNr},
  };
  std::string voor[] = {bytes(kPrs), bytes(kRlt), bytes(kOpm), bytes(kPlt)};
  for (const auto& g : gevallen) {
    for (int16_t nr : {1, 0, -32768}) {
      antwoord(forms::vbOK);
      EXPECT_EQ(g.nieuw(nr), 0) << g.record << nr;
      EXPECT_EQ(HM().*g.sleutel, -1) << g.record << nr;
      EXPECT_EQ(meldingen(), (std::vector<Melding>{{std::string(g.record) + " " + std::to_string(nr) +
                                                        " kan niet worden aangemaakt: gegevensrecords beginnen "
                                                        "bij record 2",
                                                    forms::vbExclamation}}));
    }
  }
  EXPECT_EQ(bytes(kPrs), voor[0]);
  EXPECT_EQ(bytes(kRlt), voor[1]);
  EXPECT_EQ(bytes(kOpm), voor[2]);
  EXPECT_EQ(bytes(kPlt), voor[3]);
}

TEST_F(RecordsTest, FailedWritesAreReportedAndTheKeyForgetsTheRecord) {
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  persoon.NieuwAdm();
  persoon.Nieuw(2);
  relatie.NieuwAdm();
  relatie.Nieuw(2);
  std::string prs = bytes(kPrs);
  std::string rlt = bytes(kRlt);
  files::faults::FailOnFile(".PRS", files::faults::Op::Write, files::kDiskFull);
  files::faults::FailOnFile(".RLT", files::faults::Op::Write, files::kDiskFull);
  antwoord(forms::vbOK, 6);

  persoon.Zet("Achternaam", "Jansen");
  HM().PersNr = 2;
  EXPECT_EQ(persoon.Schrijf(), 0);
  EXPECT_EQ(HM().BufPersNr, -1);
  EXPECT_EQ(persoon.SchrijfAdmin(), 0);
  EXPECT_EQ(persoon.NieuwAdm(), 0);
  HM().RelNr = 2;
  EXPECT_EQ(relatie.Schrijf(), 0);
  EXPECT_EQ(HM().BufRelNr, -1);
  EXPECT_EQ(relatie.Nieuw(3), 0);
  EXPECT_EQ(relatie.NieuwAdm(), 0);
  EXPECT_EQ(meldingen(),
            (std::vector<Melding>{
                {"Fout bij het schrijven van Persoonsrecord 2\r" + kVol, 16},
                {"Fout bij het schrijven van het Administratierecord van het Persoonsbestand\r" + kVol, 16},
                {"Fout bij het schrijven van het Administratierecord van het Persoonsbestand\r" + kVol, 16},
                {"Fout bij het schrijven van Relatierecord 2\r" + kVol, 16},
                {"Fout bij het schrijven van Relatierecord 3\r" + kVol, 16},
                {"Fout bij het schrijven van het Administratierecord van het Relatiebestand\r" + kVol, 16},
            }));
  EXPECT_EQ(bytes(kPrs), prs);
  EXPECT_EQ(bytes(kRlt), rlt);
}

TEST_F(RecordsTest, ReadErrorsAreReportedWithTheSystemsDescription) {
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  PlaatsMV77 plaats;
  OpmMV77 opm;
  persoon.NieuwAdm();
  persoon.Nieuw(2);
  relatie.NieuwAdm();
  relatie.Nieuw(2);
  plaats.NieuwAdm();
  plaats.Nieuw(2);
  opm.NieuwAdm();
  opm.Nieuw(2);
  const std::string io = files::Description(files::kDeviceIoError);
  struct Geval {
    const char* bestand;
    std::function<int16_t()> lees;
    std::string melding;
  } gevallen[] = {
      {".PRS", [&] { return persoon.Lees(2); }, "Fout bij het lezen van Persoonsrecord 2\r" + io},
      {".PRS", [&] { return persoon.AantalInAdmin(); },
       "Fout bij het lezen van het Administratierecord van het Persoonsbestand\r" + io},
      {".RLT", [&] { return relatie.Lees(2); }, "Fout bij het lezen van Relatierecord 2\r" + io},
      {".RLT", [&] { return relatie.LeesAdmin(); },
       "Fout bij het lezen van het Administratierecord van het Relatiebestand\r" + io},
      {".PLT", [&] { return plaats.Lees(2); }, "Fout bij het lezen van Plaatsrecord 2\r" + io},
      {".PLT", [&] { return plaats.LeesAdmin(); },
       "Fout bij het lezen van het administratierecord van het Plaatsbestand\r" + io},
      {".PLT", [&] { return plaats.MaxRecordNr(); },
       "Fout bij het lezen van het adm. record v.h. Plaatsbestand\r" + io},
      {".OPM", [&] { return HM().OpmNr = 2, opm.Lees(); }, "Fout bij het lezen van Opmrecord 2\r" + io},
      {".OPM", [&] { return opm.LeesAdmin(); }, "Fout bij het lezen van Opmrecord 1\r" + io},
  };
  for (const auto& g : gevallen) {
    files::faults::FailOnFile(g.bestand, files::faults::Op::Read, files::kDeviceIoError);
    antwoord(forms::vbOK);
    EXPECT_EQ(g.lees(), 0) << g.melding;
    EXPECT_EQ(meldingen(), (std::vector<Melding>{{g.melding, forms::vbCritical}}));
    files::faults::Clear();
  }
}

// A run over many records shows only the first few read errors, so that a
// disk that is gone is not told once a record, and counts the records it
// could not read; outside such a run, and after it, every one is shown
// again.
TEST_F(RecordsTest, ARunShowsOnlyItsFirstFewReadErrors) {
  PersoonMV77 persoon;
  persoon.NieuwAdm();
  for (int16_t nr = 2; nr <= 5; ++nr) persoon.Nieuw(nr);
  const std::string io = files::Description(files::kDeviceIoError);
  const auto melding = [&](int nr) {
    return Melding{"Fout bij het lezen van Persoonsrecord " + std::to_string(nr) + "\r" + io, forms::vbCritical};
  };
  files::faults::FailOnFile(".PRS", files::faults::Op::Read, files::kDeviceIoError);
  {
    const records::BeperkLeesfoutMeldingen beperkt(2);
    for (int16_t nr = 2; nr <= 5; ++nr) {
      if (nr <= 3) antwoord(forms::vbOK);
      EXPECT_EQ(persoon.Lees(nr), 0) << nr;
    }
    EXPECT_EQ(meldingen(), (std::vector<Melding>{melding(2), melding(3)}));
    // Each record that could not be read counts once, however often it
    // failed; a record of another file is another record.
    EXPECT_EQ(persoon.Lees(2), 0);
    EXPECT_EQ(beperkt.Onleesbaar(), 4);
    files::faults::FailOnFile(".RLT", files::faults::Op::Read, files::kDeviceIoError);
    EXPECT_EQ(RelatieMV77().Lees(2), 0);
    EXPECT_EQ(beperkt.Onleesbaar(), 5);
  }
  antwoord(forms::vbOK);
  EXPECT_EQ(persoon.Lees(4), 0);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{melding(4)}));
  files::faults::Clear();
}

// A new record whose counting fails stays in the file uncounted: whether
// it is in use cannot be told, so the count finds it and says that the
// counter is too low, and the next new record goes after it; from then on
// the counter is right.
TEST_F(RecordsTest, ANewRecordThatCouldNotBeCountedIsNotWrittenOver) {
  PersoonMV77 persoon;
  persoon.NieuwAdm();
  persoon.Nieuw(2);
  files::faults::FailNth(files::faults::Op::Write, 2, files::kDiskFull);
  antwoord(forms::vbOK);
  EXPECT_EQ(persoon.Nieuw(3), 0);
  EXPECT_EQ(HM().BufPersNr, -1);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Fout bij het schrijven van het Administratierecord", 0}}));
  antwoord(forms::vbOK);
  EXPECT_EQ(persoon.AantalRecords(), 3);
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Aantal persoonsrecords in administratierecord is onjuist\r"
                                                "Gevonden: 3\rVolgens administratierecord: 2",
                                                48}}));

  EXPECT_EQ(persoon.Nieuw(4), -1);
  std::string bestand = bytes(kPrs);
  ASSERT_EQ(bestand.size(), 4u * 128);
  EXPECT_EQ(getal(bestand, 55), 3);
  EXPECT_EQ(persoon.AantalRecords(), 4);
}

// The remarks of the owner as the file holds them, in chain order, read
// without the record classes; every broken rule is a test failure.
struct Opmerking {
  int16_t rubriek;
  std::vector<std::string> regels;
  bool operator==(const Opmerking&) const = default;
};

std::vector<Opmerking> ketting(int16_t opmRecord, int16_t opmCode, int16_t eigenaar, const std::string& wat) {
  int aantal = getal(record(3, 1, 96), 0);
  std::set<int> gezien;
  std::vector<Opmerking> opmerkingen;
  auto geldig = [&](int nr) {
    if (nr < 2 || nr > aantal) {
      ADD_FAILURE() << wat << ": a chain leads to record " << nr << ", the file counts " << aantal;
      return false;
    }
    if (!gezien.insert(nr).second) {
      ADD_FAILURE() << wat << ": record " << nr << " is reached twice";
      return false;
    }
    return true;
  };
  for (int nr = opmRecord; nr != 0;) {
    if (!geldig(nr)) break;
    std::string eerste = record(3, nr, 96);
    Opmerking opmerking{getal(eerste, 0), {}};
    if (opmerking.rubriek == 0) ADD_FAILURE() << wat << ": the chain leads into free record " << nr;
    int bit = std::abs(opmerking.rubriek);
    if ((std::abs(opmCode) & bit) != bit) ADD_FAILURE() << wat << ": OpmCode " << opmCode << " hides " << bit;
    for (int regel = nr, n = 0; regel != 0 && n < 10; ++n) {
      if (regel != nr && !geldig(regel)) break;
      std::string inhoud = record(3, regel, 96);
      if (getal(inhoud, 0) != opmerking.rubriek) ADD_FAILURE() << wat << ": line " << regel << " of another category";
      if (getal(inhoud, 2) != eigenaar) ADD_FAILURE() << wat << ": line " << regel << " of another owner";
      opmerking.regels.push_back(rt::Trim(inhoud.substr(10, 80)));
      regel = getal(inhoud, 6);
    }
    opmerkingen.push_back(opmerking);
    nr = getal(eerste, 8);
  }
  return opmerkingen;
}

class OpmFouten : public OpmSchrijverTest {
 protected:
  std::vector<Opmerking> opmerkingen(const std::string& wat) {
    PersoonMV77 p;
    p.Lees(kPersoon);
    return ketting(p.OpmRecord(), p.OpmCode(), kPersoon, wat);
  }

  static std::vector<Opmerking> zonder(std::vector<Opmerking> lijst, int16_t rubriek) {
    std::erase_if(lijst, [&](const Opmerking& o) { return o.rubriek == rubriek; });
    return lijst;
  }

  // Runs the step once for every write it makes, failing that write: each
  // failure must be reported and leave a consistent chain in which the
  // other remarks are as they were.
  void elkeSchrijffout(int16_t rubriek, const std::function<void()>& stap) {
    const std::string namen[] = {kPrs, kRlt, kOpm, kPlt};
    std::string voor[4];
    for (int i = 0; i < 4; ++i) voor[i] = bytes(namen[i]);
    auto anderen = zonder(opmerkingen("before"), rubriek);
    for (int n = 1;; ++n) {
      files::CloseAll();
      for (int i = 0; i < 4; ++i) dir.write(namen[i], voor[i]);
      openBestanden();
      headless::HeadlessBackend speler;
      for (int i = 0; i < 20; ++i) speler.AnswerMessage(forms::vbOK);
      forms::SetBackend(&speler);
      files::faults::FailNth(files::faults::Op::Write, n, files::kDiskFull);
      stap();
      files::faults::Clear();
      forms::SetBackend(&backend);
      if (speler.Messages().empty()) {
        EXPECT_GT(n, 1) << "the step wrote nothing";
        break;  // the step makes fewer than n writes
      }
      std::string wat = "write " + std::to_string(n) + " failed";
      EXPECT_EQ(zonder(opmerkingen(wat), rubriek), anderen) << wat;
      ASSERT_LT(n, 60) << "the step never ends";
    }
  }
};

TEST_F(OpmFouten, EveryFailedWriteOfTheRemarkWriterLeavesConsistentChains) {
  elkeSchrijffout(4, [&] { schrijf(4, {"regel een", "regel twee", "regel drie"}); });
  schrijf(4, {"regel een", "regel twee", "regel drie"});
  elkeSchrijffout(8, [&] { schrijf(8, {"datum een", "datum twee"}); });
  schrijf(8, {"datum een", "datum twee"});
  elkeSchrijffout(4, [&] { schrijf(4, {"regel een (nieuw)"}); });
  schrijf(4, {"regel een (nieuw)"});
  elkeSchrijffout(8, [&] { schrijf(8, {"datum een", "datum twee", "datum drie", "datum vier"}); });
  schrijf(8, {"datum een", "datum twee", "datum drie", "datum vier"});
  elkeSchrijffout(4, [&] { schrijf(4, {}); });
  elkeSchrijffout(8, [&] { schrijf(8, {}); });
  EXPECT_TRUE(meldingen().empty());
}

}  // namespace
