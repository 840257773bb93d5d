// A relation's children written back with their continuation record, ordered
// by birth, and moved from one relation to another, on real record files.
#include <string>
#include <vector>

#include "platform/files/Error.h"
#include "platform/files/Faults.h"
#include "support/FamilieTest.h"
#include "support/Golden.h"
#include "tables/Huwtabel.h"
#include "tables/TabelSchrijven.h"
#include "tables/TabelSorteren.h"
#include "tables/VerplaatsKind.h"

namespace {

using testsupport::Melding;

const int kLet = forms::vbExclamation;

class KindtabelTest : public testsupport::FamilieTest {
 protected:
  // A relation with the children eerste, eerste + 1, ...; from sixteen on
  // with a continuation record made by hand, as the files hold it.
  int16_t metKinderen(int aantal, int eerste) {
    int16_t nr = relatie({});
    int inRecord = aantal > 15 ? 14 : aantal;
    for (int k = 1; k <= inRecord; ++k)
      wijzigRelatie(nr, {{"Kind" + std::to_string(k), std::to_string(eerste + k - 1)}});
    if (aantal > 15) {
      int16_t vervolg = relatie({{"HuwCorr", "Z"}});
      for (int k = 15; k <= aantal; ++k) {
        wijzigRelatie(vervolg, {{"Kind" + std::to_string(k - 14), std::to_string(eerste + k - 1)}});
      }
      wijzigRelatie(nr, {{"Kind15", std::to_string(-vervolg)}});
    }
    return nr;
  }

  Kindtab tabel(int16_t relatieNr) {
    Kindtab kindtab{};
    RelatieMV77().VulKindtab(relatieNr, kindtab);
    return kindtab;
  }

  // The filled slots of a relation's table.
  std::vector<int16_t> kinderen(int16_t relatieNr) {
    Kindtab kindtab = tabel(relatieNr);
    std::vector<int16_t> lijst;
    for (size_t i = 1; i < kindtab.size() && kindtab[i] != 0; ++i) lijst.push_back(kindtab[i]);
    return lijst;
  }

  std::string relatieRecord(int16_t nr) const { return bytes(kRlt).substr((nr - 1) * 64, 64); }
};

std::vector<int16_t> reeks(int eerste, int laatste) {
  std::vector<int16_t> lijst;
  for (int k = eerste; k <= laatste; ++k) lijst.push_back(static_cast<int16_t>(k));
  return lijst;
}

// The continuation record holds nothing but the marker and children 15 to 29.
std::string vervolgRecord(const std::vector<int16_t>& kinderen) {
  std::string notatie = "i16:0*8 \"Z\" i16:0*3 20 20";
  for (int k = 0; k < 15; ++k)
    notatie += " i16:" + std::to_string(k < static_cast<int>(kinderen.size()) ? kinderen[k] : 0);
  return testsupport::GoldenBytes(notatie + " 20 20 i16:0 i16:0 20 20 20");
}

TEST_F(KindtabelTest, TheSixteenthChildMakesAContinuationRecord) {
  int16_t gezin = metKinderen(15, 101);
  Kindtab kindtab = tabel(gezin);
  kindtab[16] = 116;
  HM().RelNr = 0;
  ASSERT_EQ(SchrijfKindtab(gezin, kindtab), -1);
  EXPECT_EQ(HM().RelNr, gezin);

  const int16_t vervolg = gezin + 1;
  EXPECT_EQ(RelatieMV77().AantalRecords(), vervolg);
  EXPECT_EQ(relatieRecord(vervolg), vervolgRecord({115, 116}));
  RelatieMV77 r;
  ASSERT_EQ(r.Lees(gezin), -1);
  EXPECT_EQ(r.kind(14) + " " + r.kind(15), "114 " + std::to_string(-vervolg));
  EXPECT_EQ(kinderen(gezin), reeks(101, 116));

  // Later children go into the same continuation record, up to 29.
  for (int16_t kind = 117; kind <= 129; ++kind) ASSERT_EQ(VerplaatsKind(kind, 0, gezin), -1);
  EXPECT_EQ(RelatieMV77().AantalRecords(), vervolg);
  EXPECT_EQ(relatieRecord(vervolg), vervolgRecord(reeks(115, 129)));
  EXPECT_EQ(kinderen(gezin), reeks(101, 129));
  EXPECT_TRUE(meldingen().empty());
}

TEST_F(KindtabelTest, BackToFifteenChildrenLeavesTheContinuationRecord) {
  int16_t gezin = metKinderen(16, 101);
  const int16_t vervolg = gezin + 1;
  const std::string voor = relatieRecord(vervolg);
  ASSERT_EQ(VerplaatsKind(103, gezin, 0), -1);
  RelatieMV77 r;
  ASSERT_EQ(r.Lees(gezin), -1);
  EXPECT_EQ(r.kind(15), "116");
  EXPECT_EQ(relatieRecord(vervolg), voor);
  std::vector<int16_t> over = reeks(101, 116);
  over.erase(over.begin() + 2);
  EXPECT_EQ(kinderen(gezin), over);
}

TEST_F(KindtabelTest, AChildMovesBetweenRelations) {
  int16_t oud = metKinderen(3, 201);
  int16_t nieuw = metKinderen(2, 301);
  HM().RelNr = 0;
  EXPECT_EQ(VerplaatsKind(202, oud, nieuw), -1);
  EXPECT_EQ(kinderen(oud), (std::vector<int16_t>{201, 203}));
  EXPECT_EQ(kinderen(nieuw), (std::vector<int16_t>{301, 302, 202}));

  // Into a relation of fifteen: its sixteenth child.
  int16_t groot = metKinderen(15, 401);
  EXPECT_EQ(VerplaatsKind(203, oud, groot), -1);
  EXPECT_EQ(kinderen(oud), (std::vector<int16_t>{201}));
  std::vector<int16_t> zestien = reeks(401, 415);
  zestien.push_back(203);
  EXPECT_EQ(kinderen(groot), zestien);
  EXPECT_EQ(RelatieMV77().AantalRecords(), groot + 1);

  EXPECT_EQ(VerplaatsKind(201, oud, 0), -1);
  EXPECT_EQ(kinderen(oud), (std::vector<int16_t>{}));
  EXPECT_EQ(VerplaatsKind(0, 0, 0), -1);
  EXPECT_TRUE(meldingen().empty());
}

// A refused move changes neither relation, whatever was refused, so the
// child is never left without a relation.
TEST_F(KindtabelTest, ARefusedMoveChangesNothing) {
  const std::string ontbreekt = "Het kind ontbreekt in de relatie van de oude ouders";
  const std::string vol29 = "Er zijn al 29 kinderen bij de nieuwe ouders";
  const std::string vermeld = "Het kind is al vermeld bij de nieuwe ouders";
  int16_t oud = metKinderen(2, 201);
  int16_t vol = metKinderen(29, 301);
  int16_t klein = metKinderen(3, 401);
  wijzigRelatie(klein, {{"Kind4", "201"}});  // its last child
  int16_t leeg = relatie({});
  const std::string voor = bytes(kRlt);
  const struct {
    const char* naam;
    int16_t kind, van, naar;
    std::vector<Melding> meldingen;
  } gevallen[] = {
      {"a thirtieth child", 201, oud, vol, {{vol29, kLet}}},
      {"already the last child there", 201, oud, klein, {{vermeld, kLet}}},
      {"the same relation", 201, oud, oud, {{vermeld, kLet}}},
      {"not a child of the old relation", 999, oud, leeg, {{ontbreekt, kLet}}},
      {"neither", 999, oud, vol, {{ontbreekt, kLet}, {vol29, kLet}}},
      {"an old relation that cannot be read", 201, 40, leeg, {{ontbreekt, kLet}}},
      {"a new relation that cannot be read", 201, oud, 40, {}},
  };
  for (const auto& g : gevallen) {
    antwoord(forms::vbOK, static_cast<int>(g.meldingen.size()));
    EXPECT_EQ(VerplaatsKind(g.kind, g.van, g.naar), 0) << g.naam;
    EXPECT_EQ(meldingen(), g.meldingen) << g.naam;
    EXPECT_EQ(bytes(kRlt), voor) << g.naam;
  }
  EXPECT_EQ(kinderen(oud), (std::vector<int16_t>{201, 202}));
  EXPECT_EQ(kinderen(vol), reeks(301, 329));
}

// A children table that could not be read whole is not the relation's:
// the move stops with the read message and writes nothing, so that neither
// the children behind an unreadable continuation record nor those of an
// unreadable relation are replaced by what the move would write.
TEST_F(KindtabelTest, AMoveStopsWhenAChildrenTableCannotBeReadWhole) {
  int16_t oud = metKinderen(16, 101);    // continuation record oud + 1
  int16_t nieuw = metKinderen(16, 201);  // continuation record nieuw + 1
  const std::string voor = bytes(kRlt);
  const std::string io = files::Description(files::kDeviceIoError);
  auto leesfout = [&](int16_t nr) {
    return Melding{"Fout bij het lezen van Relatierecord " + std::to_string(nr) + "\r" + io, 16};
  };
  auto onleesbaar = [](int16_t nr) {
    return Melding{"Fout bij het lezen van de kinderen van Relatie " + std::to_string(nr), kLet};
  };
  const struct {
    const char* naam;
    int16_t van, naar;
    int leesfout;  // the read that fails, counted from the move's first
    std::vector<Melding> meldingen;
  } gevallen[] = {
      {"the old relation's continuation record", oud, 0, 2, {leesfout(oud + 1), onleesbaar(oud)}},
      {"the new relation, read for its children", 0, nieuw, 2, {leesfout(nieuw), onleesbaar(nieuw)}},
      {"the new relation's continuation record", 0, nieuw, 3, {leesfout(nieuw + 1), onleesbaar(nieuw)}},
      {"the new relation's, moving between the two", oud, nieuw, 5, {leesfout(nieuw + 1), onleesbaar(nieuw)}},
  };
  for (const auto& g : gevallen) {
    files::faults::FailNth(files::faults::Op::Read, g.leesfout, files::kDeviceIoError);
    antwoord(forms::vbOK, static_cast<int>(g.meldingen.size()));
    EXPECT_EQ(VerplaatsKind(103, g.van, g.naar), 0) << g.naam;
    files::faults::Clear();
    EXPECT_EQ(meldingen(), g.meldingen) << g.naam;
    EXPECT_EQ(bytes(kRlt), voor) << g.naam;
  }
  EXPECT_EQ(kinderen(oud), reeks(101, 116));
  EXPECT_EQ(kinderen(nieuw), reeks(201, 216));
}

TEST_F(KindtabelTest, ChildrenAreOrderedByBirthElseBaptism) {
  int16_t a = persoon({{"GebDatum", "  -  -1995"}});
  int16_t b = persoon({{"DoopDatum", "01-01-1993"}});
  int16_t c = persoon({{"GebDatum", "  -  -1995"}, {"DoopDatum", "01-01-1990"}});
  int16_t d = persoon({{"GebDatum", "31-12-1991"}});
  int16_t e = persoon({});
  // Sort values 1995, 1993, 1995, 1991: the second 1995 ends before the first.
  Kindtab kindtab{0, a, b, c, d};
  EXPECT_EQ(SorteerKindtab(2, kindtab, 4), -1);
  EXPECT_EQ(kindtab, (Kindtab{0, d, b, c, a}));

  kindtab = {0, a, e, 40};
  EXPECT_EQ(SorteerKindtab(2, kindtab, 2), -1);
  EXPECT_EQ(kindtab, (Kindtab{0, e, a, 40}));
  EXPECT_EQ(SorteerKindtab(2, kindtab, 3), 0);
  EXPECT_EQ(kindtab, (Kindtab{0, e, a, 40}));
  EXPECT_EQ(SorteerKindtab(2, kindtab, 30), 0);
  EXPECT_EQ(SorteerKindtab(2, kindtab, 29), 0);
  kindtab = {0, 40};
  EXPECT_EQ(SorteerKindtab(2, kindtab, 1), -1);
  EXPECT_TRUE(meldingen().empty());
}

}  // namespace
