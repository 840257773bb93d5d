#include "records/AllesOfNiets.h"

#include "base/Hoofdmodule.h"
#include "platform/files/HeldWrites.h"
#include "platform/files/NumberedFiles.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace records {

namespace {

struct Bestand {
  int nummer;
  long lengte;
  const char* naam;
};

constexpr Bestand kBestanden[] = {
    {PersoonMV77::kBestand, static_cast<long>(PersoonMV77::kLengte), "Persoonsbestand"},
    {RelatieMV77::kBestand, static_cast<long>(RelatieMV77::kLengte), "Relatiebestand"},
    {OpmMV77::kBestand, static_cast<long>(OpmMV77::kLengte), "Opmerkingenbestand"},
    {PlaatsMV77::kBestand, static_cast<long>(PlaatsMV77::kLengte), "Plaatsbestand"},
};

int bezig = 0;

// The record that holds byte `positie` (from 0).
long recordVan(long positie, long lengte) { return positie / lengte + 1; }

}  // namespace

AllesOfNiets::AllesOfNiets() {
  ++bezig;
  for (const Bestand& b : kBestanden) files::HoldWrites(b.nummer);
}

AllesOfNiets::~AllesOfNiets() {
  if (bezig_) Terugzetten();
}

bool AllesOfNiets::Bezig() { return bezig > 0; }

bool AllesOfNiets::SchrijfFout() const {
  for (const Bestand& b : kBestanden) {
    if (files::WriteFailedWhileHeld(b.nummer)) return true;
  }
  return false;
}

void AllesOfNiets::klaar() {
  if (!bezig_) return;
  bezig_ = false;
  --bezig;
  // The buffers and the remark count may name records that are gone, or
  // counters that were not written.
  Hoofdmodule& hm = HM();
  hm.BufPersNr = hm.BufRelNr = hm.BufOpmNr = hm.BufPltsNr = -1;
  hm.OpmTelling = {};
}

std::vector<std::string> AllesOfNiets::Terugzetten() {
  std::vector<std::string> over;
  for (const Bestand& b : kBestanden) {
    const long lengte = files::HeldLength(b.nummer);
    const files::Error fout = files::DropHeld(b.nummer);
    if (fout.ok()) continue;
    const long eerste = recordVan(lengte + b.lengte - 1, b.lengte);
    const long laatste = recordVan(files::Lof(b.nummer) - 1, b.lengte);
    const std::string records = eerste == laatste
                                    ? "het nieuwe record " + rt::CStr(eerste)
                                    : "de nieuwe records " + rt::CStr(eerste) + " tot en met " + rt::CStr(laatste);
    over.push_back("In het " + std::string(b.naam) + " staan nog " + records +
                   ": het bestand kon niet worden ingekort (" + fout.description + ")");
  }
  klaar();
  return over;
}

std::vector<std::string> AllesOfNiets::Vastleggen() {
  std::vector<std::string> niet;
  for (const Bestand& b : kBestanden) {
    const files::Error fout = files::WriteHeld(b.nummer);
    if (fout.ok()) continue;
    niet.push_back("Het administratierecord van het " + std::string(b.naam) +
                   " kon niet worden bijgewerkt en telt de nieuwe records niet mee (" + fout.description + ")");
  }
  klaar();
  return niet;
}

}  // namespace records
