#pragma once
// The relation file (number 2, 64-byte records) through one record buffer:
// the partners, three dated events, the kind of union and up to 29
// children, with the setter Zet and the file operations. Getters never read
// the file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/RecordSoorten.h"
#include "base/Tekenset.h"

namespace records {
enum class Gelezen;
}

// A relation's children, elements 1 to 29 (element 0 unused).
using Kindtab = std::array<int16_t, 30>;

class RelatieMV77 {
 public:
  static constexpr int kBestand = 2;
  static constexpr size_t kLengte = RecordSoortVan(kBestand).lengte;

  RelatieMV77();

  // Writes the record named by the module variable RelNr.
  int16_t Schrijf();
  int16_t SchrijfAdmin();
  int16_t IsVolgRecord() const;
  int16_t OpmCode() const;
  int16_t OpmRecord() const;
  std::string kind(int16_t volgnr) const;
  // Child volgnr (1 to 15) as a number: the value of kind, without the text.
  int16_t KindNr(int16_t volgnr) const;
  std::string Religie() const;
  std::string HuwSoort() const;
  int16_t KHuwJaar() const;
  int16_t WetHuwJaar() const;
  std::string HuwCorr() const;
  int16_t WetHuwDagMaand() const;
  int16_t KHuwDagMaand() const;
  int16_t OtrJaar() const;
  int16_t OtrDagMaand() const;
  int16_t ManNr() const;
  int16_t VrouwNr() const;
  // Reads the relation and its continuation record into the buffer and sets
  // the module variable RelNr to the record read last.
  int16_t VulKindtab(int16_t RelatieNr, Kindtab& kindtab);
  void LeegRelBuffer();
  int16_t Lees(int16_t RelNr);
  // The same read, answering what it found: the record, nothing there, or a
  // read error (its message shown).
  records::Gelezen LeesMetUitkomst(int16_t RelNr);
  std::string OtrDatum10() const;
  std::string WetHuwDatum10() const;
  std::string KHuwDatum10() const;
  int32_t OtrDatum() const;
  int32_t WHuwDatum() const;
  int32_t KHuwDatum() const;
  int16_t OtrPlaatsNr() const;
  int16_t WetHuwPlaatsNr() const;
  int16_t KHuwPlaatsNr() const;
  int16_t KHuwSch() const;
  int16_t HuwSwPs() const;
  void Zet(const std::string& Veld, const std::string& NieuweWaarde);
  // The characters of the field that Zet with these arguments would store
  // otherwise than the buffer holds them (none when it leaves them as they
  // are, and for any field that is no text).
  std::vector<AnderTeken> AndersOpgeslagen(const std::string& Veld, const std::string& NieuweWaarde) const;
  int16_t Nieuw(int16_t rel_nr);
  int16_t NieuwAdm();
  int16_t AantalRecords();
  int16_t AantalInAdmin();
  // The last record counting up from 2 to the first that is not there; a
  // record that cannot be read does not end the count and is added to
  // onleesbaar.
  int16_t MaxRecordNr(std::vector<int16_t>* onleesbaar = nullptr);
  int16_t LeesAdmin();

 private:
  int16_t getal(size_t positie) const;
  std::string datum10(size_t dagMaand, size_t jaar) const;

  std::array<char, kLengte> buffer_;
};
