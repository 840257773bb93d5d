// Two copies of the program in one program folder, each with its settings
// in memory, rewriting the one settings file: a copy writes only what it
// changed since it last read or wrote the file, so that neither undoes
// what the other saved, and takes in what the other saved. The copies take
// turns in this one process: each runs with its own shared state in place.
#include <string>
#include <vector>

#include "platform/files/Faults.h"
#include "support/IniFixture.h"

namespace {

using files::faults::Op;
using testsupport::Melding;

struct Instelling {
  const char* sectie;
  const char* sleutel;
  std::string waarde;  // as IniWaarde gives it
};

class IniKopieen : public testsupport::IniTest {
 protected:
  // The settings file both copies start on: no telephone number in it.
  static constexpr const char* kStart =
      "[Gebruiker]\r\nNaam=Jansen\r\nLand=Nederland\r\n[Sets]\r\nSet1=OUD,oud\r\nSet2=ANDER,\r\n"
      "[Namenfile]\r\nGez1=RKRooms-Katholiek\r\n[Funktietoetsen]\r\nF1=Amsterdam\r\n";

  void SetUp() override {
    IniTest::SetUp();
    lees(kStart);
    eerste = HM();
    HM() = Hoofdmodule{};
    ini.IniLees();
    tweede = HM();
  }

  // Runs werk as the copy: its shared state in place, and kept afterwards.
  template <class Werk>
  void als(Hoofdmodule& kopie, Werk&& werk) {
    HM() = kopie;
    werk();
    kopie = HM();
  }
  // The copy changes the setting and saves it, as a dialog's OK does.
  void slaOp(Hoofdmodule& kopie, const Instelling& instelling) {
    als(kopie, [&] {
      ini.IniZet(instelling.sectie, instelling.sleutel, instelling.waarde);
      ini.IniSchrijf();
    });
  }
  // The copy saves its settings unchanged, as it does when it ends.
  void slaOp(Hoofdmodule& kopie) {
    als(kopie, [&] { ini.IniSchrijf(); });
  }
  std::string waarde(Hoofdmodule& kopie, const Instelling& instelling) {
    std::string waarde;
    als(kopie, [&] { waarde = ini.IniWaarde(instelling.sectie, instelling.sleutel); });
    return waarde;
  }
  // As a copy started now reads it from the file.
  std::string inBestand(const Instelling& instelling) {
    Hoofdmodule nieuw;
    std::string waarde;
    als(nieuw, [&] {
      ini.IniLees();
      waarde = ini.IniWaarde(instelling.sectie, instelling.sleutel);
    });
    return waarde;
  }

  Hoofdmodule eerste;
  Hoofdmodule tweede;
};

// The second copy saves its change and is done; the first saves its own
// later: both are in the file, and each copy holds the other's once it has
// written again. Settings of every kind: plain text, text in code page 437,
// list entries, the date separator, numbers, a report's option.
TEST_F(IniKopieen, EachCopysChangeIsKeptInTheFileAndTakenInByTheOther) {
  const struct {
    Instelling eerst;  // by the second copy
    Instelling later;  // by the first
  } gevallen[] = {
      {{"Gebruiker", "Telefoon", "010-1234567"}, {"Namenfile", "Gez4", "GKGereformeerd"}},
      {{"Gebruiker", "Telefoon", "010-1234567"}, {"Genealogie", "DatumForm", "1"}},
      {{"Gebruiker", "Naam", "M\xfcller"}, {"Funktietoetsen", "F2", "K\xf6ln"}},
      {{"Namenfile", "Voor1", "van,d\xe9"}, {"Scherm", "MainX", "2400"}},
      {{"Shell", "Prog3", "edit"}, {"KWST", "OokOpm", "N"}},
      {{"INTERNET", "Email", "jan@example.nl"}, {"Namenfile", "Gez1", ""}},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(std::string(geval.eerst.sleutel) + ", " + geval.later.sleutel);
    SetUp();
    slaOp(tweede, geval.eerst);
    slaOp(eerste, geval.later);
    slaOp(tweede);
    for (const Instelling& instelling : {geval.eerst, geval.later}) {
      SCOPED_TRACE(instelling.sleutel);
      EXPECT_EQ(inBestand(instelling), instelling.waarde);
      EXPECT_EQ(waarde(eerste, instelling), instelling.waarde);
      EXPECT_EQ(waarde(tweede, instelling), instelling.waarde);
    }
  }
  EXPECT_EQ(meldingen(), std::vector<Melding>{});
}

// Both changed one value: the copy that wrote last decides, and the other
// takes it in at its next rewrite.
TEST_F(IniKopieen, AValueBothChangedIsTheOneWrittenLast) {
  slaOp(tweede, {"Gebruiker", "Telefoon", "111"});
  slaOp(eerste, {"Gebruiker", "Telefoon", "222"});
  slaOp(tweede);
  const Instelling telefoon{"Gebruiker", "Telefoon", ""};
  EXPECT_EQ(inBestand(telefoon), "222");
  EXPECT_EQ(waarde(tweede, telefoon), "222");
}

// A value neither copy changed, but the file was given meanwhile (by hand,
// by a third copy), stays through both rewrites and is taken in by both;
// so do the values neither changed that the file held from the start.
TEST_F(IniKopieen, AValueNeitherChangedStaysAsTheFileHoldsIt) {
  dir.write("MORIVANT.INI", std::string(kStart) + "[Gebruiker]\r\nLand=Belgi\xeb\r\n");
  slaOp(tweede, {"Gebruiker", "Telefoon", "111"});
  slaOp(eerste, {"Gebruiker", "Postcode", "1234 AB"});
  for (const Instelling& instelling :
       {Instelling{"Gebruiker", "Land", "Belgi\xeb"}, Instelling{"Gebruiker", "Naam", "Jansen"},
        Instelling{"Funktietoetsen", "F1", "Amsterdam"}}) {
    SCOPED_TRACE(instelling.sleutel);
    EXPECT_EQ(inBestand(instelling), instelling.waarde);
    EXPECT_EQ(waarde(eerste, instelling), instelling.waarde);
    EXPECT_EQ(waarde(tweede, instelling), instelling.waarde);
  }
}

// The first copy holds a value that the file gives back otherwise (a
// character code page 437 lacks, a number below its floor, blanks at its
// ends, an empty editor): written, it is no change of the first copy's
// own, and the value the second saves later stays.
TEST_F(IniKopieen, AValueTheFileGivesBackOtherwiseIsNoChangeOfItsOwn) {
  const struct {
    Instelling eigen;    // the first copy's, saved first
    std::string anders;  // the second copy's, saved after it
  } gevallen[] = {
      {{"Funktietoetsen", "F1", "\x80 5"}, "Den Haag"},
      {{"Scherm", "MainY", "60"}, "3000"},
      {{"Gebruiker", "Telefoon", " 111 "}, "222"},
      {{"Systeem", "Editor", ""}, "vi"},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.eigen.sleutel);
    SetUp();
    slaOp(eerste, geval.eigen);
    slaOp(tweede, {geval.eigen.sectie, geval.eigen.sleutel, geval.anders});
    slaOp(eerste);
    EXPECT_EQ(inBestand(geval.eigen), geval.anders);
    EXPECT_EQ(waarde(eerste, geval.eigen), geval.anders);
  }
}

// A rewrite that cannot read the file writes nothing and says so; its
// change waits for the next, which also keeps what the other copy saved
// in between.
TEST_F(IniKopieen, AChangeThatWaitedForTheNextRewriteKeepsWhatTheOtherSavedMeanwhile) {
  files::faults::FailOnFile("MORIVANT.INI", Op::Read, files::kDeviceIoError);
  backend.AnswerMessage(forms::vbOK);
  slaOp(eerste, {"Gebruiker", "Telefoon", "111"});
  files::faults::Clear();
  EXPECT_EQ(meldingen(), (std::vector<Melding>{{"Fout bij het lezen van het IniBestand (MORIVANT.INI)\rI/O-fout in "
                                                "apparaat\rDe instellingen zijn niet opgeslagen",
                                                16}}));
  slaOp(tweede, {"Gebruiker", "Postcode", "1234 AB"});
  slaOp(eerste);
  EXPECT_EQ(inBestand({"Gebruiker", "Telefoon", ""}), "111");
  EXPECT_EQ(inBestand({"Gebruiker", "Postcode", ""}), "1234 AB");
  EXPECT_EQ(waarde(eerste, {"Gebruiker", "Postcode", ""}), "1234 AB");
}

// The set a copy has open stays its own, for its text folder and the names
// of its exports follow it: another copy opening another set changes it in
// neither. The copy that writes last records its set for the next start.
TEST_F(IniKopieen, TheSetACopyHasOpenStaysItsOwn) {
  slaOp(eerste, {"Systeem", "Set", "OUD"});
  slaOp(tweede, {"Systeem", "Set", "ANDER"});
  slaOp(eerste, {"Gebruiker", "Telefoon", "111"});
  const Instelling set{"Systeem", "Set", ""};
  EXPECT_EQ(waarde(eerste, set), "OUD");
  EXPECT_EQ(inBestand(set), "OUD");
  als(eerste, [&] { EXPECT_TRUE(ini.TekstDir().ends_with("/OUD/TEKST")); });
  slaOp(tweede);
  EXPECT_EQ(waarde(tweede, set), "ANDER");
  EXPECT_EQ(inBestand(set), "ANDER");
  EXPECT_EQ(waarde(tweede, {"Gebruiker", "Telefoon", ""}), "111");
}

// The list of sets keeps its finer rules: entries by their sets. The second
// copy takes OUD off (the last entry fills the gap) and changes a setting,
// the first lists a set of its own: both hold ANDER and the first's set.
TEST_F(IniKopieen, TheListOfSetsStillMergesByItsEntries) {
  als(tweede, [&] {
    ini.IniZet("Sets", "Set1", "ANDER,");
    ini.IniZet("Sets", "Set2", "");
  });
  slaOp(tweede, {"Gebruiker", "Telefoon", "111"});
  slaOp(eerste, {"Sets", "Set3", "EEN,een"});
  slaOp(tweede);
  for (Hoofdmodule* kopie : {&eerste, &tweede}) {
    EXPECT_EQ(kopie->SetRegels[1], "ANDER,");
    EXPECT_EQ(kopie->SetRegels[2], "EEN,een");
    EXPECT_EQ(kopie->SetRegels[3], "");
  }
  EXPECT_NE(dir.read("MORIVANT.INI").find("\r\n[Sets]\r\nSet1=ANDER,\r\nSet2=EEN,een\r\n\r\n"), std::string::npos);
  EXPECT_EQ(inBestand({"Gebruiker", "Telefoon", ""}), "111");
}

}  // namespace
