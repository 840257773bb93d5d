#include "records/PersoonMV77.h"

#include <cstring>

#include "base/CodePage.h"
#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/LeesfoutMelding.h"
#include "records/RecordBestand.h"
#include "records/RecordBytes.h"
#include "records/RecordDatum.h"
#include "records/VeldZetten.h"
#include "records/Vlag.h"

namespace {

using records::VeldSleutel;
using records::VeldSoort;

// Positions of the fields in the record.
namespace veld {
constexpr size_t AchterNaam = 0, VoorNaam = 25, GebPlaatsNr = 55, GebDagMaand = 57, GebJaar = 59, GebCorr = 61,
                 DoopPlaatsNr = 62, DoopDagMaand = 64, DoopJaar = 66, OvlPlaatsNr = 68, OvDagMaand = 70, OvJaar = 72,
                 OvlCorr = 74, BegrPlaatsNr = 75, BegrDagMaand = 77, BegrJaar = 79, Religie = 81, Geslacht = 83,
                 relatie1 = 84, relatie2 = 86, relatie3 = 88, RelNrOuders = 90, beroep = 92, OpmRecord = 122,
                 OpmCode = 124, BegrCrem = 126;
// In the administration record: the number of data records and the marker.
constexpr size_t Teller = 55, Merkteken = 57;
}  // namespace veld

constexpr size_t kGetalVelden[] = {
    veld::GebPlaatsNr, veld::GebDagMaand, veld::GebJaar,  veld::DoopPlaatsNr, veld::DoopDagMaand, veld::DoopJaar,
    veld::OvlPlaatsNr, veld::OvDagMaand,  veld::OvJaar,   veld::BegrPlaatsNr, veld::BegrDagMaand, veld::BegrJaar,
    veld::relatie1,    veld::relatie2,    veld::relatie3, veld::RelNrOuders,  veld::OpmRecord,    veld::OpmCode,
};

// Spaces in every text field, 0 in every number.
const std::array<char, PersoonMV77::kLengte>& leegRecord() {
  static const auto leeg = [] {
    std::array<char, PersoonMV77::kLengte> record;
    record.fill(' ');
    for (size_t positie : kGetalVelden) records::ZetGetal(record.data() + positie, 0);
    return record;
  }();
  return leeg;
}

const records::RecordBestand& bestand() {
  static const records::RecordBestand persoonsbestand{PersoonMV77::kBestand,   PersoonMV77::kLengte, veld::Geslacht,
                                                      &Hoofdmodule::BufPersNr, leegRecord().data(),  "Persoonsrecord",
                                                      "Persoonsbestand"};
  return persoonsbestand;
}

constexpr VeldSleutel kSleutels[] = {
    {"Geslacht", VeldSoort::Code, veld::Geslacht, 1},
    {"Voornaam", VeldSoort::Tekst, veld::VoorNaam, 30},
    {"Achternaam", VeldSoort::Tekst, veld::AchterNaam, 25},
    {"GebCorr", VeldSoort::Code, veld::GebCorr, 1},
    {"DoopReligie", VeldSoort::Code, veld::Religie, 2},
    {"OvlCorr", VeldSoort::Code, veld::OvlCorr, 1},
    {"Beroep", VeldSoort::Tekst, veld::beroep, 30},
    {"GebPlaats", VeldSoort::Getal, veld::GebPlaatsNr},
    {"DoopPlaats", VeldSoort::Getal, veld::DoopPlaatsNr},
    {"OvlPlaats", VeldSoort::Getal, veld::OvlPlaatsNr},
    {"BegrPlaats", VeldSoort::Getal, veld::BegrPlaatsNr},
    {"BegrCrem", VeldSoort::Vlag, veld::BegrCrem, 0, {' ', 'C', 'C'}},
    {"GebJaar", VeldSoort::Getal, veld::GebJaar},
    {"GebDatum", VeldSoort::Datum, veld::GebDagMaand, veld::GebJaar},
    {"DoopDatum", VeldSoort::Datum, veld::DoopDagMaand, veld::DoopJaar},
    {"OvlDatum", VeldSoort::Datum, veld::OvDagMaand, veld::OvJaar},
    {"BegrDatum", VeldSoort::Datum, veld::BegrDagMaand, veld::BegrJaar},
    {"Relatie1", VeldSoort::Getal, veld::relatie1},
    {"Relatie2", VeldSoort::Getal, veld::relatie2},
    {"Relatie3", VeldSoort::Getal, veld::relatie3},
    {"Ouders", VeldSoort::Getal, veld::RelNrOuders},
    {"OpmRecord", VeldSoort::Getal, veld::OpmRecord},
    {"OpmCode", VeldSoort::Getal, veld::OpmCode},
};

}  // namespace

PersoonMV77::PersoonMV77() : buffer_(leegRecord()) {}

int16_t PersoonMV77::getal(size_t positie) const { return records::Getal(buffer_.data() + positie); }

std::string_view PersoonMV77::tekst(size_t positie, size_t breedte) const {
  return records::TekstVeld(buffer_.data() + positie, breedte);
}

int16_t PersoonMV77::AantalHuw(int16_t PersNr) {
  int16_t n = 0;
  if (getal(veld::relatie1) > 0) n = 1;
  if (getal(veld::relatie2) > 0) n = 2;
  int16_t derde = getal(veld::relatie3);
  if (derde > 0) n = 3;
  if (derde < 0) {
    if (Lees(static_cast<int16_t>(-derde))) {
      n = 3;
      if (getal(veld::relatie2) > 0) n = 4;
      if (getal(veld::relatie3) > 0) n = 5;
    } else {
      n = 2;
    }
    if (!Lees(PersNr)) n = 0;
  }
  return n;
}

int32_t PersoonMV77::GebDatum() const { return records::DatumGetal(GebDagMaand(), GebJaar()); }
int32_t PersoonMV77::DoopDatum() const { return records::DatumGetal(DoopDagMaand(), DoopJaar()); }
int32_t PersoonMV77::OvlDatum() const { return records::DatumGetal(OvDagMaand(), OvJaar()); }
int32_t PersoonMV77::BegrDatum() const { return records::DatumGetal(BegrDagMaand(), BegrJaar()); }
int16_t PersoonMV77::GebDagMaand() const { return getal(veld::GebDagMaand); }
int16_t PersoonMV77::OvDagMaand() const { return getal(veld::OvDagMaand); }
int16_t PersoonMV77::BegrDagMaand() const { return getal(veld::BegrDagMaand); }
int16_t PersoonMV77::DoopDagMaand() const { return getal(veld::DoopDagMaand); }
int16_t PersoonMV77::GebJaar() const { return getal(veld::GebJaar); }
int16_t PersoonMV77::OvJaar() const { return getal(veld::OvJaar); }
int16_t PersoonMV77::DoopJaar() const { return getal(veld::DoopJaar); }
int16_t PersoonMV77::BegrJaar() const { return getal(veld::BegrJaar); }
int16_t PersoonMV77::BegrCrem() const { return buffer_[veld::BegrCrem] == 'C' ? 1 : 0; }
int16_t PersoonMV77::GebPlaatsNr() const { return getal(veld::GebPlaatsNr); }
int16_t PersoonMV77::DoopPlaatsNr() const { return getal(veld::DoopPlaatsNr); }
int16_t PersoonMV77::OvlPlaatsNr() const { return getal(veld::OvlPlaatsNr); }
int16_t PersoonMV77::BegrPlaatsNr() const { return getal(veld::BegrPlaatsNr); }
int16_t PersoonMV77::RelNrOuders() const { return getal(veld::RelNrOuders); }
int16_t PersoonMV77::OpmRecord() const { return getal(veld::OpmRecord); }
int16_t PersoonMV77::OpmCode() const { return getal(veld::OpmCode); }

std::string PersoonMV77::VoorNaamTrue() const { return DosNaarWindows(VoorNaamDos()); }
std::string_view PersoonMV77::VoorNaamDos() const { return tekst(veld::VoorNaam, 30); }

int16_t PersoonMV77::VulHuwtab(int16_t PersNr, Huwtab& huwtab) {
  HM().PersNr = PersNr;
  if (!Lees(PersNr)) {
    huwtab.fill(0);
    return 0;
  }
  return VulHuwtabGelezen(PersNr, huwtab);
}

int16_t PersoonMV77::VulHuwtabGelezen(int16_t PersNr, Huwtab& huwtab) {
  HM().PersNr = PersNr;
  huwtab[1] = getal(veld::relatie1);
  huwtab[2] = getal(veld::relatie2);
  huwtab[3] = getal(veld::relatie3);
  huwtab[4] = huwtab[5] = 0;
  if (huwtab[3] < 0) {
    HM().PersNr = static_cast<int16_t>(-huwtab[3]);
    if (!Lees(HM().PersNr)) {
      huwtab[3] = huwtab[4] = huwtab[5] = 0;
      return 2;
    }
    huwtab[3] = getal(veld::relatie1);
    huwtab[4] = getal(veld::relatie2);
    huwtab[5] = getal(veld::relatie3);
  }
  int16_t aantal = 0;
  for (size_t i = 1; i <= 5; ++i) aantal += huwtab[i] > 0 ? 1 : 0;
  return aantal;
}

void PersoonMV77::HeleNaam(int16_t PersNr, std::string& pers_voornaam, std::string& pers_achternaam,
                           const std::string& default_naam) {
  if (PersNr == 0 || !Lees(PersNr)) {
    pers_voornaam.clear();
    pers_achternaam.clear();
    return;
  }
  pers_voornaam = VoorNaamTrue();
  pers_achternaam = AchterNaamTrue();
  if (pers_voornaam.empty()) pers_voornaam = default_naam;
  if (pers_achternaam.empty()) pers_achternaam = default_naam;
}

std::string PersoonMV77::NaamVoluit() const {
  std::string naam = rt::LTrim(VoorNaamTrue() + " " + AchterNaamTrue());
  return naam.empty() ? "<onbekend>" : naam;
}

int16_t PersoonMV77::IsMan(int16_t PersNr) {
  if (PersNr == 0 || !Lees(PersNr)) return -1;
  char geslacht = buffer_[veld::Geslacht];
  return geslacht == 'M' ? 1 : geslacht == 'V' ? 0 : -1;
}

void PersoonMV77::Periode(int16_t PersNr, std::string& periode) {
  // The buffer is used as it is when it is known to hold this person, so
  // that a caller that has just read the person is not read again.
  if (HM().BufPersNr != PersNr) {
    if (PersNr == 0) {
      periode = "    -    ";
      return;
    }
    if (!Lees(PersNr)) {
      periode =
          "????"
          "-????";  // two literals: "??-" is a trigraph to older compilers
      return;
    }
  }
  int16_t begin = GebJaar() != 0 ? GebJaar() : DoopJaar();
  int16_t einde = OvJaar() != 0 ? OvJaar() : BegrJaar();
  auto jaar = [](int16_t jaartal) { return jaartal == 0 ? std::string(4, ' ') : NrOpmaak(jaartal, 4, "R"); };
  periode = jaar(begin) + "-" + jaar(einde);
}

std::string PersoonMV77::AchterNaamTrue() const { return DosNaarWindows(AchterNaamDos()); }
std::string_view PersoonMV77::AchterNaamDos() const { return tekst(veld::AchterNaam, 25); }

std::string PersoonMV77::AchterNaamVVC() const {
  // The prefixes are compared with the name as the file holds it.
  return DosNaarWindows(SplitsVoorvoegsel(std::string(tekst(veld::AchterNaam, 25))));
}

std::string PersoonMV77::beroep() const { return DosNaarWindows(beroepDos()); }
std::string_view PersoonMV77::beroepDos() const { return tekst(veld::beroep, 30); }

void PersoonMV77::Zet(const std::string& Veld, const std::string& NieuweWaarde) {
  records::ZetVeld(kSleutels, buffer_.data(), Veld, NieuweWaarde);
}

std::vector<AnderTeken> PersoonMV77::AndersOpgeslagen(const std::string& Veld, const std::string& NieuweWaarde) const {
  return records::VeldAnders(kSleutels, buffer_.data(), Veld, NieuweWaarde);
}

std::string PersoonMV77::Religie() const { return std::string(tekst(veld::Religie, 2)); }
std::string PersoonMV77::relatie1() const { return rt::CStr(getal(veld::relatie1)); }
std::string PersoonMV77::relatie2() const { return rt::CStr(getal(veld::relatie2)); }
std::string PersoonMV77::relatie3() const { return rt::CStr(getal(veld::relatie3)); }

int16_t PersoonMV77::RelatieNr(int16_t volgnr) const {
  if (volgnr == 1) return getal(veld::relatie1);
  if (volgnr == 2) return getal(veld::relatie2);
  return volgnr == 3 ? getal(veld::relatie3) : int16_t{0};
}

std::string PersoonMV77::Geslacht() const {
  std::string geslacht(GeslachtOpgeslagen());
  return geslacht.empty() ? "O" : geslacht;
}

std::string_view PersoonMV77::GeslachtOpgeslagen() const { return tekst(veld::Geslacht, 1); }

std::string PersoonMV77::GebCorr() const { return std::string(tekst(veld::GebCorr, 1)); }
std::string PersoonMV77::OvlCorr() const { return std::string(tekst(veld::OvlCorr, 1)); }

std::string PersoonMV77::GebDatum10() const {
  return records::Datum10(GebDagMaand(), GebJaar(), HM().DatumSep, HM().DatumSep);
}
std::string PersoonMV77::OvlDatum10() const {
  return records::Datum10(OvDagMaand(), OvJaar(), HM().DatumSep, HM().DatumSep);
}
std::string PersoonMV77::DoopDatum10() const {
  return records::Datum10(DoopDagMaand(), DoopJaar(), HM().DatumSep, HM().DatumSep);
}
std::string PersoonMV77::BegrDatum10() const {
  return records::Datum10(BegrDagMaand(), BegrJaar(), HM().DatumSep, HM().DatumSep);
}

int16_t PersoonMV77::Lees(int16_t PersNr) { return records::LeesRecord(bestand(), buffer_.data(), PersNr); }

records::Gelezen PersoonMV77::LeesMetUitkomst(int16_t PersNr) {
  return records::LeesRecordMetUitkomst(bestand(), buffer_.data(), PersNr);
}

int16_t PersoonMV77::LeesAdmin() {
  buffer_[veld::Geslacht] = 'X';
  files::Error fout = files::Get(kBestand, 1, buffer_.data());
  char proef = buffer_[veld::Geslacht];
  // An administration record that was never written (NUL where the probe
  // is) while it counts no records is taken for a missing one.
  if (fout.failed() || proef == 'X' || (proef == '\0' && getal(veld::Teller) == 0)) {
    records::MeldLeesfout(
        records::MetFout("Fout bij het lezen van het Administratierecord van het Persoonsbestand", fout),
        fout.failed() ? bestand().record : std::string_view{}, 1);
    return Onwaar;
  }
  buffer_[veld::Geslacht] = ' ';
  return Waar;
}

int16_t PersoonMV77::Schrijf() {
  HM().BufPltsNr = 0;
  return records::SchrijfRecord(bestand(), buffer_.data(), HM().PersNr);
}

int16_t PersoonMV77::SchrijfAdmin() { return records::SchrijfAdminRecord(bestand(), buffer_.data()); }

int16_t PersoonMV77::Nieuw(int16_t PersNr) {
  Hoofdmodule& hm = HM();
  hm.BufPltsNr = 0;
  if (records::NieuwGeweigerd(PersNr, "Persoonsrecord")) {
    hm.BufPersNr = -1;
    return Onwaar;
  }
  LeegPersBuffer();
  if (!records::SchrijfRecord(bestand(), buffer_.data(), PersNr)) return Onwaar;
  const int16_t laatste = records::LaatsteNaNieuw(kBestand, kLengte, PersNr, [this](int16_t nr) {
    return records::LeesRecordMetUitkomst(bestand(), buffer_.data(), nr);
  });
  if (!LeesAdmin()) {
    hm.BufPersNr = -1;
    return Onwaar;
  }
  records::ZetGetal(buffer_.data() + veld::Teller, static_cast<int16_t>(laatste - 1));
  if (files::Put(kBestand, 1, buffer_.data()).failed()) {
    records::MeldAdminNietGeschreven();
    hm.BufPersNr = -1;
    return Onwaar;
  }
  Lees(PersNr);
  hm.BufPersNr = PersNr;
  return Waar;
}

int16_t PersoonMV77::NieuwAdm() {
  LeegPersBuffer();
  static constexpr char kLabel[] = "Pers.bestand Morivant";
  std::memcpy(buffer_.data() + veld::AchterNaam, kLabel, sizeof kLabel);  // with its NUL byte
  records::VulTekst(buffer_.data() + veld::VoorNaam, 30, "Versie 1.60");
  records::ZetGetal(buffer_.data() + veld::Teller, 0);
  records::ZetGetal(buffer_.data() + veld::Merkteken, 87);
  if (!records::SchrijfAdminRecord(bestand(), buffer_.data())) {
    HM().BufPersNr = -1;
    return Onwaar;
  }
  return Waar;
}

void PersoonMV77::LeegPersBuffer() {
  buffer_ = leegRecord();
  HM().BufPersNr = 0;
}

// The counter is read once: a count is only ever given from a counter that
// was read, never from the 0 of a failed read.
int16_t PersoonMV77::AantalRecords() {
  if (!LeesAdmin()) return 0;
  int laatste = getal(veld::Teller) + 1;
  return records::GecontroleerdAantal(
      kBestand, laatste, 1, records::RecordsInBestand(kBestand, kLengte),
      [this](int16_t nr) { return records::LeesRecordMetUitkomst(bestand(), buffer_.data(), nr); }, "persoonsrecords");
}

int16_t PersoonMV77::AantalInAdmin() { return LeesAdmin() ? getal(veld::Teller) : 0; }

int16_t PersoonMV77::MaxRecordNr(std::vector<int16_t>* onleesbaar) {
  return records::LaatsteRecord(
      2, records::RecordsInBestand(kBestand, kLengte),
      [this](int16_t nr) { return records::LeesRecordMetUitkomst(bestand(), buffer_.data(), nr); }, onleesbaar);
}

int16_t PersoonMV77::IsVolgRecord() const { return Vlag(buffer_[veld::GebCorr] == 'Z'); }
