// The third pass of the GEDCOM import (notes become remarks) run once for
// every read and every write it makes, with that one failing. A failed
// write takes the whole import out of the set again: the set is as it was
// and the closing message says that nothing was added. Whatever else fails:
// the records the set held before are as they were; the persons and
// relations of the import keep their fields and point only at remarks that
// are whole as an undisturbed run writes them; the counters cover every
// remark line in use; the log can be read; and a run whose result differs
// from the undisturbed one, or that met an error, never ends with a plain
// "Importeren voltooid".
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "exchange/GedcomImport.h"
#include "platform/files/Error.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "settings/IniClass.h"
#include "sweep/RecordBytes.h"
#include "support/Bevestiger.h"
#include "support/RecordsTest.h"

namespace {

using files::faults::Op;
using testsupport::Bevestiger;

constexpr const char* kVoltooid = "Importeren voltooid";

const char* const kGedcom =
    "0 HEAD\n1 CHAR ANSI\n"
    "0 @I1@ INDI\n1 NAME Jan /Jansen/\n1 NOTE een\n2 CONT twee\n1 BIRT\n2 DATE 1850\n2 PLAC Ede\n2 NOTE geboren\n"
    "1 FAMS @F1@\n"
    "0 @I2@ INDI\n1 NAME Marie /Smit/\n"
    "1 NOTE een opmerking van meer dan tachtig tekens, die dus over twee regels van de opmerking wordt verdeeld\n"
    "1 FAMS @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 NOTE getrouwd\n1 NOTE gezin\n1 NOTE @N1@\n"
    "0 @N1@ NOTE een gedeelde\n1 CONT notitie\n"
    "0 TRLR\n";

using sweep::aantalRecords;
using sweep::getal;
using sweep::record;

struct Bestand {
  const char* naam;
  size_t lengte;
  size_t opmRecord;  // where a person or relation names its first remark
};
const Bestand kPersonen{"TEST.PRS", 128, 122};
const Bestand kRelaties{"TEST.RLT", 64, 57};
constexpr size_t kOpmLengte = 96;

// The four record files at one moment.
struct Stand {
  std::map<std::string, std::string> bestand;
};

// Arms the failure when the third pass begins, and keeps the files as the
// second pass left them.
class DerdePass : public gedcom::GedcomVoortgang {
 public:
  DerdePass(const testsupport::TempDir& dir, Op op, int n) : dir_(dir), op_(op), n_(n) {}
  void PassKlaar(int pass) override {
    if (pass != 2) return;
    for (const char* naam : {"TEST.PRS", "TEST.RLT", "TEST.OPM", "TEST.PLT"}) voor.bestand[naam] = dir_.read(naam);
    if (n_ > 0) files::faults::FailNth(op_, n_, op_ == Op::Read ? files::kDeviceIoError : files::kDiskFull);
  }
  Stand voor;

 private:
  const testsupport::TempDir& dir_;
  Op op_;
  int n_;
};

class GedcomNotitiesSweep : public testsupport::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    HM().DataDirNaam = dir.path();
    HM().TempDirNaam = dir.path() + "/TEMP";
    std::filesystem::create_directories(IniClass().TekstDir());
    std::filesystem::create_directories(HM().TempDirNaam);
    ASSERT_TRUE(PersoonMV77().NieuwAdm());
    ASSERT_TRUE(RelatieMV77().NieuwAdm());
    ASSERT_TRUE(OpmMV77().NieuwAdm());
    ASSERT_TRUE(PlaatsMV77().NieuwAdm());
    // What the set held: a person with two remarks, the first removed again,
    // so that a free record is there (the import leaves it free: its lines go
    // after the last record), and a place.
    PersoonMV77 p;
    ASSERT_TRUE(p.Nieuw(2));
    p.Zet("Achternaam", "Bestaand");
    HM().PersNr = 2;
    ASSERT_TRUE(p.Schrijf());
    schrijf(4, {"eerste"});
    schrijf(8, {"tweede", "nog een regel"});
    schrijf(4, {});
    ASSERT_EQ(PlaatsMV77().Nr("Utrecht", 0, "", 1), 2);
    files::CloseAll();
    for (const char* naam : {"TEST.PRS", "TEST.RLT", "TEST.OPM", "TEST.PLT"}) begin_.bestand[naam] = dir.read(naam);
    dir.write("IN.GED", kGedcom);
  }

  // A remark of person 2 as the remark editor stores it.
  void schrijf(int16_t rubriek, std::vector<std::string> regels) {
    PersoonMV77 p;
    ASSERT_TRUE(p.Lees(2));
    OpmMV77 opm;
    OpmRegelRecords records{};
    int16_t vorige = 0;
    for (int k = 0; k < 10; ++k) {
      int16_t voor = 0;
      opm.OpmRecordNr(p.OpmCode(), p.OpmRecord(), rubriek, static_cast<int16_t>(k + 1), records[k], voor, 0);
      if (k == 0) vorige = voor;
    }
    OpmTekstRegels tekst;
    for (size_t k = 0; k < regels.size(); ++k) tekst[k] = regels[k];
    ASSERT_TRUE(opm.SchrijfOpmerking(tekst, records, vorige, 2, 0, p.OpmRecord(), 1, rubriek));
  }

  void zetTerug() {
    files::CloseAll();
    for (const auto& [naam, bytes] : begin_.bestand) dir.write(naam, bytes);
    std::error_code genegeerd;
    for (const std::string& log : {IniClass().TekstDir() + "/GEDCOM.LOG", HM().TempDirNaam + "/GEDCOM.LOG"})
      std::filesystem::remove(log, genegeerd);
    openBestanden();
  }

  Stand stand() const {
    Stand s;
    for (const auto& [naam, bytes] : begin_.bestand) s.bestand[naam] = dir.read(naam);
    return s;
  }

  using Bevindingen = std::vector<std::string>;

  // Each person and relation of the import: as the second pass left it, with
  // at most its remark fields as intended; its remarks, followed from it,
  // each line as the undisturbed run wrote it, a chain that ends early
  // excepted.
  void controleerEigenaars(const Bestand& soort, const Stand& voor, const Stand& bedoeld, const Stand& na,
                           Bevindingen& fout) const {
    const std::string& b = na.bestand.at(soort.naam);
    const std::string& opm = na.bestand.at("TEST.OPM");
    const std::string& opmBedoeld = bedoeld.bestand.at("TEST.OPM");
    for (int nr = 2; nr <= aantalRecords(bedoeld.bestand.at(soort.naam), soort.lengte); ++nr) {
      const std::string nu = record(b, soort.lengte, nr);
      const std::string oud = record(voor.bestand.at(soort.naam), soort.lengte, nr);
      const std::string doel = record(bedoeld.bestand.at(soort.naam), soort.lengte, nr);
      const std::string wie = std::string(soort.naam) + " record " + std::to_string(nr);
      if (nu.size() != soort.lengte || nu.substr(0, soort.opmRecord) != oud.substr(0, soort.opmRecord) ||
          nu.substr(soort.opmRecord + 4) != oud.substr(soort.opmRecord + 4)) {
        fout.push_back(wie + " lost fields that are no remark's");
        continue;
      }
      const int16_t eerste = getal(nu, soort.opmRecord);
      if (eerste != getal(oud, soort.opmRecord) && eerste != getal(doel, soort.opmRecord)) {
        fout.push_back(wie + " names a first remark that is neither the old nor the intended one");
      }
      const int code = getal(nu, soort.opmRecord + 2), doelCode = getal(doel, soort.opmRecord + 2);
      if ((std::abs(code) | std::abs(doelCode)) != std::abs(doelCode)) {
        fout.push_back(wie + " counts a remark category that is not intended");
      }
      // The remarks, one after the other, and the lines of each.
      int stappen = 0;
      for (int16_t r = eerste; r != 0 && stappen < 100; r = getal(record(opm, kOpmLengte, r), 8)) {
        for (int16_t l = r; l != 0 && ++stappen < 100; l = getal(record(opm, kOpmLengte, l), 6)) {
          const std::string regel = record(opm, kOpmLengte, l);
          const std::string doelRegel = record(opmBedoeld, kOpmLengte, l);
          bool goed = regel.size() == kOpmLengte && regel.substr(0, 6) == doelRegel.substr(0, 6) &&
                      regel.substr(10) == doelRegel.substr(10);
          for (size_t link : {6, 8}) {
            goed = goed && (getal(regel, link) == 0 || getal(regel, link) == getal(doelRegel, link));
          }
          if (!goed) fout.push_back(wie + " leads to remark line " + std::to_string(l) + ", not as intended");
        }
      }
    }
  }

  // The counters of the remark file cover every line in use.
  static void controleerTellers(const std::string& opm, Bevindingen& fout) {
    const int totaal = getal(opm, 0), inGebruik = getal(opm, 2), eersteLege = getal(opm, 4);
    int gebruikt = 0;
    for (int nr = 2; nr <= aantalRecords(opm, kOpmLengte); ++nr) {
      if (getal(record(opm, kOpmLengte, nr), 0) == 0) continue;
      ++gebruikt;
      if (nr > totaal) fout.push_back("remark line " + std::to_string(nr) + " lies beyond the counted records");
    }
    if (inGebruik < gebruikt) fout.push_back("fewer remark lines counted in use than there are");
    if (eersteLege < 2 ||
        (eersteLege <= aantalRecords(opm, kOpmLengte) && getal(record(opm, kOpmLengte, eersteLege), 0) != 0)) {
      fout.push_back("the first free remark record is in use");
    }
  }

  Stand begin_;
};

TEST_F(GedcomNotitiesSweep, ElkeFaalendeLeesOfSchrijfactie) {
  // The undisturbed run.
  zetTerug();
  Bevestiger stil;
  forms::SetBackend(&stil);
  DerdePass zonder(dir, Op::Read, 0);
  const gedcom::GedcomUitkomst gewoon = gedcom::ImporteerGedcom("IN.GED", zonder);
  forms::SetBackend(&backend);
  ASSERT_EQ(gewoon.melding, kVoltooid);
  ASSERT_TRUE(stil.meldingen.empty());
  const Stand bedoeld = stand();
  ASSERT_EQ(aantalRecords(bedoeld.bestand.at("TEST.OPM"), kOpmLengte), 11)
      << "seven remark lines after the three records the file held";

  std::map<std::string, int> uitkomsten;
  Bevindingen fout;
  int punten = 0;
  for (Op op : {Op::Read, Op::Write}) {
    for (int n = 1;; ++n) {
      ASSERT_LT(n, 1000) << "the pass never ends";
      zetTerug();
      Bevestiger gebruiker;
      forms::SetBackend(&gebruiker);
      DerdePass derde(dir, op, n);
      const gedcom::GedcomUitkomst uitkomst = gedcom::ImporteerGedcom("IN.GED", derde);
      bool gefaald = true;
      for (int i = 0; i < n && gefaald; ++i) gefaald = !files::faults::Check(op, "");
      files::faults::Clear();
      forms::SetBackend(&backend);
      if (!gefaald) break;
      ++punten;

      const std::string wat = (op == Op::Read ? "read " : "write ") + std::to_string(n);
      Bevindingen b;
      const Stand na = stand();
      const std::string eersteRegel = uitkomst.melding.substr(0, uitkomst.melding.find('\r'));
      // Whatever the outcome, the import is over: no note tells of one.
      if (std::filesystem::exists(dir / "TEST.IMP")) fout.push_back(wat + ": the note of the import stays");
      if (na.bestand == begin_.bestand) {
        if (uitkomst.melding.ends_with("Importeren mislukt: er is niets toegevoegd")) {
          ++uitkomsten[std::string(op == Op::Read ? "read" : "write") + ", " +
                       std::to_string(gebruiker.meldingen.size()) + " message(s), the set as it was: " + eersteRegel];
        } else {
          fout.push_back(wat + ": the set as it was, told " + uitkomst.melding);
        }
        continue;
      }
      // A write that failed after the import was whole can only be the log's.
      if (op == Op::Write && uitkomst.melding.find("Het logbestand ") == std::string::npos) {
        fout.push_back(wat + ": a failed write left the import in the set");
      }
      // The third pass writes no place, and no person or relation the set
      // held before.
      for (const Bestand& soort : {kPersonen, kRelaties, Bestand{"TEST.PLT", 27, 0}}) {
        const std::string& oud = begin_.bestand.at(soort.naam);
        if (na.bestand.at(soort.naam).compare(soort.lengte, oud.size() - soort.lengte, oud, soort.lengte) != 0) {
          b.push_back(std::string(soort.naam) + ": a record the set held before changed");
        }
      }
      controleerEigenaars(kPersonen, derde.voor, bedoeld, na, b);
      controleerEigenaars(kRelaties, derde.voor, bedoeld, na, b);
      controleerTellers(na.bestand.at("TEST.OPM"), b);
      std::ifstream in(uitkomst.logPad, std::ios::binary);
      const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      // Only a run that ran to its end shows its closing message and its log.
      using Soort = gedcom::GedcomUitkomst::Soort;
      const bool totHetEinde = uitkomst.soort == Soort::Voltooid || uitkomst.soort == Soort::Onvolledig;
      const std::string slot = uitkomst.melding + "\r\n";
      if (totHetEinde && (log.size() < slot.size() || log.compare(log.size() - slot.size(), slot.size(), slot) != 0)) {
        b.push_back("the log shown does not end with the closing message");
      }
      const bool anders = na.bestand != bedoeld.bestand;
      const bool fouten = !gebruiker.meldingen.empty();
      if ((anders || fouten) && totHetEinde && uitkomst.melding == kVoltooid) {
        b.push_back(std::string(anders ? "a changed result" : "an error") + " ends with a plain \"voltooid\" (" +
                    (fouten ? gebruiker.meldingen.front() : "") + ")");
      }
      for (const std::string& f : b) fout.push_back(wat + ": " + f);

      // The outcome: the messages the user saw, then the closing message's
      // first line.
      ++uitkomsten[std::string(op == Op::Read ? "read" : "write") + ", " + std::to_string(gebruiker.meldingen.size()) +
                   " message(s), " + (anders ? "result differs" : "result as intended") + ": " + eersteRegel];
    }
  }
  std::cout << punten << " failing points of the third pass:\n";
  for (const auto& [uitkomst, keer] : uitkomsten) std::cout << "  " << keer << "x " << uitkomst << "\n";
  std::string lijst;
  for (size_t i = 0; i < fout.size() && i < 30; ++i) lijst += fout[i] + "\n";
  EXPECT_TRUE(fout.empty()) << fout.size() << " findings, the first ones:\n" << lijst;
}

}  // namespace
