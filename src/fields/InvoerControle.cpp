/*
 * Checks a typed record number in a fixed order: the file kind, that file's last record number,
 * digits only, the range from 2 to that last number, and, for persons and relations, a read of the
 * record whose continuation status is compared with Vervolg. Each refusal shows its own message,
 * except an empty text and an unknown file kind, which are refused without one.
 */
#include "fields/InvoerControle.h"

#include "base/Hoofdmodule.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"

namespace {

void Meld(const std::string& tekst) { forms::MsgBox(tekst, forms::vbExclamation); }

// Any Soort other than 1, 2 or 3 counts the place file; ControleerRecordNr has already refused
// kinds outside 1 to 4.
int16_t HoogsteRecordNr(int16_t Soort) {
  switch (Soort) {
    case kPersoonsbestand: return PersoonMV77().AantalRecords();
    case kRelatiebestand: return RelatieMV77().AantalRecords();
    case kOpmerkingenbestand: {
      // The remark count works through OpmNr; a check answers only its result.
      int16_t opmNr = HM().OpmNr;
      int16_t aantal = OpmMV77().AantalRecords();
      HM().OpmNr = opmNr;
      return aantal;
    }
    default: return PlaatsMV77().AantalRecords();
  }
}

// Reads person or relation record nr; answers whether it could be read and
// whether it is a continuation record.
template <class Record>
bool LeesRecord(int16_t nr, bool& isVervolg) {
  Record record;
  if (!record.Lees(nr)) return false;
  // Only a status equal to Waar (-1) counts as a continuation record.
  isVervolg = record.IsVolgRecord() == Waar;
  return true;
}

bool SoortKlopt(int16_t nr, int16_t Soort, int16_t Vervolg) {
  bool isVervolg = false;
  bool gelezen =
      Soort == kPersoonsbestand ? LeesRecord<PersoonMV77>(nr, isVervolg) : LeesRecord<RelatieMV77>(nr, isVervolg);
  if (!gelezen) {
    Meld("Recordnummer bestaat niet");
    return false;
  }
  // kElkRecord passes both of these checks.
  if (isVervolg && Vervolg == kNormaalRecord) {
    Meld("Record is een vervolgrecord");
    return false;
  }
  if (!isVervolg && Vervolg == kVervolgRecord) {
    Meld("Record is geen vervolgrecord");
    return false;
  }
  return true;
}

}  // namespace

int16_t ControleerRecordNr(std::string Tekst, int16_t Soort, int16_t Vervolg) {
  if (Soort < kPersoonsbestand || Soort > kPlaatsbestand) return Onwaar;
  int16_t hoogste = HoogsteRecordNr(Soort);
  // Only the first five characters are checked, so "123456" is checked as "12345".
  std::string nummer = rt::Trim(rt::Left(Tekst, 5));
  if (nummer.empty()) return Onwaar;

  bool geldig = true;
  for (char c : nummer) {
    // The loop does not stop at a bad character, so the message appears once for each non-digit.
    if (c < '0' || c > '9') {
      Meld("Recordnummer is niet numeriek");
      geldig = false;
    }
  }
  // The range is tested before the digit result, so "40000" is answered "bestaat niet" and is
  // never cast to int16_t.
  double waarde = rt::Val(nummer);
  if (waarde > 32767 || waarde < 0) {
    Meld("Recordnummer bestaat niet");
    return Onwaar;
  }
  if (!geldig) return Onwaar;

  auto nr = static_cast<int16_t>(waarde);
  // Record 1 is refused as well as anything above the file's last record.
  if (nr < 2 || nr > hoogste) {
    Meld("Recordnummer bestaat niet");
    return Onwaar;
  }
  // Remark and place records are not read: a number in range will do.
  bool gelezen = Soort == kPersoonsbestand || Soort == kRelatiebestand;
  if (gelezen && !SoortKlopt(nr, Soort, Vervolg)) return Onwaar;
  return Waar;
}
