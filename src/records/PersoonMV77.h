#pragma once
// The person file (number 1, 128-byte records) through one record buffer:
// getters for every field and for derived values, the setter Zet, and the
// file operations. Getters never read the file; the operations that take a
// person number do.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/RecordSoorten.h"
#include "base/Tekenset.h"

namespace records {
enum class Gelezen;
}

// A person's relations, elements 1 to 5 (element 0 unused).
using Huwtab = std::array<int16_t, 6>;

class PersoonMV77 {
 public:
  static constexpr int kBestand = 1;
  static constexpr size_t kLengte = RecordSoortVan(kBestand).lengte;

  PersoonMV77();

  int16_t AantalHuw(int16_t PersNr);
  int32_t GebDatum() const;
  int32_t DoopDatum() const;
  int32_t OvlDatum() const;
  int32_t BegrDatum() const;
  int16_t GebDagMaand() const;
  int16_t OvDagMaand() const;
  int16_t BegrDagMaand() const;
  int16_t DoopDagMaand() const;
  int16_t GebJaar() const;
  int16_t OvJaar() const;
  int16_t DoopJaar() const;
  int16_t BegrJaar() const;
  int16_t BegrCrem() const;
  int16_t GebPlaatsNr() const;
  int16_t DoopPlaatsNr() const;
  int16_t OvlPlaatsNr() const;
  int16_t BegrPlaatsNr() const;
  int16_t RelNrOuders() const;
  int16_t OpmRecord() const;
  int16_t OpmCode() const;
  std::string VoorNaamTrue() const;
  // Reads the person and its continuation record into the buffer and sets
  // the module variable PersNr to the record read last.
  int16_t VulHuwtab(int16_t PersNr, Huwtab& huwtab);
  // The same from the record in the buffer, read for PersNr: only a
  // continuation record is read.
  int16_t VulHuwtabGelezen(int16_t PersNr, Huwtab& huwtab);
  void HeleNaam(int16_t PersNr, std::string& pers_voornaam, std::string& pers_achternaam,
                const std::string& default_naam);
  std::string NaamVoluit() const;
  int16_t IsMan(int16_t PersNr);
  void Periode(int16_t PersNr, std::string& periode);
  std::string AchterNaamTrue() const;
  std::string AchterNaamVVC() const;
  std::string beroep() const;
  // The names and occupation as the record holds them (code page 437,
  // trimmed), for writers that translate them straight into their text.
  std::string_view VoorNaamDos() const;
  std::string_view AchterNaamDos() const;
  std::string_view beroepDos() const;
  void Zet(const std::string& Veld, const std::string& NieuweWaarde);
  // The characters of the field that Zet with these arguments would store
  // otherwise than the buffer holds them (none when it leaves them as they
  // are, and for any field that is no text).
  std::vector<AnderTeken> AndersOpgeslagen(const std::string& Veld, const std::string& NieuweWaarde) const;
  std::string Religie() const;
  std::string relatie1() const;
  std::string relatie2() const;
  std::string relatie3() const;
  // Relation volgnr (1 to 3) as a number: the same values as relatie1 to
  // relatie3, without the text.
  int16_t RelatieNr(int16_t volgnr) const;
  std::string Geslacht() const;
  // The sex field as the record holds it, without blanks: empty for a blank
  // field, which Geslacht gives as "O" as it gives a stored "O".
  std::string_view GeslachtOpgeslagen() const;
  std::string GebCorr() const;
  std::string OvlCorr() const;
  std::string GebDatum10() const;
  std::string OvlDatum10() const;
  std::string DoopDatum10() const;
  std::string BegrDatum10() const;
  int16_t Lees(int16_t PersNr);
  // The same read, answering what it found: the record, nothing there, or a
  // read error (its message shown).
  records::Gelezen LeesMetUitkomst(int16_t PersNr);
  int16_t LeesAdmin();
  // Writes the record named by the module variable PersNr.
  int16_t Schrijf();
  int16_t SchrijfAdmin();
  int16_t Nieuw(int16_t PersNr);
  int16_t NieuwAdm();
  void LeegPersBuffer();
  int16_t AantalRecords();
  int16_t AantalInAdmin();
  // The last record counting up from 2 to the first that is not there; a
  // record that cannot be read does not end the count and is added to
  // onleesbaar.
  int16_t MaxRecordNr(std::vector<int16_t>* onleesbaar = nullptr);
  int16_t IsVolgRecord() const;

 private:
  int16_t getal(size_t positie) const;
  // The field without its surrounding spaces.
  std::string_view tekst(size_t positie, size_t breedte) const;

  std::array<char, kLengte> buffer_;
};
