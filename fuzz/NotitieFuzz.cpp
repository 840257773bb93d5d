// libFuzzer target: the note of an unfinished import. The input is read as
// a note's text, and it also builds a whole note (its lengths, identities,
// pieces and file names chosen by the input, with a checksum that holds)
// beside a set whose record files the input fills; the set is then opened,
// which acts on the note. A crash, a hang, a note that does not read back
// as written, a record file that grew, or a file changed by a note that
// names a file elsewhere or another file than the one there, is a finding;
// so is a change to another set beside it, whose note of the same key fits
// its files, when the note names that one as the note it belongs to (which
// only the central place file's note may).
// Built only with MV77_FUZZ=ON.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzOmgeving.h"
#include "base/Hoofdmodule.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Backend.h"
#include "records/ImportNotitie.h"
#include "shell/BestandenSet.h"

namespace {

// Every question is answered as the input chose.
fuzz::Gebruiker gGebruiker;
std::string gMap;
const char* const kNamen[] = {"F.PRS", "F.RLT", "F.OPM", "F.PLT", "ANDER.PRS"};

void eis(bool waar, const char* wat) { fuzz::Eis(waar, "finding", wat); }

bool zelfde(const records::ImportNotitie& a, const records::ImportNotitie& b) {
  if (a.set != b.set || a.sleutel != b.sleutel || a.eigenaar != b.eigenaar || a.bestanden.size() != b.bestanden.size())
    return false;
  for (size_t i = 0; i < a.bestanden.size(); ++i) {
    const auto &x = a.bestanden[i], &y = b.bestanden[i];
    if (x.naam != y.naam || x.lengte != y.lengte || x.apparaat != y.apparaat || x.inode != y.inode ||
        x.stukken != y.stukken)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gMap = fuzz::Omgeving("mv77-notitie-fuzz", gGebruiker);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string tekst(reinterpret_cast<const char*>(data), size);
  if (auto gelezen = records::LeesNotitieTekst(tekst)) {
    eis(records::LeesNotitieTekst(records::NotitieTekst(*gelezen)).has_value(), "a note read does not read back");
  }

  FuzzedDataProvider invoer(data, size);
  files::CloseAll();
  HM() = Hoofdmodule{};
  HM().DataDirNaam = gMap;
  const std::string set = gMap + "/F";
  std::filesystem::remove_all(set);
  std::filesystem::create_directories(set);
  std::vector<std::string> voor;
  for (int i = 0; i < 4; ++i) {
    std::ofstream(set + "/" + kNamen[i], std::ios::binary) << invoer.ConsumeRandomLengthString(600);
    voor.push_back(fuzz::LeesBestand(set + "/" + kNamen[i]));
  }
  records::ImportNotitie notitie{invoer.ConsumeRandomLengthString(12), invoer.ConsumeIntegral<uint64_t>(), "", {}};
  // Whether the note could fit: it names files beside it, by what they are.
  bool kanPassen = true;
  const size_t bestanden = invoer.ConsumeIntegralInRange<size_t>(0, 5);
  for (size_t i = 0; i < bestanden; ++i) {
    const size_t welk = invoer.ConsumeIntegralInRange<size_t>(0, 4);
    const std::string naam = kNamen[welk];
    struct stat st {};
    ::stat((set + "/" + naam).c_str(), &st);
    records::NotitieBestand b{naam, invoer.ConsumeIntegralInRange<long>(-1, 800), std::nullopt, st.st_ino, {}};
    // Often the file's length, so that the note can fit.
    if (welk < 4 && invoer.ConsumeBool()) b.lengte = static_cast<long>(voor[welk].size());
    switch (invoer.ConsumeIntegralInRange(0, 5)) {
      case 0: b.naam = set + "/" + naam; break;
      case 1: b.naam = "../F/" + naam; break;
      case 2: b.apparaat = invoer.ConsumeIntegral<uint64_t>(); break;
      case 3: b.inode = invoer.ConsumeIntegral<uint64_t>(); break;
      default: break;
    }
    kanPassen = kanPassen && b.naam == naam && (!b.apparaat || *b.apparaat == st.st_dev) && b.inode == st.st_ino;
    const size_t stukken = invoer.ConsumeIntegralInRange<size_t>(0, 3);
    for (size_t j = 0; j < stukken; ++j) {
      const size_t positie =
          invoer.ConsumeBool() ? invoer.ConsumeIntegral<size_t>() : invoer.ConsumeIntegralInRange<size_t>(0, 800);
      records::NotitieStuk stuk{positie, invoer.ConsumeRandomLengthString(64), {}};
      // Often what the file holds there, so that the note can fit.
      if (welk < 4 && positie < voor[welk].size() && invoer.ConsumeBool()) {
        stuk.voor = voor[welk].substr(positie, stuk.voor.size());
      }
      if (invoer.ConsumeBool()) stuk.na = invoer.ConsumeBytesAsString(stuk.voor.size());
      b.stukken.push_back(stuk);
    }
    notitie.bestanden.push_back(b);
  }
  // The other set G, its note of the same key fitting its person file:
  // acted on, it would cut that file to its administration record.
  const std::string ander = gMap + "/G";
  std::filesystem::remove_all(ander);
  std::filesystem::create_directories(ander);
  std::ofstream(ander + "/G.PRS", std::ios::binary) << std::string(300, 'g');
  struct stat anderSt {};
  ::stat((ander + "/G.PRS").c_str(), &anderSt);
  records::SchrijfNotitie(
      ander + "/G.IMP",
      {"G", notitie.sleutel, "", {{"G.PRS", 128, std::nullopt, anderSt.st_ino, {{0, std::string(128, 'g'), {}}}}}});
  switch (invoer.ConsumeIntegralInRange(0, 3)) {
    case 1: notitie.eigenaar = "../G/G.IMP"; break;
    case 2: notitie.eigenaar = ander + "/G.IMP"; break;
    case 3: notitie.eigenaar = invoer.ConsumeRandomLengthString(24); break;
    default: break;
  }
  kanPassen = kanPassen && notitie.eigenaar.empty();
  if (auto terug = records::LeesNotitieTekst(records::NotitieTekst(notitie))) {
    eis(zelfde(*terug, notitie), "a note reads back other than it was written");
  }
  gGebruiker.antwoord = invoer.ConsumeBool() ? 6 : 7;
  records::SchrijfNotitie(set + "/F.IMP", notitie);
  std::ofstream(set + "/F.IMP", std::ios::binary | std::ios::app) << invoer.ConsumeRemainingBytesAsString();

  OpenRecordBestanden(PadenVanSet("F"), Plaatsbestand::AlleenEigen);
  files::CloseAll();
  for (int i = 0; i < 4; ++i) {
    const std::string na = fuzz::LeesBestand(set + "/" + kNamen[i]);
    eis(na.size() <= voor[static_cast<size_t>(i)].size(), "a record file grew");
    eis(kanPassen || na == voor[static_cast<size_t>(i)], "a note that cannot fit changed a file");
  }
  eis(fuzz::LeesBestand(ander + "/G.PRS") == std::string(300, 'g'), "a note changed another set's file");
  return 0;
}
