#pragma once
// The contact service's code tables as it ships them (dBase III files), for
// the tests of the series export.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A dBase III table as the service ships it: header with the count and the
// header and record lengths, a field area, then records of a deletion flag
// and the data filled with spaces.
inline std::string DbfTabel(size_t kopLengte, size_t recordLengte, const std::vector<std::string>& records,
                            uint32_t aantal = UINT32_MAX) {
  if (aantal == UINT32_MAX) aantal = static_cast<uint32_t>(records.size());
  std::string bytes(kopLengte, '\0');
  bytes[0] = 3;
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>((aantal >> (8 * i)) & 0xFF);
  bytes[8] = static_cast<char>(kopLengte & 0xFF);
  bytes[9] = static_cast<char>(kopLengte >> 8);
  bytes[10] = static_cast<char>(recordLengte & 0xFF);
  bytes[11] = static_cast<char>(recordLengte >> 8);
  bytes[kopLengte - 1] = '\r';
  for (const std::string& record : records) {
    std::string r = record[0] == '*' ? record : " " + record;
    r.resize(recordLengte, ' ');
    bytes += r;
  }
  return bytes;
}

// A place entry: name, province and country padded to 25, 3 and 3.
inline std::string TRXPlaats(std::string naam, std::string prov, std::string land) {
  naam.resize(25, ' ');
  prov.resize(3, ' ');
  land.resize(3, ' ');
  return naam + prov + land;
}

// A province or country entry: code padded to 3, name to 20.
inline std::string TRXCodeNaam(std::string code, std::string naam) {
  code.resize(3, ' ');
  naam.resize(20, ' ');
  return code + naam;
}

// The three tables under the service's names, with their header and record
// lengths.
inline std::string TRXPlaatsenBestand(const std::vector<std::string>& entries) { return DbfTabel(130, 32, entries); }
inline std::string TRXProvinciesBestand(const std::vector<std::string>& entries) { return DbfTabel(98, 24, entries); }
inline std::string TRXLandenBestand(const std::vector<std::string>& entries) { return DbfTabel(98, 24, entries); }

}  // namespace testsupport
