/*
 * Reads and writes relation records through one buffer per instance, decoding fixed byte offsets
 * into numbers, texts, one-byte flags and dates. A static empty record and a static file
 * descriptor feed the shared routines in records::, which do the actual reads and writes. Getters
 * only decode what the buffer holds; the counts, the scans and VulKindtab also read the
 * administration record or other records into that buffer, so a caller reads the relation again
 * before using its getters.
 */
#include "records/RelatieMV77.h"

#include <algorithm>

#include "base/Hoofdmodule.h"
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

// Positions of the fields in the record; child k lies at Kind1 + 2 × (k − 1).
namespace veld {
// Numbers are two bytes, least significant first; HuwCorr, KHuwSch and HuwSwPs are one byte,
// Religie and HuwSoort two bytes of text. Child 3, for instance, lies at 25 + 2 × 2 = 29, and
// child 15 ends at byte 54.
constexpr size_t ManNr = 0, VrouwNr = 2, OtrPlaatsNr = 4, OtrDagMaand = 6, OtrJaar = 8, WetHuwPlaatsNr = 10,
                 WetHuwDagMaand = 12, WetHuwJaar = 14, HuwCorr = 16, KHuwPlaatsNr = 17, KHuwDagMaand = 19,
                 KHuwJaar = 21, Religie = 23, Kind1 = 25, HuwSoort = 55, OpmRecord = 57, OpmCode = 59, KHuwSch = 61,
                 HuwSwPs = 62;
// In the administration record: the number of data records and the marker.
constexpr size_t Teller = 0, Merkteken = 6;
}  // namespace veld

// Child slots per record; VulKindtab reaches further children through slot 15.
constexpr int kKinderen = 15;

constexpr size_t kindPositie(int volgnr) { return veld::Kind1 + 2 * static_cast<size_t>(volgnr - 1); }

// Built once: spaces throughout, then 0 in every number field and child slot, so text and one-byte
// fields read blank and numbers read 0.
const std::array<char, RelatieMV77::kLengte>& leegRecord() {
  static const auto leeg = [] {
    std::array<char, RelatieMV77::kLengte> record;
    record.fill(' ');
    for (size_t positie : {veld::ManNr, veld::VrouwNr, veld::OtrPlaatsNr, veld::OtrDagMaand, veld::OtrJaar,
                           veld::WetHuwPlaatsNr, veld::WetHuwDagMaand, veld::WetHuwJaar, veld::KHuwPlaatsNr,
                           veld::KHuwDagMaand, veld::KHuwJaar, veld::OpmRecord, veld::OpmCode}) {
      records::ZetGetal(record.data() + positie, 0);
    }
    for (int k = 1; k <= kKinderen; ++k) records::ZetGetal(record.data() + kindPositie(k), 0);
    return record;
  }();
  return leeg;
}

// Built once and handed to every shared read and write: file number, record length, the HuwCorr
// offset, the address of the module variable BufRelNr, the empty record and the names of record
// and file.
const records::RecordBestand& bestand() {
  static const records::RecordBestand relatiebestand{RelatieMV77::kBestand,  RelatieMV77::kLengte, veld::HuwCorr,
                                                     &Hoofdmodule::BufRelNr, leegRecord().data(),  "Relatierecord",
                                                     "Relatiebestand"};
  return relatiebestand;
}

// The names Zet and AndersOpgeslagen accept, such as OpmRecord and OpmCode that the remark writer
// sets. A date gives its day-month and year offsets, a code its byte width from the layout above
// (HuwCorr 1, Religie and HuwSoort 2).
constexpr VeldSleutel kSleutels[] = {
    {"ManNr", VeldSoort::Getal, veld::ManNr},
    {"VrouwNr", VeldSoort::Getal, veld::VrouwNr},
    {"OtrPlaats", VeldSoort::Getal, veld::OtrPlaatsNr},
    {"OtrDatum", VeldSoort::Datum, veld::OtrDagMaand, veld::OtrJaar},
    {"HuwSwPs", VeldSoort::Vlag, veld::HuwSwPs, 0, {' ', 'S', 'P'}},
    {"HuwCorr", VeldSoort::Code, veld::HuwCorr, 1},
    {"HuwSoort", VeldSoort::Code, veld::HuwSoort, 2},
    {"WHuwPlaats", VeldSoort::Getal, veld::WetHuwPlaatsNr},
    {"WHuwDatum", VeldSoort::Datum, veld::WetHuwDagMaand, veld::WetHuwJaar},
    {"Religie", VeldSoort::Code, veld::Religie, 2},
    {"KHuwPlaats", VeldSoort::Getal, veld::KHuwPlaatsNr},
    {"KHuwSch", VeldSoort::Vlag, veld::KHuwSch, 0, {' ', 'S', 'S'}},
    {"KHuwDatum", VeldSoort::Datum, veld::KHuwDagMaand, veld::KHuwJaar},
    {"Kind1", VeldSoort::Getal, kindPositie(1)},
    {"Kind2", VeldSoort::Getal, kindPositie(2)},
    {"Kind3", VeldSoort::Getal, kindPositie(3)},
    {"Kind4", VeldSoort::Getal, kindPositie(4)},
    {"Kind5", VeldSoort::Getal, kindPositie(5)},
    {"Kind6", VeldSoort::Getal, kindPositie(6)},
    {"Kind7", VeldSoort::Getal, kindPositie(7)},
    {"Kind8", VeldSoort::Getal, kindPositie(8)},
    {"Kind9", VeldSoort::Getal, kindPositie(9)},
    {"Kind10", VeldSoort::Getal, kindPositie(10)},
    {"Kind11", VeldSoort::Getal, kindPositie(11)},
    {"Kind12", VeldSoort::Getal, kindPositie(12)},
    {"Kind13", VeldSoort::Getal, kindPositie(13)},
    {"Kind14", VeldSoort::Getal, kindPositie(14)},
    {"Kind15", VeldSoort::Getal, kindPositie(15)},
    {"OpmRecord", VeldSoort::Getal, veld::OpmRecord},
    {"OpmCode", VeldSoort::Getal, veld::OpmCode},
};

}  // namespace

// Getters before any read give blanks and zeros.
RelatieMV77::RelatieMV77() : buffer_(leegRecord()) {}

int16_t RelatieMV77::getal(size_t positie) const { return records::Getal(buffer_.data() + positie); }

std::string RelatieMV77::datum10(size_t dagMaand, size_t jaar) const {
  // A date without any part keeps its hyphens whatever the separator.
  return records::Datum10(getal(dagMaand), getal(jaar), HM().DatumSep, "-");
}

int16_t RelatieMV77::Schrijf() {
  HM().BufPltsNr = 0;
  return records::SchrijfRecord(bestand(), buffer_.data(), HM().RelNr);
}

int16_t RelatieMV77::SchrijfAdmin() { return records::SchrijfAdminRecord(bestand(), buffer_.data()); }
int16_t RelatieMV77::IsVolgRecord() const { return Vlag(buffer_[veld::HuwCorr] == 'Z'); }
int16_t RelatieMV77::OpmCode() const { return getal(veld::OpmCode); }
int16_t RelatieMV77::OpmRecord() const { return getal(veld::OpmRecord); }

// Outside 1 to 15 the text is empty, where KindNr gives 0.
std::string RelatieMV77::kind(int16_t volgnr) const {
  if (volgnr < 1 || volgnr > kKinderen) return {};
  return rt::CStr(getal(kindPositie(volgnr)));
}

int16_t RelatieMV77::KindNr(int16_t volgnr) const {
  return volgnr < 1 || volgnr > kKinderen ? int16_t{0} : getal(kindPositie(volgnr));
}

// Copied out of the trimmed view, so the text outlives the next read into the buffer; two blanks
// give an empty string.
std::string RelatieMV77::Religie() const { return std::string(records::TekstVeld(buffer_.data() + veld::Religie, 2)); }
std::string RelatieMV77::HuwSoort() const {
  return std::string(records::TekstVeld(buffer_.data() + veld::HuwSoort, 2));
}
int16_t RelatieMV77::KHuwJaar() const { return getal(veld::KHuwJaar); }
int16_t RelatieMV77::WetHuwJaar() const { return getal(veld::WetHuwJaar); }
// Untrimmed: a blank field gives one space.
std::string RelatieMV77::HuwCorr() const { return std::string(1, buffer_[veld::HuwCorr]); }
int16_t RelatieMV77::WetHuwDagMaand() const { return getal(veld::WetHuwDagMaand); }
int16_t RelatieMV77::KHuwDagMaand() const { return getal(veld::KHuwDagMaand); }
int16_t RelatieMV77::OtrJaar() const { return getal(veld::OtrJaar); }
int16_t RelatieMV77::OtrDagMaand() const { return getal(veld::OtrDagMaand); }
int16_t RelatieMV77::ManNr() const { return getal(veld::ManNr); }
int16_t RelatieMV77::VrouwNr() const { return getal(veld::VrouwNr); }

int16_t RelatieMV77::VulKindtab(int16_t RelatieNr, Kindtab& kindtab) {
  HM().RelNr = RelatieNr;
  kindtab.fill(0);
  // A failed first read leaves the whole table 0 and returns 0.
  if (!Lees(RelatieNr)) return 0;
  for (int k = 1; k <= kKinderen; ++k) kindtab[k] = getal(kindPositie(k));
  // A negative slot 15 is a link: −40 reads record 40, whose slots 1 to 15 fill elements 15 to 29
  // over the link, and RelNr stays 40.
  if (kindtab[kKinderen] < 0) {
    HM().RelNr = static_cast<int16_t>(-kindtab[kKinderen]);
    if (!Lees(HM().RelNr)) {
      // An unreadable continuation clears elements 15 to 29 and returns 14, whatever slots 1 to 14
      // hold.
      std::fill(kindtab.begin() + kKinderen, kindtab.end(), 0);
      return 14;
    }
    for (int k = 1; k <= kKinderen; ++k) kindtab[kKinderen - 1 + k] = getal(kindPositie(k));
  }
  int16_t aantal = 0;
  // Only positive elements count, so zeros and a negative link left in element 29 are skipped.
  for (size_t i = 1; i < kindtab.size(); ++i) aantal += kindtab[i] > 0 ? 1 : 0;
  return aantal;
}

void RelatieMV77::LeegRelBuffer() {
  buffer_ = leegRecord();
  HM().BufRelNr = 0;
}

int16_t RelatieMV77::Lees(int16_t RelNr) { return records::LeesRecord(bestand(), buffer_.data(), RelNr); }

records::Gelezen RelatieMV77::LeesMetUitkomst(int16_t RelNr) {
  return records::LeesRecordMetUitkomst(bestand(), buffer_.data(), RelNr);
}

std::string RelatieMV77::OtrDatum10() const { return datum10(veld::OtrDagMaand, veld::OtrJaar); }
std::string RelatieMV77::WetHuwDatum10() const { return datum10(veld::WetHuwDagMaand, veld::WetHuwJaar); }
std::string RelatieMV77::KHuwDatum10() const { return datum10(veld::KHuwDagMaand, veld::KHuwJaar); }
// A relation with only the year 1950 gives 19500000, sorting before any dated day that year.
int32_t RelatieMV77::OtrDatum() const { return records::DatumGetal(OtrDagMaand(), OtrJaar()); }
int32_t RelatieMV77::WHuwDatum() const { return records::DatumGetal(WetHuwDagMaand(), WetHuwJaar()); }
int32_t RelatieMV77::KHuwDatum() const { return records::DatumGetal(KHuwDagMaand(), KHuwJaar()); }
int16_t RelatieMV77::OtrPlaatsNr() const { return getal(veld::OtrPlaatsNr); }
int16_t RelatieMV77::WetHuwPlaatsNr() const { return getal(veld::WetHuwPlaatsNr); }
int16_t RelatieMV77::KHuwPlaatsNr() const { return getal(veld::KHuwPlaatsNr); }
int16_t RelatieMV77::KHuwSch() const { return buffer_[veld::KHuwSch] == 'S' ? 1 : 0; }

// 'S' gives 1, 'P' 2, a blank or any other byte 0.
int16_t RelatieMV77::HuwSwPs() const {
  char soort = buffer_[veld::HuwSwPs];
  return soort == 'S' ? 1 : soort == 'P' ? 2 : 0;
}

void RelatieMV77::Zet(const std::string& Veld, const std::string& NieuweWaarde) {
  records::ZetVeld(kSleutels, buffer_.data(), Veld, NieuweWaarde);
}

std::vector<AnderTeken> RelatieMV77::AndersOpgeslagen(const std::string& Veld, const std::string& NieuweWaarde) const {
  return records::VeldAnders(kSleutels, buffer_.data(), Veld, NieuweWaarde);
}

int16_t RelatieMV77::Nieuw(int16_t rel_nr) {
  Hoofdmodule& hm = HM();
  // A refused number leaves the buffer as it was; BufRelNr −1 is what every failure here leaves.
  if (records::NieuwGeweigerd(rel_nr, "Relatierecord")) {
    hm.BufRelNr = -1;
    return Onwaar;
  }
  LeegRelBuffer();
  if (!records::SchrijfRecord(bestand(), buffer_.data(), rel_nr)) return Onwaar;
  // The scan reads through buffer_, so the blank record is lost from it; the administration record
  // is read over it next and the relation read back at the end.
  const int16_t laatste = records::LaatsteNaNieuw(kBestand, kLengte, rel_nr, [this](int16_t nr) {
    return records::LeesRecordMetUitkomst(bestand(), buffer_.data(), nr);
  });
  // A counter that cannot be read stops the new record with a word to the
  // user, like every other failed read.
  if (files::Error fout = files::Get(kBestand, 1, buffer_.data()); fout.failed()) {
    forms::MsgBox(records::MetFout("Fout bij het lezen van het Administratierecord van het Relatiebestand", fout),
                  forms::vbCritical);
    hm.BufRelNr = -1;
    return Onwaar;
  }
  // The counter excludes the administration record: last record 41 stores 40, and AantalRecords
  // adds the 1 back.
  records::ZetGetal(buffer_.data() + veld::Teller, static_cast<int16_t>(laatste - 1));
  if (files::Put(kBestand, 1, buffer_.data()).failed()) {
    records::MeldAdminNietGeschreven();
    hm.BufRelNr = -1;
    return Onwaar;
  }
  // Reloads the new relation over the administration record.
  Lees(rel_nr);
  hm.BufRelNr = rel_nr;
  return Waar;
}

int16_t RelatieMV77::NieuwAdm() {
  LeegRelBuffer();
  // Everything else in the administration record comes from the empty template.
  records::ZetGetal(buffer_.data() + veld::Teller, 0);
  records::ZetGetal(buffer_.data() + veld::Merkteken, 87);
  if (!records::SchrijfAdminRecord(bestand(), buffer_.data())) {
    HM().BufRelNr = -1;
    return Onwaar;
  }
  return Waar;
}

// The counter is read once: a count is only ever given from a counter that
// was read, never from the 0 of a failed read.
int16_t RelatieMV77::AantalRecords() {
  if (!LeesAdmin()) return 0;
  // Counter 40 gives last record 41, checked against the first data record 2 and the count
  // RecordsInBestand derives from the file; the checking reads go through buffer_.
  int laatste = getal(veld::Teller) + 1;
  return records::GecontroleerdAantal(
      kBestand, laatste, 2, records::RecordsInBestand(kBestand, kLengte),
      [this](int16_t nr) { return records::LeesRecordMetUitkomst(bestand(), buffer_.data(), nr); }, "relatierecords");
}

// The stored counter, unchecked; 0 when the administration record cannot be read.
int16_t RelatieMV77::AantalInAdmin() { return LeesAdmin() ? getal(veld::Teller) : 0; }

// The scan's reads go through buffer_, which then no longer holds the relation.
int16_t RelatieMV77::MaxRecordNr(std::vector<int16_t>* onleesbaar) {
  return records::LaatsteRecord(
      2, records::RecordsInBestand(kBestand, kLengte),
      [this](int16_t nr) { return records::LeesRecordMetUitkomst(bestand(), buffer_.data(), nr); }, onleesbaar);
}

int16_t RelatieMV77::LeesAdmin() {
  // Emptying also sets BufRelNr to 0. The 'X' at the HuwCorr offset is a marker: if a read without
  // error leaves it there, Onwaar is returned without a message.
  LeegRelBuffer();
  buffer_[veld::HuwCorr] = 'X';
  files::Error fout = files::Get(kBestand, 1, buffer_.data());
  if (fout.failed()) {
    records::MeldLeesfout(
        records::MetFout("Fout bij het lezen van het Administratierecord van het Relatiebestand", fout),
        bestand().record, 1);
    return Onwaar;
  }
  if (buffer_[veld::HuwCorr] == 'X') return Onwaar;
  // The byte is blanked whatever the record held there, so a later SchrijfAdmin stores a space at
  // that offset.
  buffer_[veld::HuwCorr] = ' ';
  return Waar;
}
