#include "records/OpmMV77.h"

#include <algorithm>
#include <cstring>

#include "base/CodePage.h"
#include "base/Hoofdmodule.h"
#include "base/Tekenset.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/MsgBox.h"
#include "records/LeesfoutMelding.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/OpmVelden.h"
#include "records/RecordBestand.h"
#include "records/RecordBytes.h"
#include "records/VeldZetten.h"
#include "records/Vlag.h"

namespace {

namespace veld = records::opmveld;
using records::VeldSleutel;
using records::VeldSoort;

// Written into the reserve before a read. No stored record holds it there,
// so finding it back means that nothing was read: the record lies beyond the
// end of the file.
constexpr char kLeesproef[veld::ReserveBreedte] = {'&', '%', '&', '%', '&', '%'};

constexpr VeldSleutel kGetalSleutels[] = {
    {"Rubriek", VeldSoort::Getal, veld::Rubriek},   {"HoortBij", VeldSoort::Getal, veld::BijRecord},
    {"BijProg", VeldSoort::Getal, veld::BijProg},   {"VolgRegel", VeldSoort::Getal, veld::VolgRegel},
    {"VolgOpm", VeldSoort::Getal, veld::BijZelfde},
};

}  // namespace

OpmMV77::OpmMV77() { LeegOpmBuffer(); }

int16_t OpmMV77::veld(size_t positie) const { return records::Getal(buffer_.data() + positie); }
void OpmMV77::zetVeld(size_t positie, int16_t waarde) { records::ZetGetal(buffer_.data() + positie, waarde); }
void OpmMV77::zetRegel(std::string_view dosTekst) {
  records::VulTekst(buffer_.data() + veld::Tekstregel, veld::TekstBreedte, dosTekst);
}

void OpmMV77::ZetTekst(const std::string& NieuweTekst) {
  records::ZetTekstVeld(buffer_.data() + veld::Tekstregel, veld::TekstBreedte, NieuweTekst);
}

int16_t OpmMV77::Nieuw(int16_t n) {
  Hoofdmodule& hm = HM();
  hm.BufPltsNr = 0;
  if (records::NieuwGeweigerd(n, "Opmerkingenrecord")) {
    hm.BufOpmNr = -1;
    return Onwaar;
  }
  LeegOpmBuffer();
  vergeetTelling();
  files::Error fout = files::Put(kBestand, n, buffer_.data());
  if (fout.failed()) {
    forms::MsgBox(records::MetFout("Fout bij het schrijven van Opmerkingenrecord " + rt::CStr(n), fout),
                  forms::vbCritical);
    hm.BufOpmNr = -1;
    return Onwaar;
  }
  // This file's counter is the last record number itself.
  const int16_t laatste =
      records::LaatsteNaNieuw(kBestand, kLengte, n, [this](int16_t nr) { return leesRecord(nr, veld::BijRecord); });
  // A counter that cannot be read stops the new record with a word to the
  // user, like every other failed read.
  if (fout = files::Get(kBestand, 1, buffer_.data()); fout.failed()) {
    forms::MsgBox(records::MetFout("Fout bij het lezen van Opmrecord 1", fout), forms::vbCritical);
    hm.BufOpmNr = -1;
    return Onwaar;
  }
  zetVeld(veld::AantalRecords, laatste);
  if (veld(veld::EersteLege) >= n) zetVeld(veld::EersteLege, n);
  if (files::Put(kBestand, 1, buffer_.data()).failed()) {
    records::MeldAdminNietGeschreven();
    hm.BufOpmNr = -1;
    return Onwaar;
  }
  hm.OpmNr = n;
  if (files::Get(kBestand, n, buffer_.data()).failed()) {
    forms::MsgBox("Fout bij het lezen van het nieuwe Opmerkingenrecord", forms::vbOKOnly);
    hm.BufOpmNr = -1;
    return Onwaar;
  }
  hm.BufOpmNr = n;
  return Waar;
}

int16_t OpmMV77::NieuwAdm() {
  LeegOpmBuffer();
  zetVeld(veld::AantalRecords, 1);
  zetVeld(veld::AantalInGebruik, 0);
  zetVeld(veld::EersteLege, 2);
  zetVeld(veld::Merkteken, 87);
  zetRegel("Opm.Best Morivant 1.60");
  vergeetTelling();
  files::Error fout = files::Put(kBestand, 1, buffer_.data());
  if (fout.failed()) {
    forms::MsgBox(
        records::MetFout("Fout bij het schrijven van het Administratierecord van het Opmerkingenbestand", fout),
        forms::vbCritical);
    HM().BufOpmNr = -1;
    return Onwaar;
  }
  return Waar;
}

void OpmMV77::LeegOpmBuffer() {
  buffer_.fill(' ');
  for (size_t positie : {veld::Rubriek, veld::BijRecord, veld::BijProg, veld::VolgRegel, veld::BijZelfde}) {
    zetVeld(positie, 0);
  }
}

int16_t OpmMV77::Schrijf() {
  Hoofdmodule& hm = HM();
  hm.BufPltsNr = 0;
  vergeetTelling();
  files::Error fout = files::Put(kBestand, hm.OpmNr, buffer_.data());
  if (fout.failed()) {
    forms::MsgBox(records::MetFout("Fout bij het schrijven van Opmerkingenrecord " + rt::CStr(hm.OpmNr), fout),
                  forms::vbCritical);
    return Onwaar;
  }
  return Waar;
}

int16_t OpmMV77::SchrijfAdm(int16_t aantal_records, int16_t eerste_lege, int16_t aantal_in_gebruik) {
  HM().BufPltsNr = 0;
  zetVeld(veld::AantalRecords, aantal_records);
  zetVeld(veld::EersteLege, eerste_lege);
  zetVeld(veld::AantalInGebruik, aantal_in_gebruik);
  vergeetTelling();
  files::Error fout = files::Put(kBestand, 1, buffer_.data());
  if (fout.failed()) {
    forms::MsgBox(records::MetFout("Bijwerken van het Administratierecord (Opm) mislukt", fout), forms::vbCritical);
    return Onwaar;
  }
  return Waar;
}

int16_t OpmMV77::Rubriek() const { return veld(veld::Rubriek); }
int16_t OpmMV77::BijRecord() const { return veld(veld::BijRecord); }
int16_t OpmMV77::BijProg() const { return veld(veld::BijProg); }

std::string OpmMV77::Tekstregel() const {
  return DosNaarWindows(records::TekstVeld(buffer_.data() + veld::Tekstregel, veld::TekstBreedte));
}

std::string OpmMV77::TekstregelMetInspringing() const { return DosNaarWindows(TekstregelDos()); }

std::string_view OpmMV77::TekstregelDos() const {
  return rt::RTrimView(std::string_view(buffer_.data() + veld::Tekstregel, veld::TekstBreedte));
}

int16_t OpmMV77::BijZelfde() const { return veld(veld::BijZelfde); }
int16_t OpmMV77::VolgRegel() const { return veld(veld::VolgRegel); }
int16_t OpmMV77::AlleenHTML() const { return Vlag((BijProg() & 64) != 0); }

records::Gelezen OpmMV77::leesRecord(int16_t nr, size_t eigenaar) {
  char* reserve = buffer_.data() + veld::OpmReserve;
  std::memcpy(reserve, kLeesproef, veld::ReserveBreedte);
  files::Error fout = files::Get(kBestand, nr, buffer_.data());
  bool nietsGelezen = std::equal(reserve, reserve + veld::ReserveBreedte, kLeesproef);
  if (nietsGelezen) std::memset(reserve, ' ', veld::ReserveBreedte);
  if (fout.failed()) {
    ++leesfouten_;
    records::MeldLeesfout(records::MetFout("Fout bij het lezen van Opmrecord " + rt::CStr(nr), fout), "Opmrecord", nr);
    return records::Gelezen::Leesfout;
  }
  if (nietsGelezen) return records::Gelezen::Afwezig;
  if (records::DeelsInBestand(kBestand, kLengte, nr)) {
    std::memset(reserve, ' ', veld::ReserveBreedte);
    return records::Gelezen::Afwezig;
  }
  if (reserve[0] == '\0') {
    // A record whose reserve was written as NUL bytes still counts when it
    // has an owner; without one it is a gap that was never written.
    if (veld(eigenaar) < 1) return records::Gelezen::Afwezig;
    std::memset(reserve, ' ', veld::ReserveBreedte);
  }
  return records::Gelezen::Ja;
}

int16_t OpmMV77::Lees() { return Vlag(LeesMetUitkomst() == records::Gelezen::Ja); }

records::Gelezen OpmMV77::LeesMetUitkomst() {
  HM().BufPltsNr = 0;
  return leesRecord(HM().OpmNr, veld::BijRecord);
}

int16_t OpmMV77::LeesAdmin() { return Vlag(leesRecord(1, veld::AantalRecords) == records::Gelezen::Ja); }

int16_t OpmMV77::AantalInAdmin() { return LeesAdmin() ? veld(veld::AantalRecords) : 0; }

void OpmMV77::vergeetTelling() { HM().OpmTelling.lengte = -1; }

// Every look-up of a remark counts the file first. The scan and its message
// about a wrong counter come once: the result is kept for as long as the
// counter and the file's length stay what they were and nothing is written.
// The counter is read once, so that a count never comes from the 0 of a
// failed read.
int16_t OpmMV77::AantalRecords() {
  Hoofdmodule& hm = HM();
  hm.OpmNr = 1;
  if (!LeesAdmin()) return 0;
  int16_t laatste = veld(veld::AantalRecords);
  long lengte = files::Lof(kBestand);
  Hoofdmodule::OpmTellingen& telling = hm.OpmTelling;
  if (telling.lengte == lengte && telling.teller == laatste) return telling.aantal;
  int16_t aantal = records::GecontroleerdAantal(
      kBestand, laatste, 2, records::RecordsInBestand(kBestand, kLengte),
      [this, &hm](int16_t nr) {
        hm.OpmNr = nr;
        hm.BufPltsNr = 0;
        return leesRecord(nr, veld::BijRecord);
      },
      "opmrecords");
  if (aantal > 0) telling = {laatste, lengte, aantal};
  return aantal;
}

void OpmMV77::Zet(const std::string& Veld, const std::string& NieuweWaarde) {
  if (Veld == "OpmTekst") {
    // Leading spaces stay: a text that reads as the line does with its
    // leading spaces keeps the line's bytes.
    if (!HoudtBytes(TekstregelDos(), rt::RTrimView(NieuweWaarde))) zetRegel(WindowsNaarDos(NieuweWaarde));
  } else {
    records::ZetVeld(kGetalSleutels, buffer_.data(), Veld, NieuweWaarde);
  }
}
