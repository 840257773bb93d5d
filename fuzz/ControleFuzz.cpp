// libFuzzer target: arbitrary bytes as the four record files of a set, the
// four check reports over them with options chosen by the input, and every
// reader of a chain of remarks asked about each person's and relation's
// remarks. A crash, a hang or a report that could not be written is a
// finding. Built only with MV77_FUZZ=ON.
//
// Input: two bytes of option bits, four 16-bit lengths (low byte first),
// then the bytes of the person, relation, remark and place files in turn
// (each as long as its length, or as what is left).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzOmgeving.h"
#include "base/Hoofdmodule.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/Backend.h"
#include "records/OpmEigenaar.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "repair/ControleRapport.h"
#include "repair/OpmRegels.h"
#include "repair/PltsRegels.h"
#include "repair/PrsRegels.h"
#include "repair/RelRegels.h"

namespace {

// Every message box (a wrong counter, a read error) is answered with OK; the
// checks show no window.
fuzz::Gebruiker gGebruiker;
std::string gMap;

const char* const kNamen[] = {"F.PRS", "F.RLT", "F.OPM", "F.PLT"};
const int kLengtes[] = {PersoonMV77::kLengte, RelatieMV77::kLengte, OpmMV77::kLengte, PlaatsMV77::kLengte};

void Rapport(ControleRegels& regels) {
  const ControleSoort soort{"Controle", "CTRL.TMP", "Geen data", "Record ", true, {}};
  RapportResultaat r = SchrijfControleRapport(gMap + "/CTRL.TMP", soort, {{"Optie: ", true}}, regels, [](int) {});
  if (r.uitkomst == RapportUitkomst::NietGeopend || r.uitkomst == RapportUitkomst::Schrijffout) {
    std::fprintf(stderr, "report not written: %s\n", r.fout.c_str());
    std::abort();
  }
}

// The readers of an owner's chain: its lines by number (the views and the
// remark editor), the exports' pass, the check of a line, the end of the
// chain where the writer links a new remark, and the chain's code.
void LeesOpmerkingen(char soort, int16_t eigenaar, int16_t opmCode, int16_t opmRecord) {
  OpmMV77 opm;
  OpmEigenaar opmerkingen(opmCode, opmRecord);
  const int teken = soort == 'P' ? 1 : -1;
  for (int bit = 1; bit <= 4096; bit <<= 1) {
    const auto rubriek = static_cast<int16_t>(teken * bit);
    int16_t nr = 0, vorige = 0;
    opm.OpmRecordNr(opmCode, opmRecord, rubriek, 1, nr, vorige, 0);
    opm.OpmerkingTekst(opmCode, opmRecord, rubriek, 11, 0);
    opm.OpmerkingProgs(opmCode, opmRecord, rubriek, 1, 0);
    opmerkingen.VoorElkeRegel(
        rubriek, [](int, const std::string&) { return true; }, [](const OpmEigenaar::Breuk&) {});
    ControleerOpmVerwijzing(soort, eigenaar, rubriek, opmRecord);
  }
  opm.RecordnrEindeKetting(opmRecord);
  opm.BepaalOpmCode(opmRecord);
}

template <class Record>
void LeesAlleOpmerkingen(char soort) {
  Record record;
  const int16_t laatste = record.AantalRecords();
  for (int nr = 2; nr <= laatste; ++nr) {
    const auto eigenaar = static_cast<int16_t>(nr);
    if (record.Lees(eigenaar)) LeesOpmerkingen(soort, eigenaar, record.OpmCode(), record.OpmRecord());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gMap = fuzz::Omgeving("mv77-ctrlfuzz", gGebruiker);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 10) return 0;
  const unsigned opties = data[0] | (data[1] << 8);
  size_t pos = 10;
  files::CloseAll();
  HM() = Hoofdmodule{};
  for (int i = 0; i < 4; ++i) {
    size_t lengte = data[2 + 2 * i] | (data[3 + 2 * i] << 8);
    if (lengte > size - pos) lengte = size - pos;
    std::ofstream(gMap + "/" + kNamen[i], std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + pos), static_cast<std::streamsize>(lengte));
    pos += lengte;
    files::OpenRandom(i + 1, gMap + "/" + kNamen[i], kLengtes[i]);
  }
  auto bit = [&](int n) { return ((opties >> n) & 1) == 0; };

  PrsRegels personen({bit(0), bit(1), bit(2), bit(3), bit(4)});
  Rapport(personen);
  RelRegels relaties({bit(5), bit(6), bit(7), bit(8), bit(9)});
  Rapport(relaties);
  PltsRegels plaatsen({bit(10), bit(11)});
  Rapport(plaatsen);
  OpmRegels opmerkingen;
  Rapport(opmerkingen);
  LeesAlleOpmerkingen<PersoonMV77>('P');
  LeesAlleOpmerkingen<RelatieMV77>('R');
  files::CloseAll();
  return 0;
}
