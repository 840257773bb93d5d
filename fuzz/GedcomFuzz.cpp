// libFuzzer target: arbitrary bytes imported as a GEDCOM file into a fresh
// set. A crash, a hang, record files that break their rules afterwards (a
// torn record, a counter that disagrees with the file, a reference to a
// record that does not exist) or a log that holds a control character is a
// finding. Built only with MV77_FUZZ=ON.
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzOmgeving.h"
#include "base/Hoofdmodule.h"
#include "settings/IniClass.h"
#include "exchange/GedcomImport.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Backend.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace {

// Every message box is answered with OK; the import shows no window.
fuzz::Gebruiker gGebruiker;
// The working directory fuzz::Omgeving hands out at initialization; every file this target writes
// or reads lies in it.
std::string gMap;

std::string lees(const std::string& naam) { return fuzz::LeesBestand(gMap + "/" + naam); }

// Reads a signed 16-bit value stored low byte first at pos and pos+1, so pos+1 must lie inside
// bytes. For example, 0x34 0x12 gives 4660 and 0xFF 0xFF gives -1.
int getal(const std::string& bytes, size_t pos) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[pos]) | (static_cast<uint8_t>(bytes[pos + 1]) << 8));
}

void eis(bool waar, const char* wat) { fuzz::Eis(waar, "record files break their rules", wat); }

void controleer() {
  const std::string prs = lees("F.PRS"), rlt = lees("F.RLT"), plt = lees("F.PLT"), opm = lees("F.OPM");
  // Each file must be a whole number of fixed-size records: 128 bytes per person, 64 per relation,
  // 27 per place and 96 per remark.
  eis(prs.size() % 128 == 0 && rlt.size() % 64 == 0 && plt.size() % 27 == 0 && opm.size() % 96 == 0, "torn record");
  const int personen = static_cast<int>(prs.size() / 128), relaties = static_cast<int>(rlt.size() / 64);
  const int plaatsen = static_cast<int>(plt.size() / 27);
  // Record 1 holds the counter, so a file of n records must store n-1. A 384-byte person file (3
  // records) must hold 2 at offset 55.
  eis(getal(prs, 55) == personen - 1, "person counter");
  eis(getal(rlt, 0) == relaties - 1, "relation counter");
  // The place counter is read unsigned, not through getal: bytes 0x2C 0x01 must match 300.
  eis(static_cast<uint8_t>(plt[0]) + 256 * static_cast<uint8_t>(plt[1]) == plaatsen - 1, "place counter");
  // 20000 and then 10000 are stripped before the range check, so 30005 becomes 5. 0 passes, and 1
  // never does, since record 1 is the counter.
  auto plaatsBestaat = [&](int code) {
    if (code > 20000) code -= 20000;
    if (code > 10000) code -= 10000;
    return code == 0 || (code >= 2 && code <= plaatsen);
  };
  // A number counts as a continuation only inside the file and with 'Z' at that record's offset 61
  // (offset 16 for relations).
  auto isVervolgPersoon = [&](int nr) { return nr >= 2 && nr <= personen && prs[(nr - 1) * 128 + 61] == 'Z'; };
  auto isVervolgRelatie = [&](int nr) { return nr >= 2 && nr <= relaties && rlt[(nr - 1) * 64 + 16] == 'Z'; };
  for (int nr = 2; nr <= personen; ++nr) {
    const size_t r = static_cast<size_t>(nr - 1) * 128;
    for (size_t plek : {55, 62, 68, 75}) eis(plaatsBestaat(getal(prs, r + plek)), "person's place");
    for (size_t plek : {84, 86, 88, 90}) {
      int rel = getal(prs, r + plek);
      // A negative value passes only at offset 88, and only as the negated number of a 'Z' person.
      // For example, -5 passes there when person 5 is marked.
      eis(rel >= 0 ? rel <= relaties : plek == 88 && isVervolgPersoon(-rel), "person's relation");
    }
  }
  for (int nr = 2; nr <= relaties; ++nr) {
    const size_t r = static_cast<size_t>(nr - 1) * 64;
    for (size_t plek : {4, 10, 17}) eis(plaatsBestaat(getal(rlt, r + plek)), "relation's place");
    for (size_t plek : {0, 2}) eis(getal(rlt, r + plek) >= 0 && getal(rlt, r + plek) <= personen, "partner");
    // Fifteen two-byte child slots start at offset 25. Only slot 15, at offset 53, may hold a
    // negated relation number.
    for (int k = 1; k <= 15; ++k) {
      int kind = getal(rlt, r + 25 + 2 * (k - 1));
      eis(kind >= 0 ? kind <= personen : k == 15 && isVervolgRelatie(-kind), "child");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gMap = fuzz::Omgeving("mv77-fuzz", gGebruiker);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Closes whatever a previous run left open before the files are deleted and recreated, so no run
  // depends on an earlier one.
  files::CloseAll();
  // Resets all shared state in one assignment, then points the data directory at the working
  // directory, where IN.GED is written.
  HM() = Hoofdmodule{};
  HM().DataDirNaam = gMap;
  std::filesystem::create_directories(IniClass().TekstDir());
  for (const char* naam : {"F.PRS", "F.RLT", "F.OPM", "F.PLT"}) std::filesystem::remove(gMap + "/" + naam);
  // File numbers 1 to 4 are all opened before any NieuwAdm call.
  files::OpenRandom(1, gMap + "/F.PRS", PersoonMV77::kLengte);
  files::OpenRandom(2, gMap + "/F.RLT", RelatieMV77::kLengte);
  files::OpenRandom(3, gMap + "/F.OPM", OpmMV77::kLengte);
  files::OpenRandom(4, gMap + "/F.PLT", PlaatsMV77::kLengte);
  PersoonMV77().NieuwAdm();
  RelatieMV77().NieuwAdm();
  OpmMV77().NieuwAdm();
  PlaatsMV77().NieuwAdm();
  // The temporary stream closes at the end of the statement, before the import reads the file.
  std::ofstream(gMap + "/IN.GED", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  gedcom::GedcomVoortgang stil;
  gedcom::ImporteerGedcom("IN.GED", stil);
  // The record files are closed before controleer reads them back from disk.
  files::CloseAll();
  controleer();
  // Every log byte must be printable or a tab, CR or LF. 0x7F fails, while bytes from 0x80 up
  // pass.
  for (char c : fuzz::LeesBestand(IniClass().TekstDir() + "/GEDCOM.LOG")) {
    const auto code = static_cast<unsigned char>(c);
    fuzz::Eis((code >= 0x20 || c == '\t' || c == '\r' || c == '\n') && code != 0x7F, "the import's log",
              "holds a control character");
  }
  return 0;
}
