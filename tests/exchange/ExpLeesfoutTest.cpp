// Reads that fail while an export or a dump runs: the run goes on, logs
// every record it could not read, and ends with a last log line and a
// message that say how many records are missing, never with "Exporteren
// voltooid". What it wrote still takes its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "exchange/ExpAscii.h"
#include "exchange/ExpDumpOpm.h"
#include "exchange/ExpDumpPers.h"
#include "exchange/ExpDumpPlts.h"
#include "exchange/ExpDumpRel.h"
#include "exchange/ExpGedcom.h"
#include "exchange/ExpSelectie.h"
#include "exchange/ExportTest.h"
#include "platform/files/Faults.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "support/Bevestiger.h"
#include "support/Vervangen.h"

namespace {

using files::faults::Op;

// How many reads a step makes, learnt from a failure set far ahead.
int Lezingen(const std::function<void()>& stap) {
  constexpr int kVer = 100000;
  files::faults::FailNth(Op::Read, kVer, files::kDeviceIoError);
  stap();
  int over = 1;
  while (!files::faults::Check(Op::Read, "")) ++over;
  files::faults::Clear();
  return kVer - over;
}

struct Soort {
  const char* naam;
  const char* log;                   // in the text directory
  std::vector<const char*> uitvoer;  // in the program directory
  // Runs it into the program directory; faalt sets the failure right
  // before the start button is pressed.
  std::function<void(const std::string& dir, const std::function<void()>& faalt)> draai;
  std::function<int16_t()> laatste;  // the dump's count, whose reads come first
};

void KiesAlles(ExpVenster& venster) {
  VoegReeksToe(GeselecteerdePersonen(), 2, static_cast<int16_t>(PersoonMV77().AantalRecords()));
  VoegReeksToe(GeselecteerdeRelaties(), 2, static_cast<int16_t>(RelatieMV77().AantalRecords()));
  venster.AantalPersonen.SetText(rt::CStr(TelSelectie(GeselecteerdePersonen())));
  venster.AantalRelaties.SetText(rt::CStr(TelSelectie(GeselecteerdeRelaties())));
}

template <class Dump>
Soort DumpSoort(const char* naam, std::function<int16_t()> laatste) {
  return {naam,
          "UITDRAAI.LOG",
          {"UIT.TXT"},
          [](const std::string& dir, const std::function<void()>& faalt) {
            Dump& venster = forms::get<Dump>();
            venster.Bestandsnaam.SetText(dir + "/UIT.TXT");
            faalt();
            venster.OKButton.Press();
          },
          std::move(laatste)};
}

const std::vector<Soort>& Soorten() {
  static const std::vector<Soort> soorten = {
      {"GEDCOM",
       "GEDCOM.LOG",
       {"UIT.GED"},
       [](const std::string& dir, const std::function<void()>& faalt) {
         ExpGedcom& venster = forms::get<ExpGedcom>();
         KiesAlles(venster);
         venster.Bestandsnaam.SetText(dir + "/UIT.GED");
         faalt();
         venster.OKButton.Press();
       },
       nullptr},
      {"ASCII",
       "EXPORT.LOG",
       {"P.TXT", "R.TXT", "O.TXT"},
       [](const std::string& dir, const std::function<void()>& faalt) {
         ExpAscii& venster = forms::get<ExpAscii>();
         KiesAlles(venster);
         const char* namen[] = {"P.TXT", "R.TXT", "O.TXT"};
         for (int i = 0; i <= 2; ++i) venster.Bestandsnaam(i).SetText(dir + "/" + namen[i]);
         faalt();
         venster.StartExportButton.Press();
       },
       nullptr},
      DumpSoort<ExpDumpPers>("persons", [] { return PersoonMV77().AantalRecords(); }),
      DumpSoort<ExpDumpRel>("relations", [] { return RelatieMV77().AantalRecords(); }),
      DumpSoort<ExpDumpOpm>("remarks", [] { return OpmMV77().AantalRecords(); }),
      DumpSoort<ExpDumpPlts>("places", [] { return PlaatsMV77().AantalRecords(); }),
  };
  return soorten;
}

struct Geval {
  const char* soort;
  const char* bestand;   // whose reads fail: every read for the exports, the first record's for a dump
  const char* leesfout;  // a line the log must hold
};

const Geval kGevallen[] = {
    {"GEDCOM", ".PRS", "Leesfout bij Persoonsrecord 2. Record niet ge\xEBxporteerd."},
    {"GEDCOM", ".RLT", "Leesfout bij Relatierecord 2. Record niet ge\xEBxporteerd."},
    {"GEDCOM", ".OPM", "Leesfout bij Opmerkingenrecord "},
    {"GEDCOM", ".PLT", "Leesfout bij Plaatsrecord 2. Record niet ge\xEBxporteerd."},
    {"ASCII", ".PRS", "Leesfout bij Persoonsrecord 2. Record niet ge\xEBxporteerd."},
    {"ASCII", ".RLT", "Leesfout bij Relatierecord 2. Record niet ge\xEBxporteerd."},
    {"ASCII", ".OPM", "Leesfout bij Opmerkingenrecord "},
    {"ASCII", ".PLT", "Leesfout bij Plaatsrecord 2. Record niet ge\xEBxporteerd."},
    {"persons", ".PRS", "Leesfout bij Persoonsrecord 2. Record niet ge\xEBxporteerd."},
    {"relations", ".RLT", "Leesfout bij Relatierecord 2. Record niet ge\xEBxporteerd."},
    {"remarks", ".OPM", "Leesfout bij Opmerkingenrecord 2. Record niet ge\xEBxporteerd."},
    {"places", ".PLT", "Leesfout bij Plaatsrecord 2. Record niet ge\xEBxporteerd."},
};

class ExpLeesfoutTest : public exporttest::ExportTest {};

TEST_F(ExpLeesfoutTest, ARunThatCouldNotReadEverythingSaysHowManyRecordsAreMissing) {
  for (const Geval& geval : kGevallen) {
    SCOPED_TRACE(std::string(geval.soort) + " " + geval.bestand);
    const Soort& soort = *std::find_if(Soorten().begin(), Soorten().end(),
                                       [&](const Soort& s) { return s.naam == std::string(geval.soort); });
    for (const char* naam : soort.uitvoer) std::filesystem::remove(dir / naam);
    testsupport::Bevestiger gebruiker;
    forms::SetBackend(&gebruiker);
    const int telling = soort.laatste ? Lezingen(soort.laatste) : 0;
    soort.draai(dir.path(), [&] {
      if (soort.laatste) {
        files::faults::FailNth(Op::Read, telling + 1, files::kDeviceIoError);
      } else {
        files::faults::FailOnFile(geval.bestand, Op::Read, files::kDeviceIoError);
      }
    });
    files::faults::Clear();
    forms::UnloadAll();
    forms::SetBackend(&backend);
    WisSelectie();

    const std::vector<std::string> regels = exporttest::Regels(dir.read(std::string("DATA/PROEF/TEKST/") + soort.log));
    ASSERT_FALSE(regels.empty());
    EXPECT_TRUE(
        std::any_of(regels.begin(), regels.end(), [&](const std::string& r) { return r.starts_with(geval.leesfout); }));
    // The last line counts the lines of the records left out.
    const auto weg = std::count_if(regels.begin(), regels.end(), [](const std::string& r) {
      return r.starts_with("Leesfout bij ") && r.ends_with(". Record niet ge\xEBxporteerd.");
    });
    const std::string slot = "Exporteren onvolledig: " + rt::CStr(static_cast<long>(weg)) +
                             (weg == 1 ? " record" : " records") + " niet ge\xEBxporteerd";
    EXPECT_EQ(regels.back(), slot);
    const auto& meldingen = gebruiker.meldingen;
    EXPECT_EQ(std::count(meldingen.begin(), meldingen.end(), "Exporteren voltooid"), 0);
    EXPECT_TRUE(std::any_of(meldingen.begin(), meldingen.end(),
                            [&](const std::string& m) { return m.starts_with(slot + "\r"); }));
    // What could be read was written and took its name.
    for (const char* naam : soort.uitvoer) {
      EXPECT_TRUE(std::filesystem::exists(dir / naam)) << naam;
      EXPECT_TRUE(testsupport::Achtergelaten(std::filesystem::path(dir / naam).parent_path()).empty()) << naam;
    }
  }
}

}  // namespace
