/*
 * Reads, writes and creates the place file's records through one 27-byte buffer, keeping the main
 * module's BufPltsNr in step with what the buffer holds: the record number, 0 when cleared, 1 for
 * the administration record, and -1 while record 1 is being handled or after a failure. Each data
 * read goes through leesPlaats, which plants a two-byte probe in the province field first, so a
 * read that leaves the probe, returns only zero bytes or ends in a truncated tail counts as
 * absent. Record 1 keeps a two-byte counter where a place keeps its province code. Nieuw writes
 * the blank new record, rereads record 1, resets its counter and writes it back. Place codes are
 * split into number and mark by OntleedPlaatscode before a name is looked up.
 */
#include "records/PlaatsMV77.h"

#include <algorithm>

#include "base/CodePage.h"
#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "platform/forms/MsgBox.h"
#include "records/LeesfoutMelding.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/RecordBestand.h"
#include "records/RecordBytes.h"
#include "records/VeldZetten.h"
#include "records/Vlag.h"

namespace {

// The province code, and in the administration record the counter.
constexpr size_t kProv = 0;
constexpr size_t kNaam = 2;
constexpr size_t kNaamBreedte = 25;

const char kLeesproef[] = "&%";

// Describes the place file to the shared write helper, which uses its number, buffer key and
// record name; the empty record is left null.
const records::RecordBestand& bestand() {
  static const records::RecordBestand plaatsbestand{
      PlaatsMV77::kBestand, PlaatsMV77::kLengte, kProv, &Hoofdmodule::BufPltsNr, nullptr,
      "Plaatsrecord",       "Plaatsbestand"};
  return plaatsbestand;
}

// True when both probe bytes are still in place, so the read put nothing into that field.
bool isProef(const char* veld) { return veld[0] == kLeesproef[0] && veld[1] == kLeesproef[1]; }

// A record inside the file that was never written holds only zero bytes.
bool isGat(const std::array<char, PlaatsMV77::kLengte>& buffer) {
  return std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == '\0'; });
}

}  // namespace

// Blank, as LeegPltsBuffer leaves it, but without touching BufPltsNr.
PlaatsMV77::PlaatsMV77() { buffer_.fill(' '); }

// Absence and a read error both give Onwaar; leesPlaats has already shown the error.
int16_t PlaatsMV77::Lees(int16_t PltsNr) { return Vlag(leesPlaats(PltsNr) == records::Gelezen::Ja); }

records::Gelezen PlaatsMV77::leesPlaats(int16_t PltsNr, files::Error* fout) {
  // Clearing first means a refused number also leaves a blank buffer and BufPltsNr 0.
  LeegPltsBuffer();
  // Numbers below 2 (record 1, zero, negatives) are absent without any file access.
  if (PltsNr < 2) return records::Gelezen::Afwezig;
  // The probe sits where the province code goes: if Get stores nothing there because the record
  // lies past the end, the probe survives.
  std::copy_n(kLeesproef, 2, buffer_.data() + kProv);
  files::Error gelezen = files::Get(kBestand, PltsNr, buffer_.data());
  if (gelezen.failed()) {
    // With fout given the error goes back to the caller silently; this is the
    // LeesNaamZonderMelding path.
    if (fout) {
      *fout = gelezen;
    } else {
      records::MeldLeesfout(records::MetFout("Fout bij het lezen van Plaatsrecord " + rt::CStr(PltsNr), gelezen),
                            "Plaatsrecord", PltsNr);
    }
    return records::Gelezen::Leesfout;
  }
  // In every absent or failed case BufPltsNr stays at the 0 set by LeegPltsBuffer.
  if (isProef(buffer_.data() + kProv) || isGat(buffer_) || records::DeelsInBestand(kBestand, kLengte, PltsNr)) {
    return records::Gelezen::Afwezig;
  }
  HM().BufPltsNr = PltsNr;
  return records::Gelezen::Ja;
}

// Zero when record 1 cannot be read; otherwise the raw counter, unchecked against the file.
int16_t PlaatsMV77::AantalInAdmin() { return LeesAdmin() ? teller() : 0; }

int16_t PlaatsMV77::teller() const {
  // Low byte first: bytes 16 and 2 give 16 + 2 * 256 = 528. A value above 32767 wraps to a
  // negative count.
  return static_cast<int16_t>(static_cast<uint8_t>(buffer_[kProv]) + 256 * static_cast<uint8_t>(buffer_[kProv + 1]));
}

int16_t PlaatsMV77::Schrijf(int16_t plaatsnr) {
  // Cleared first; SchrijfRecord then sets it to plaatsnr on success or -1 on failure.
  HM().BufPltsNr = 0;
  return records::SchrijfRecord(bestand(), buffer_.data(), plaatsnr);
}

int16_t PlaatsMV77::SchrijfAdmin() {
  Hoofdmodule& hm = HM();
  hm.BufPltsNr = 0;
  // Written directly rather than through SchrijfAdminRecord, so BufPltsNr can end as 1 on success
  // or -1 on failure.
  files::Error fout = files::Put(kBestand, 1, buffer_.data());
  if (fout.failed()) {
    forms::MsgBox(records::MetFout("Fout bij het schrijven van het administratierecord van het Plaatsbestand", fout),
                  forms::vbCritical);
    hm.BufPltsNr = -1;
    return Onwaar;
  }
  hm.BufPltsNr = 1;
  return Waar;
}

int16_t PlaatsMV77::LeesAdmin() {
  LeegPltsBuffer();
  // The counter lies where a place has its province code and takes every
  // value, the probe's bytes included (9510 places): the probe goes into the
  // name, which holds the marker "87" here.
  std::copy_n(kLeesproef, 2, buffer_.data() + kNaam);
  // Kept at -1 until the read succeeds, so a failure leaves the buffer marked unknown.
  HM().BufPltsNr = -1;
  files::Error fout = files::Get(kBestand, 1, buffer_.data());
  // A probe still in the name means record 1 is not in the file; it is reported like a read error,
  // with the record name passed only when Get itself failed.
  if (fout.failed() || isProef(buffer_.data() + kNaam)) {
    records::MeldLeesfout(
        records::MetFout("Fout bij het lezen van het administratierecord van het Plaatsbestand", fout),
        fout.failed() ? "Plaatsrecord" : std::string_view{}, 1);
    return Onwaar;
  }
  // An all-zero record 1 is rejected without a message; the zeros have also overwritten the probe.
  if (isGat(buffer_)) return Onwaar;
  HM().BufPltsNr = 1;
  return Waar;
}

int16_t PlaatsMV77::AantalRecords() {
  HM().BufPltsNr = -1;
  // The counter is read once: a count is only ever given from a counter that
  // was read, never from the 0 of a failed read.
  if (!LeesAdmin()) return 0;
  // Record 1 is the administration record, so counter 3 names record 4 as the last in use, the
  // value Nr searches up to.
  int laatste = teller() + 1;
  return records::GecontroleerdAantal(
      kBestand, laatste, 2, records::RecordsInBestand(kBestand, kLengte), [this](int16_t nr) { return leesPlaats(nr); },
      "plaatsrecords");
}

int16_t PlaatsMV77::MaxRecordNr(std::vector<int16_t>* onleesbaar) {
  HM().BufPltsNr = -1;
  // Only a failed Get of record 1 stops the scan; the record's contents are not looked at.
  files::Error fout = files::Get(kBestand, 1, buffer_.data());
  if (fout.failed()) {
    forms::MsgBox(records::MetFout("Fout bij het lezen van het adm. record v.h. Plaatsbestand", fout),
                  forms::vbCritical);
    return 0;
  }
  return records::LaatsteRecord(
      2, records::RecordsInBestand(kBestand, kLengte), [this](int16_t nr) { return leesPlaats(nr); }, onleesbaar);
}

void PlaatsMV77::LeegPltsBuffer() {
  buffer_.fill(' ');
  // Zero marks the buffer as holding no record.
  HM().BufPltsNr = 0;
}

// Empty for a code without a place and for any place that does not read.
std::string PlaatsMV77::Naam(int16_t PltsNr) { return DosNaarWindows(NaamDos(PltsNr)); }

std::string_view PlaatsMV77::NaamDos(int16_t PltsNr) {
  // Code 20015 gives place 15 marked uncertain; code 0 gives place 0 and no read.
  records::Plaatscode plaats = records::OntleedPlaatscode(PltsNr);
  if (plaats.nr == 0 || !Lees(plaats.nr)) return {};
  // The view points into buffer_ and changes with the next read.
  return records::TekstVeld(buffer_.data() + kNaam, kNaamBreedte);
}

records::Gelezen PlaatsMV77::LeesNaam(int16_t PltsNr, std::string& naam) {
  std::string prov;
  return NaamEnProv(PltsNr, naam, prov);
}

records::Gelezen PlaatsMV77::NaamVanCode(int16_t PltsCode, std::string& naam) {
  naam.clear();
  const records::Plaatscode plaats = records::OntleedPlaatscode(PltsCode);
  // naam was cleared above, so a code without a place leaves it empty.
  if (plaats.nr == 0) return records::Gelezen::Afwezig;
  return LeesNaam(plaats.nr, naam);
}

std::string PlaatsMV77::Naam2(int16_t PltsNr) {
  records::Plaatscode plaats = records::OntleedPlaatscode(PltsNr);
  if (plaats.nr == 0 || !Lees(plaats.nr)) return {};
  std::string naam = DosNaarWindows(records::TekstVeld(buffer_.data() + kNaam, kNaamBreedte));
  // Code 20012 gives the name followed by "(?)"; code 10012 gives "verm. " before it.
  if (plaats.kwalificatie == records::Kwalificatie::Onzeker) naam += "(?)";
  if (plaats.kwalificatie == records::Kwalificatie::Vermoedelijk) naam.insert(0, "verm. ");
  return naam;
}

int16_t PlaatsMV77::Nieuw(int16_t PltsNr) {
  Hoofdmodule& hm = HM();
  hm.BufPltsNr = 0;
  // Numbers 1, 0 and negatives are refused before anything is written.
  if (records::NieuwGeweigerd(PltsNr, "Plaatsrecord")) {
    hm.BufPltsNr = -1;
    return Onwaar;
  }
  if (PltsNr > kHoogstePlaatsNr) {
    // From 10000 on a place number would read back as a presumed or
    // uncertain place.
    forms::MsgBox("Plaatsrecord " + rt::CStr(PltsNr) +
                      " kan niet worden aangemaakt: het Plaatsbestand is vol (plaatsnummers lopen tot " +
                      rt::CStr(kHoogstePlaatsNr) + ")",
                  forms::vbExclamation);
    hm.BufPltsNr = -1;
    return Onwaar;
  }
  // The blank record is written first so that LaatsteNaNieuw sees the new number as in use.
  buffer_.fill(' ');
  if (!records::SchrijfRecord(bestand(), buffer_.data(), PltsNr)) return Onwaar;
  // Scans down from the file's end to just past PltsNr: with Nieuw(5) and record 8 present,
  // laatste is 8.
  const int16_t laatste =
      records::LaatsteNaNieuw(kBestand, kLengte, PltsNr, [this](int16_t nr) { return leesPlaats(nr); });
  // The buffer now holds record 1 again, overwriting the blank record already written.
  if (!LeesAdmin()) {
    hm.BufPltsNr = -1;
    return Onwaar;
  }
  // Data records start at 2, so last record 8 is stored as counter 7.
  ZetTeller(static_cast<int16_t>(laatste - 1));
  if (!SchrijfAdmin()) {
    hm.BufPltsNr = -1;
    return Onwaar;
  }
  // BufPltsNr names the new record while the buffer holds record 1; voegToe then overwrites both
  // fields, whose widths span the whole 27 bytes, before writing.
  hm.BufPltsNr = PltsNr;
  return Waar;
}

int16_t PlaatsMV77::NieuwAdm() {
  LeegPltsBuffer();
  // A fresh file's counter is 0, so AantalRecords gives 1 and Nr adds its first place as record 2.
  records::VulTekst(buffer_.data() + kNaam, kNaamBreedte, "87");
  buffer_[kProv] = buffer_[kProv + 1] = '\0';
  files::Error fout = files::Put(kBestand, 1, buffer_.data());
  if (fout.failed()) {
    forms::MsgBox(records::MetFout("Fout bij het schrijven van het Administratierecord van het Plaatsbestand", fout),
                  forms::vbCritical);
    HM().BufPltsNr = -1;
    return Onwaar;
  }
  return Waar;
}

void PlaatsMV77::ZetTeller(int16_t aantal) {
  // Through uint16_t a negative count keeps its bits: -1 is stored as 255, 255, which teller reads
  // back as -1.
  auto teller = static_cast<uint16_t>(aantal);
  buffer_[kProv] = static_cast<char>(teller % 256);
  buffer_[kProv + 1] = static_cast<char>(teller / 256);
}

std::string PlaatsMV77::Prov(int16_t PltsNr) {
  records::Plaatscode plaats = records::OntleedPlaatscode(PltsNr);
  // Without a nr == 0 test here, Lees still refuses any number below 2.
  if (!Lees(plaats.nr)) return {};
  return DosNaarWindows(records::TekstVeld(buffer_.data() + kProv, 2));
}

records::Gelezen PlaatsMV77::NaamEnProv(int16_t PltsNr, std::string& naam, std::string& prov) {
  naam.clear();
  prov.clear();
  // One read serves both fields; both stay empty unless the place was found.
  records::Gelezen gelezen = leesPlaats(PltsNr);
  if (gelezen == records::Gelezen::Ja) {
    naam = DosNaarWindows(records::TekstVeld(buffer_.data() + kNaam, kNaamBreedte));
    prov = DosNaarWindows(records::TekstVeld(buffer_.data() + kProv, 2));
  }
  return gelezen;
}

records::Gelezen PlaatsMV77::LeesNaamZonderMelding(int16_t PltsNr, std::string& naam, files::Error& fout) {
  naam.clear();
  // fout is written only when the read itself failed.
  records::Gelezen gelezen = leesPlaats(PltsNr, &fout);
  if (gelezen == records::Gelezen::Ja) naam = DosNaarWindows(records::TekstVeld(buffer_.data() + kNaam, kNaamBreedte));
  return gelezen;
}

// The province code is written as it is given, though it reads converted.
const PlaatsMV77::TekstSleutel* PlaatsMV77::tekstSleutel(const std::string& Veld) {
  static constexpr TekstSleutel kVelden[] = {{"Plaatsnaam", kNaam, kNaamBreedte, Tekenset::Dos},
                                             {"Provcode", kProv, 2, Tekenset::SchrijfLetterlijk}};
  for (const TekstSleutel& veld : kVelden) {
    if (veld.sleutel == Veld) return &veld;
  }
  return nullptr;
}

void PlaatsMV77::Zet(const std::string& Veld, const std::string& NieuweWaarde) {
  const TekstSleutel* veld = tekstSleutel(Veld);
  // An unknown key leaves the buffer unchanged after the message.
  if (!veld) return records::MeldOnbekendVeld(Veld);
  records::ZetTekstVeld(buffer_.data() + veld->positie, veld->breedte, NieuweWaarde, veld->tekenset);
}

std::vector<AnderTeken> PlaatsMV77::AndersOpgeslagen(const std::string& Veld, const std::string& NieuweWaarde) const {
  const TekstSleutel* veld = tekstSleutel(Veld);
  if (!veld) return {};
  return records::TekstVeldAnders(buffer_.data() + veld->positie, veld->breedte, NieuweWaarde, veld->tekenset);
}

int16_t PlaatsMV77::VoegToe(int16_t PltsNr, const std::string& PltsNaam, const std::string& provincie) {
  if (!Nieuw(PltsNr)) return -1;
  // Nieuw failing gives -1 and nothing is written to PltsNr beyond what Nieuw did.
  return voegToe(PltsNr, rt::Trim(PltsNaam), provincie);
}

int16_t PlaatsMV77::voegToe(int16_t nr, const std::string& naam, const std::string& provincie) {
  records::ZetTekstVeld(buffer_.data() + kNaam, kNaamBreedte, naam);
  records::VulTekst(buffer_.data() + kProv, 2, provincie);
  // The number on a successful write, -1 otherwise.
  return Schrijf(nr) ? nr : -1;
}

// Negative codes and codes up to 10000 pass through unchanged and certain; code 30005 loses 20000,
// then 10000, leaving place 5 marked presumed.
records::Plaatscode records::OntleedPlaatscode(int16_t code) {
  Plaatscode plaats{code, Kwalificatie::Zeker};
  if (plaats.nr > 20000) {
    plaats.nr = static_cast<int16_t>(plaats.nr - 20000);
    plaats.kwalificatie = Kwalificatie::Onzeker;
  }
  if (plaats.nr > 10000) {
    plaats.nr = static_cast<int16_t>(plaats.nr - 10000);
    plaats.kwalificatie = Kwalificatie::Vermoedelijk;
  }
  return plaats;
}
