/*
 * Implements the non-template helpers the record classes share: a probed read into the caller's
 * buffer, writes of data and administration records with a critical message on failure, the
 * refusal of new records below 2, and record counts and truncation derived from the open file's
 * length. Reads and writes keep the buffer key that a RecordBestand names in the main module in
 * step: nr on success, -1 on failure or absence. Counter messages are shown at most once per file
 * through the main module's TellerGemeld flags.
 */
#include "records/RecordBestand.h"

#include <cstring>

#include "platform/files/NumberedFiles.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "records/LeesfoutMelding.h"
#include "records/Vlag.h"

namespace records {

std::string MetFout(std::string tekst, const files::Error& fout) { return tekst + "\r" + fout.description; }

std::string MetOorzaak(const std::string& tekst, const files::Error& fout) {
  return tekst + " (" + fout.description + ")";
}

int16_t LeesRecord(const RecordBestand& bestand, char* buffer, int16_t nr) {
  return Vlag(LeesRecordMetUitkomst(bestand, buffer, nr) == Gelezen::Ja);
}

Gelezen LeesRecordMetUitkomst(const RecordBestand& bestand, char* buffer, int16_t nr) {
  Hoofdmodule& hm = HM();
  // BufPltsNr is cleared here whatever the file, besides the file's own key below.
  hm.BufPltsNr = 0;
  // leeg must hold at least lengte bytes.
  std::memcpy(buffer, bestand.leeg, bestand.lengte);
  int16_t& sleutel = hm.*bestand.sleutel;
  sleutel = 0;
  // The probe letter is never stored in its field: when it is still there,
  // nothing was read because the record lies beyond the end of the file.
  buffer[bestand.proef] = 'X';
  files::Error fout = files::Get(bestand.nummer, nr, buffer);
  if (fout.failed()) {
    MeldLeesfout(MetFout("Fout bij het lezen van " + std::string(bestand.record) + " " + rt::CStr(nr), fout),
                 bestand.record, nr);
    sleutel = -1;
    return Gelezen::Leesfout;
  }
  // A NUL byte: inside the file but never written (a gap the file system
  // filled when a later record was written).
  if (buffer[bestand.proef] == 'X' || buffer[bestand.proef] == '\0' ||
      DeelsInBestand(bestand.nummer, bestand.lengte, nr)) {
    sleutel = -1;
    return Gelezen::Afwezig;
  }
  sleutel = nr;
  return Gelezen::Ja;
}

int16_t SchrijfRecord(const RecordBestand& bestand, const char* buffer, int16_t nr) {
  int16_t& sleutel = HM().*bestand.sleutel;
  // The key becomes nr or -1; it is not cleared before the write.
  files::Error fout = files::Put(bestand.nummer, nr, buffer);
  if (fout.failed()) {
    forms::MsgBox(MetFout("Fout bij het schrijven van " + std::string(bestand.record) + " " + rt::CStr(nr), fout),
                  forms::vbCritical);
    sleutel = -1;
    return Onwaar;
  }
  sleutel = nr;
  return Waar;
}

int16_t SchrijfAdminRecord(const RecordBestand& bestand, const char* buffer) {
  // The buffer key is left as it stands.
  files::Error fout = files::Put(bestand.nummer, 1, buffer);
  if (fout.failed()) {
    forms::MsgBox(
        MetFout("Fout bij het schrijven van het Administratierecord van het " + std::string(bestand.bestand), fout),
        forms::vbCritical);
    return Onwaar;
  }
  return Waar;
}

bool NieuwGeweigerd(int16_t nr, std::string_view record) {
  // Zero, one and negative numbers are refused.
  if (nr >= 2) return false;
  forms::MsgBox(
      std::string(record) + " " + rt::CStr(nr) + " kan niet worden aangemaakt: gegevensrecords beginnen bij record 2",
      forms::vbExclamation);
  return true;
}

void MeldAdminNietGeschreven() { forms::MsgBox("Fout bij het schrijven van het Administratierecord", forms::vbOKOnly); }

int RecordsInBestand(int nummer, size_t lengte) {
  long bytes = files::Lof(nummer);
  // Rounds up: 60 bytes of 27-byte records gives (60 + 26) / 27 = 3.
  return static_cast<int>((bytes + static_cast<long>(lengte) - 1) / static_cast<long>(lengte));
}

bool DeelsInBestand(int nummer, size_t lengte, int16_t nr) {
  const long einde = static_cast<long>(nr) * static_cast<long>(lengte);
  const long bytes = files::Lof(nummer);
  // Record 3 of 27 bytes ends at 81: a 60-byte file ends inside it (60 < 81, 60 > 54); a 54-byte
  // file does not, the record lying wholly past the end.
  return bytes < einde && bytes > einde - static_cast<long>(lengte);
}

void MeldOnjuistAantal(int nummer, std::string_view soort, int gevonden, int verwacht) {
  // One flag per file number, set before the message so it is shown once.
  bool& gemeld = HM().TellerGemeld.at(static_cast<size_t>(nummer));
  if (gemeld) return;
  gemeld = true;
  forms::MsgBox("Aantal " + std::string(soort) + " in administratierecord is onjuist\rGevonden:" + rt::Str(gevonden) +
                    "\rVolgens administratierecord:" + rt::Str(verwacht),
                forms::vbExclamation);
}

}  // namespace records
