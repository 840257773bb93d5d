#pragma once
// The contact service's code tables of places, provinces and countries, read
// from its dBase files into memory at the start of every series export.
// Entries are 1-based (element 0 is unused) and hold the record's data bytes
// after the deletion flag, converted from code page 437, filling spaces kept:
//   place:             name 1-25, province code 26-28, country code 29-31
//   province, country: code 1-3, name 4-23
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TRXTabellen {
  std::vector<std::string> Plaatsen{std::string()};
  std::vector<std::string> Provincies{std::string()};
  std::vector<std::string> Landen{std::string()};
  // The hand-over between the place matching and the correction dialog:
  // the own place number going in, the chosen place index (or -1) coming out.
  int16_t GekozenTRXPlaats = 0;

  int32_t AantalTRXPlaatsen() const { return static_cast<int32_t>(Plaatsen.size()) - 1; }
  int32_t AantalTRXProvincies() const { return static_cast<int32_t>(Provincies.size()) - 1; }
  int32_t AantalTRXLanden() const { return static_cast<int32_t>(Landen.size()) - 1; }
  void Leeg();
};

// The tables of the running export.
TRXTabellen& TRX();

enum class TRXTabel { Plaatsen, Provincies, Landen };

// Reads one table from the directory of the setting TRX/Data into TRX(). A
// file that cannot be opened or read, that is not a table of the expected
// shape, or that holds no entries, is reported in a critical message and
// leaves the table empty; the answer is its number of entries (0 then).
// The callback is given each entry's number as it is read.
int32_t LeesTRXTabel(TRXTabel tabel, const std::function<void(int32_t)>& gelezen = {});

// The trimmed pieces of an entry.
std::string TRXPlaatsNaam(const std::string& entry);  // characters 1-25
std::string TRXPlaatsProv(const std::string& entry);  // characters 26-28
std::string TRXPlaatsLand(const std::string& entry);  // characters 29-31
std::string TRXCode(const std::string& entry);        // characters 1-3
std::string TRXNaam(const std::string& entry);        // from character 4
