// The GEDCOM import into the small data set, run once for every write it
// makes with that one failing, and once for every write with every write
// failing from there on (a disk that is full, or gone but for cutting files
// shorter). An import is one step to its user: afterwards the set's four
// files are byte for byte as they were, and the user is told that nothing
// was added; or they hold the whole import, administration records
// included, and the closing message says so (not a plain "voltooid" when
// something failed on the way). Exactly one message says which. When even
// putting the files back fails, the message says what is left, the set is
// closed and its note stays, and the next opening takes the import out.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "exchange/ImpGedcom.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "records/OnvoltooideImport.h"
#include "support/Bevestiger.h"
#include "support/ElkeFout.h"
#include "support/ProefSetFixture.h"
#include "sweep/ImportSet.h"
#include "sweep/RecordBytes.h"
#include "sweep/Uitkomsten.h"

namespace {

using files::faults::Op;

struct Bestand {
  const char* pad;
  int lengte;
};
const Bestand kBestanden[] = {{"PROEF.PRS", 128}, {"PROEF.RLT", 64}, {"PROEF.OPM", 96}, {"PROEF.PLT", 27}};

const char* const kNietsToegevoegd = "Importeren mislukt: er is niets toegevoegd";
const char* const kNietTeruggezet = "Importeren mislukt: de bestandenset kon niet worden teruggezet";
const char* const kNotitie = "PROEF.IMP";

// Every pass has work: persons, one with a continuation record for its
// fourth relation, relations with a child, places new and known, notes of
// several lines, a shared note and a source.
const char* const kGedcom =
    "0 HEAD\n1 CHAR ANSI\n"
    "0 @I1@ INDI\n1 NAME Jan /Hoorn/\n1 SEX M\n1 BIRT\n2 DATE 12 MAR 1850\n2 PLAC Edam\n1 DEAT\n2 PLAC Amsterdam\n"
    "1 NOTE een notitie\n2 CONT over twee regels\n1 FAMS @F1@\n1 FAMS @F2@\n1 FAMS @F3@\n1 FAMS @F4@\n"
    "0 @I2@ INDI\n1 NAME Marie /Zijl/\n1 SEX F\n1 FAMS @F1@\n1 NOTE @N1@\n"
    "0 @I3@ INDI\n1 NAME Kees /Hoorn/\n1 BIRT\n2 PLAC Volendam\n1 FAMC @F1@\n1 SOUR @S1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 1875\n2 PLAC Edam\n2 NOTE getrouwd\n"
    "0 @F2@ FAM\n1 HUSB @I1@\n0 @F3@ FAM\n1 HUSB @I1@\n0 @F4@ FAM\n1 HUSB @I1@\n"
    "0 @N1@ NOTE een gedeelde\n1 CONT notitie\n"
    "0 @S1@ SOUR\n1 TITL Doopboek\n"
    "0 TRLR\n";

// The last line of a message: the verdict of an import.
std::string laatsteRegel(const std::string& melding) {
  const size_t na = melding.rfind('\n');
  return na == std::string::npos ? melding : melding.substr(na + 1);
}

class GedcomImportSweep : public testsupport::ProefSetTest {
 protected:
  void SetUp() override {
    ProefSetTest::SetUp();
    sweep::MaakImportMap(dir, kGedcom);
  }

  std::vector<std::string> set() const {
    std::vector<std::string> bestanden;
    for (const Bestand& b : kBestanden) bestanden.push_back(dir.read(b.pad));
    return bestanden;
  }

  void zetTerug() {
    forms::UnloadAll();
    files::CloseAll();
    files::Kill(kNotitie);
    proef::BouwProefSet();
    HM().TekstFile.clear();
  }

  // The set opened again, as the program opens it: its files, then what an
  // import left in them taken out; the messages the user saw.
  std::vector<std::string> openOpnieuw() {
    files::CloseAll();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(files::OpenRandom(i + 1, kBestanden[i].pad, kBestanden[i].lengte).ok());
    testsupport::Bevestiger gebruiker;
    forms::SetBackend(&gebruiker);
    EXPECT_TRUE(records::HaalOnvoltooideImportUit("PROEF"));
    forms::SetBackend(&backend);
    return gebruiker.meldingen;
  }

  // The import as the user starts it.
  static void importeer(const std::string& pad) {
    ImpGedcom& venster = forms::get<ImpGedcom>();
    venster.Bestandsnaam.SetText(pad + "/IN.GED");
    venster.OKButton.SetEnabled(true);
    venster.OKButton.Press();
  }

  // The messages of a run that end in an import's verdict.
  static std::vector<std::string> uitspraken(const std::vector<std::string>& meldingen) {
    std::vector<std::string> uitspraak;
    for (const std::string& m : meldingen) {
      if (laatsteRegel(m).starts_with("Importeren ")) uitspraak.push_back(m);
    }
    return uitspraak;
  }
};

TEST_F(GedcomImportSweep, EveryFailingWriteLeavesTheSetAsItWasOrTheWholeImport) {
  zetTerug();
  const std::vector<std::string> begin = set();
  testsupport::Bevestiger ongestoord;
  forms::SetBackend(&ongestoord);
  importeer(dir.path());
  forms::SetBackend(&backend);
  ASSERT_EQ(ongestoord.meldingen, std::vector<std::string>{"Importeren voltooid"});
  const std::vector<std::string> heel = set();
  for (size_t b = 0; b < heel.size(); ++b) ASSERT_GT(heel[b].size(), begin[b].size()) << kBestanden[b].pad;

  std::map<std::string, int> uitkomsten;
  std::vector<std::string> fout;
  int punten = 0;
  for (bool blijvend : {false, true}) {
    testsupport::ElkeFout(
        Op::Write, backend, [&] { zetTerug(); }, [&] { importeer(dir.path()); },
        [&](const std::string& wat, const testsupport::Bevestiger& gebruiker) {
          ++punten;
          const std::string waar = wat + (blijvend ? " and every write after it" : "") + ": ";
          const std::vector<std::string> nu = set();
          const std::vector<std::string> uitspraak = uitspraken(gebruiker.meldingen);
          if (uitspraak.size() != 1) {
            fout.push_back(waar + std::to_string(uitspraak.size()) + " closing messages");
            return;
          }
          const std::string& melding = uitspraak.front();
          std::string uitkomst;
          if (files::Exists(kNotitie)) {
            // Not even put back: the next opening takes the import out.
            uitkomst = "left for the next opening";
            if (laatsteRegel(melding) != kNietTeruggezet || melding.find(" is gesloten: ") == std::string::npos) {
              fout.push_back(waar + "the note stays, told \"" + melding + "\"");
            }
            if (files::IsOpen(1)) fout.push_back(waar + "the note stays and the set is still open");
            const std::vector<std::string> weer = openOpnieuw();
            if (weer.size() != 1 ||
                weer.front().find(" is niet afgemaakt en is er weer uitgehaald") == std::string::npos) {
              fout.push_back(waar + "the next opening told " + std::to_string(weer.size()) + " message(s)" +
                             (weer.empty() ? "" : ", the first: " + weer.front()));
            }
            if (set() != begin) fout.push_back(waar + "the next opening left the set not as before");
            if (files::Exists(kNotitie)) fout.push_back(waar + "the next opening left the note");
          } else if (nu == begin) {
            uitkomst = "as before";
            if (laatsteRegel(melding) != kNietsToegevoegd) {
              fout.push_back(waar + "the set as before, told \"" + melding + "\"");
            }
            // Where the log could still be written, it ends as the message.
            const std::string log = dir.read("DATA/PROEF/TEKST/GEDCOM.LOG");
            if (!blijvend && !log.ends_with(std::string(kNietsToegevoegd) + "\r\n")) {
              fout.push_back(waar + "the set as before, the log not ending so");
            }
          } else {
            uitkomst = nu == heel ? "whole" : "neither";
            for (size_t b = 0; b < nu.size(); ++b) {
              if (nu[b] != heel[b])
                fout.push_back(waar + kBestanden[b].pad + " neither as before nor with the whole import");
            }
            if (!laatsteRegel(melding).starts_with("Importeren voltooid")) {
              fout.push_back(waar + "the whole import, told \"" + melding + "\"");
            }
            if (gebruiker.meldingen.size() > 1 && melding == "Importeren voltooid") {
              fout.push_back(waar + "a plain \"voltooid\" after \"" + gebruiker.meldingen.front() + "\"");
            }
          }
          if (gebruiker.meldingen.size() > 5) {
            fout.push_back(waar + std::to_string(gebruiker.meldingen.size()) +
                           " messages, the first: " + gebruiker.meldingen.front());
          }
          ++uitkomsten[std::string(blijvend ? "every write from one on" : "one write") + " failing, " + uitkomst +
                       ", " + std::to_string(gebruiker.meldingen.size()) + " message(s): " + laatsteRegel(melding)];
        },
        blijvend);
  }
  sweep::SluitAf("swept " + std::to_string(punten) + " failing writes of the import", uitkomsten, fout);
}

// When a file cannot even be cut back (the disk is gone altogether), the
// message says which new records are left in it, and the set is closed
// with its note; what the set held before is untouched, and the other files
// are as they were. The next opening takes the import out.
TEST_F(GedcomImportSweep, WhatIsLeftWhenTheSetCannotBePutBackIsToldAndTakenOutAtTheNextOpening) {
  zetTerug();
  const std::vector<std::string> begin = set();
  // The remark file is full once the import has begun (the third pass is
  // the first to write it); the person file cannot be cut back.
  testsupport::Bevestiger gebruiker;
  forms::SetBackend(&gebruiker);
  files::faults::FailOnFile("PROEF.PRS", Op::Truncate, files::kDeviceIoError);
  files::faults::BeforeOnFile("PROEF.IMP.TMP", Op::Open,
                              [] { files::faults::FailOnFile("PROEF.OPM", Op::Write, files::kDiskFull); });
  importeer(dir.path());
  files::faults::Clear();
  forms::SetBackend(&backend);

  const std::vector<std::string> nu = set();
  ASSERT_EQ(gebruiker.meldingen.size(), 2u);
  const size_t oud = begin[0].size() / 128;
  EXPECT_EQ(gebruiker.meldingen.back(),
            "In het Persoonsbestand staan nog de nieuwe records " + std::to_string(oud + 1) + " tot en met " +
                std::to_string(nu[0].size() / 128) + ": het bestand kon niet worden ingekort (" +
                files::Description(files::kDeviceIoError) +
                ")\r\nDe bestandenset PROEF is gesloten: bij het volgende openen wordt de import er alsnog "
                "uitgehaald\r\n" +
                kNietTeruggezet);
  EXPECT_EQ(nu[0].substr(0, begin[0].size()), begin[0]) << "the persons the set held";
  for (size_t b = 1; b < nu.size(); ++b) EXPECT_EQ(nu[b], begin[b]) << kBestanden[b].pad;
  for (int nr = 1; nr <= 4; ++nr) EXPECT_FALSE(files::IsOpen(nr)) << "nothing more is written to the set";

  EXPECT_EQ(openOpnieuw(), std::vector<std::string>{"Een import in de bestandenset PROEF is niet afgemaakt en is er "
                                                    "weer uitgehaald: de bestanden zijn zoals ze voor de import "
                                                    "waren"});
  EXPECT_EQ(set(), begin);
  EXPECT_FALSE(files::Exists(kNotitie));
  EXPECT_TRUE(openOpnieuw().empty()) << "a second opening says nothing";
}

}  // namespace
