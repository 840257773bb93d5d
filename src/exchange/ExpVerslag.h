#pragma once
// The log of an export run, which also keeps what the run could not read.
// A record that cannot be read does not stop a run: its log line says so
// and the run goes on. The run then ends not with "Exporteren voltooid" but
// with a last log line and a message that say how many records are missing
// from what it wrote.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/ExpBestand.h"

// The log lines of records that could not be read, before their number.
inline constexpr const char* kLeesfoutPersoon = "Leesfout bij Persoonsrecord ";
inline constexpr const char* kLeesfoutRelatie = "Leesfout bij Relatierecord ";
inline constexpr const char* kLeesfoutOpmerking = "Leesfout bij Opmerkingenrecord ";
inline constexpr const char* kLeesfoutPlaats = "Leesfout bij Plaatsrecord ";

class ExpVerslag : public ExpBestand {
 public:
  // A line, its control characters shown by their names: a value quoted in
  // it may hold them.
  bool Regel(std::string_view tekst);
  // Record nr, which the run could not read, is missing from what it wrote:
  // the line leesfout, nr and ". Record niet geëxporteerd.", once per
  // record however often the run meets it.
  void NietGelezen(const char* leesfout, int16_t nr);
  // What the last line says of the records missing: "1 record niet
  // geëxporteerd", "3 records niet geëxporteerd"; empty when none is.
  std::string Onvolledig() const;
  // Whether the run meets this key for the first time: what is said of a
  // value that many records share is said once.
  bool Eerste(const std::string& sleutel) { return gezien_.insert(sleutel).second; }
  // What every record of a kind loses alike is said once, after the
  // records, by the line of the first: Achteraf keeps the first line of a
  // key, SchrijfAchteraf writes the lines kept.
  void Achteraf(const std::string& sleutel, const std::string& regel) {
    if (Eerste(sleutel)) achteraf_.push_back(regel);
  }
  void SchrijfAchteraf();

 private:
  std::set<std::pair<std::string, int16_t>> nietGelezen_;
  std::set<std::string> gezien_;
  std::vector<std::string> achteraf_;
};

// The name of a place code as the exports write it, and its province code
// when asked; a place that cannot be read is logged as missing and gives the
// empty name.
std::string ExpPlaatsNaam(int16_t code, ExpVerslag& log, std::string* provincie = nullptr);
