// The note of a running import as text: read back whole, and never read
// from a note torn by a crash or changed on the disk, so that an opening
// acts only on what the import wrote.
#include <gtest/gtest.h>

#include <string>

#include "records/ImportNotitie.h"

namespace {

using records::ImportNotitie;

ImportNotitie voorbeeld() {
  return {"MIJN SET",
          0x0123456789abcdefULL,
          "MIJN SET/MIJN SET.IMP",
          {{"100%\n.PRS", 3968, std::nullopt, 1234567, {{0, std::string("Pers\0\xff", 6), ""}, {3840, "x", "y"}}},
           {"PLAATS.PLT", 0, UINT64_MAX, 0, {{0, "", ""}}}}};
}

TEST(ImportNotitie, ReadsBackWhatWasWritten) {
  const ImportNotitie notitie = voorbeeld();
  const std::optional<ImportNotitie> terug = records::LeesNotitieTekst(records::NotitieTekst(notitie));
  ASSERT_TRUE(terug);
  EXPECT_EQ(terug->set, notitie.set);
  EXPECT_EQ(terug->sleutel, notitie.sleutel);
  EXPECT_EQ(terug->eigenaar, notitie.eigenaar);
  ASSERT_EQ(terug->bestanden.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(terug->bestanden[i].naam, notitie.bestanden[i].naam);
    EXPECT_EQ(terug->bestanden[i].lengte, notitie.bestanden[i].lengte);
    EXPECT_EQ(terug->bestanden[i].apparaat, notitie.bestanden[i].apparaat);
    EXPECT_EQ(terug->bestanden[i].inode, notitie.bestanden[i].inode);
    EXPECT_EQ(terug->bestanden[i].stukken, notitie.bestanden[i].stukken);
  }
}

TEST(ImportNotitie, ATornOrChangedNoteIsNoNote) {
  const std::string tekst = records::NotitieTekst(voorbeeld());
  for (size_t lengte = 0; lengte < tekst.size(); ++lengte) {
    EXPECT_FALSE(records::LeesNotitieTekst(tekst.substr(0, lengte))) << "torn after " << lengte << " bytes";
  }
  for (size_t i = 0; i < tekst.size(); ++i) {
    std::string anders = tekst;
    anders[i] ^= 0x01;
    EXPECT_FALSE(records::LeesNotitieTekst(anders)) << "byte " << i << " changed";
  }
  EXPECT_FALSE(records::LeesNotitieTekst(tekst + "bestand 0 /x\n")) << "a line after its end";
}

// A note is written as the versions before wrote it, and one of theirs,
// left by an import they did not finish, reads.
TEST(ImportNotitie, ANoteKeepsItsForm) {
  const std::string eerder =
      "MV77 importnotitie 2\nset MIJN%20SET\nsleutel 0123456789abcdef\neigenaar MIJN%20SET/MIJN%20SET.IMP\n"
      "bestand 3968 - 1234567 100%25%0a.PRS\nstuk 0 5065727300ff\nstuk 3840 78 79\n"
      "bestand 0 18446744073709551615 0 PLAATS.PLT\nstuk 0 \neinde dd8510541d4585a0\n";
  EXPECT_EQ(records::NotitieTekst(voorbeeld()), eerder);
  EXPECT_TRUE(records::LeesNotitieTekst(eerder));
}

}  // namespace
