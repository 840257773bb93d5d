#include "shell/BestandenSet.h"

#include "base/CodePage.h"
#include "base/Hoofdmodule.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "records/OnvoltooideImport.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "settings/IniClass.h"

namespace {

constexpr const char* kCentraalPlaatsbestand = "PLAATS.PLT";

void MeldOpenFout(const RecordBestandSoort& soort, const std::string& pad, const files::Error& fout) {
  forms::MsgBox(std::string("Fout bij het openen van het ") + soort.naam + " (" + pad + ", " + rt::CStr(fout.number) +
                    " " + fout.description + ")",
                forms::vbCritical);
}

// Opens one record file, locked for this program before a byte of it is
// read, then creates its administration record when the file was not
// there; false after a failure, which has been shown when it is not in
// `fout`. A file another program has open is not read or written at all.
bool OpenEen(const RecordBestandSoort& soort, const std::string& set, const std::string& pad, bool bestond,
             files::Error& fout) {
  files::LockResult slot = files::LockResult::Unsupported;
  fout = files::OpenRandomLocked(soort.nummer, pad, static_cast<int>(soort.lengte), slot);
  if (slot == files::LockResult::InUse) {
    fout = files::Ok();
    MeldInGebruik(set, pad);
    return false;
  }
  if (fout.failed()) return false;
  return bestond || soort.nieuwAdm() != 0;
}

}  // namespace

void MeldInGebruik(const std::string& set, const std::string& pad) {
  forms::MsgBox("De bestandenset " + set + " is in gebruik in een ander programma (" + pad + ")", forms::vbCritical);
}

bool IsPlaatshouder(const std::string& naam) { return naam == kGeenSetAanwezig || naam == kGeenSetActief; }

bool SetIsOpen() { return !IsPlaatshouder(HM().ActieveSetNaam); }

const std::array<RecordBestandSoort, 4>& RecordBestanden() {
  static const std::array<RecordBestandSoort, 4> soorten = {{
      {RecordSoortVan(PersoonMV77::kBestand), [] { return PersoonMV77().NieuwAdm(); }},
      {RecordSoortVan(RelatieMV77::kBestand), [] { return RelatieMV77().NieuwAdm(); }},
      {RecordSoortVan(OpmMV77::kBestand), [] { return OpmMV77().NieuwAdm(); }},
      {RecordSoortVan(PlaatsMV77::kBestand), [] { return PlaatsMV77().NieuwAdm(); }},
  }};
  return soorten;
}

SetPaden PadenVanSet(const std::string& naam) {
  SetPaden paden;
  paden.naam = naam;
  paden.map = files::JoinPath(IniClass().DataDir(), naam);
  paden.tekst = files::JoinPath(paden.map, "TEKST");
  paden.index = files::JoinPath(paden.map, "INDEX");
  for (size_t i = 0; i < paden.bestanden.size(); ++i) {
    paden.bestanden[i] = files::JoinPath(paden.map, naam + RecordBestanden()[i].extensie);
  }
  return paden;
}

bool GeldigeSetNaam(const std::string& naam) {
  if (naam.empty() || naam.front() == '.') return false;
  if (naam.find_first_of("/\\:") != std::string::npos || naam.find("..") != std::string::npos) return false;
  for (unsigned char c : naam) {
    if (c < 32 || c == 127) return false;
  }
  return true;
}

void MeldOngeldigeSetNaam(const std::string& naam) {
  forms::MsgBox("Ongeldige naam voor een bestandenset (" + naam + ")\r" +
                    "Een naam mag niet leeg zijn, niet met een punt beginnen en geen /, \\, :, .. of " +
                    "stuurtekens bevatten.",
                forms::vbExclamation);
}

std::string TekensBuitenDos(const std::string& naam) {
  std::string tekens;
  for (char c : naam) {
    std::string teken(1, c);
    if (AlsOpgeslagen(teken) != teken && tekens.find(c) == std::string::npos) tekens += c;
  }
  return tekens;
}

void MeldTekensBuitenDos(const std::string& naam, const std::string& tekens) {
  forms::MsgBox("Ongeldige naam voor een bestandenset (" + naam + ")\r" +
                    "Deze tekens kunnen niet in de lijst van bestandensets bewaard worden: " + tekens,
                forms::vbExclamation);
}

void SluitRecordBestanden() {
  for (const RecordBestandSoort& soort : RecordBestanden()) files::Close(soort.nummer);
}

bool OpenRecordBestanden(const SetPaden& paden, Plaatsbestand plaats) {
  for (size_t i = 0; i < paden.bestanden.size(); ++i) {
    const RecordBestandSoort& soort = RecordBestanden()[i];
    files::Close(soort.nummer);
    std::string pad = paden.bestanden[i];
    files::Error fout;
    bool bestond = files::Exists(pad);
    bool gelukt = OpenEen(soort, paden.naam, pad, bestond, fout);
    // Only a set without a place file of its own works on the central one: a
    // file of its own that cannot be opened now holds the set's places, and
    // the central file's names would stand for its place numbers.
    if (fout.failed() && !bestond && soort.nummer == 4 && plaats == Plaatsbestand::OfCentraal) {
      pad = files::JoinPath(IniClass().DataDir(), kCentraalPlaatsbestand);
      gelukt = OpenEen(soort, paden.naam, pad, files::Exists(pad), fout);
    }
    if (!gelukt) {
      if (fout.failed()) MeldOpenFout(soort, pad, fout);
      SluitRecordBestanden();
      return false;
    }
  }
  // With all four locked, an import that did not finish in them is taken
  // out before anything else reads them.
  if (!records::HaalOnvoltooideImportUit(paden.naam)) {
    SluitRecordBestanden();
    return false;
  }
  // What was kept and told of the files open until now says nothing about
  // these.
  HM().OpmTelling = {};
  HM().TellerGemeld = {};
  return true;
}

bool RecordBestandenOpen() {
  for (const RecordBestandSoort& soort : RecordBestanden()) {
    if (!files::IsOpen(soort.nummer)) return false;
  }
  return true;
}

bool InGebruikElders(const SetPaden& paden) {
  for (const std::string& pad : paden.bestanden) {
    if (files::LockedElsewhere(pad)) {
      MeldInGebruik(paden.naam, pad);
      return true;
    }
  }
  return false;
}

bool MaakMap(const std::string& pad) {
  files::Error fout = files::MkDir(pad);
  if (fout.ok() || files::IsDirectory(pad)) return true;
  forms::MsgBox(
      "Fout bij het maken van de directory " + pad + "\r(" + rt::CStr(fout.number) + " " + fout.description + ")",
      forms::vbCritical);
  return false;
}
