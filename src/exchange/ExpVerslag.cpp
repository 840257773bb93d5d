/*
 * Writes the export log through ExpBestand with control characters made visible. It also records
 * each unreadable record once, so the closing line can count the missing records.
 */
#include "exchange/ExpVerslag.h"

#include "base/Stuurtekens.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PlaatsMV77.h"
#include "records/RecordBestand.h"

bool ExpVerslag::Regel(std::string_view tekst) { return ExpBestand::Regel(StuurtekensZichtbaar(tekst)); }

void ExpVerslag::NietGelezen(const char* leesfout, int16_t nr) {
  // Keyed by prefix and number, so person 12 and place 12 count as two records, while meeting
  // person 12 again writes nothing.
  if (!nietGelezen_.emplace(leesfout, nr).second) return;
  Regel(leesfout + rt::CStr(nr) +
        ". Record niet ge\xEB"
        "xporteerd.");
}

void ExpVerslag::SchrijfAchteraf() {
  for (const std::string& regel : achteraf_) Regel(regel);
}

std::string ExpVerslag::Onvolledig() const {
  if (nietGelezen_.empty()) return {};
  // The count is the number of distinct pairs; a count of 1 takes the singular "record".
  return rt::CStr(static_cast<long>(nietGelezen_.size())) + (nietGelezen_.size() == 1 ? " record" : " records") +
         " niet ge\xEB"
         "xporteerd";
}

std::string ExpPlaatsNaam(int16_t code, ExpVerslag& log, std::string* provincie) {
  std::string naam;
  std::string prov;
  // The record's number: the code without the 10000 or 20000 of a presumed
  // or uncertain place.
  const records::Plaatscode plaats = records::OntleedPlaatscode(code);
  // A record number of 0 names no place and is not read; the fault is logged under the record
  // number, not the code.
  if (plaats.nr != 0 && PlaatsMV77().NaamEnProv(plaats.nr, naam, prov) == records::Gelezen::Leesfout) {
    log.NietGelezen(kLeesfoutPlaats, plaats.nr);
  }
  if (provincie != nullptr) *provincie = rt::Trim(prov);
  return naam;
}
