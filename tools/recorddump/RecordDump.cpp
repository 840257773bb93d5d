// Prints a record file (.PRS, .RLT, .OPM, .PLT) in the notation of the tests'
// golden record files, one field a line with its offset and name, so that a
// fixture for a check or repair can be written from a real file and a
// damaged file can be read field by field:
//   recorddump DATA/TEST/TEST.PRS [first [last]]
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// One field of a fixed-length record: its byte offset and width; width 0 means a two-byte signed
// number read by getal.
struct Veld {
  const char* naam;
  size_t positie;
  size_t breedte;  // 0: a 16-bit number
};

// A record file kind: the path suffix main recognises it by, the record length in bytes, and its
// fields in offset order.
struct Soort {
  const char* extensie;
  size_t lengte;
  std::vector<Veld> velden;
};

// Thirteen fixed fields up to offset 24, fifteen two-byte Kind fields, then six more ending at
// offset 63, filling the 64-byte record.
std::vector<Veld> relatieVelden() {
  std::vector<Veld> velden = {{"ManNr", 0, 0},           {"VrouwNr", 2, 0},       {"OtrPlaatsNr", 4, 0},
                              {"OtrDagMaand", 6, 0},     {"OtrJaar", 8, 0},       {"WetHuwPlaatsNr", 10, 0},
                              {"WetHuwDagMaand", 12, 0}, {"WetHuwJaar", 14, 0},   {"HuwCorr", 16, 1},
                              {"KHuwPlaatsNr", 17, 0},   {"KHuwDagMaand", 19, 0}, {"KHuwJaar", 21, 0},
                              {"Religie", 23, 2}};
  static const char* kKinderen[] = {"Kind1", "Kind2",  "Kind3",  "Kind4",  "Kind5",  "Kind6",  "Kind7", "Kind8",
                                    "Kind9", "Kind10", "Kind11", "Kind12", "Kind13", "Kind14", "Kind15"};
  // Kind1 at offset 25, Kind15 at 25 + 2 × 14 = 53.
  for (size_t k = 0; k < 15; ++k) velden.push_back({kKinderen[k], 25 + 2 * k, 0});
  velden.insert(velden.end(), {{"HuwSoort", 55, 2},
                               {"OpmRecord", 57, 0},
                               {"OpmCode", 59, 0},
                               {"KHuwSch", 61, 1},
                               {"HuwSwPs", 62, 1},
                               {"Reserve", 63, 1}});
  return velden;
}

const std::vector<Soort>& soorten() {
  static const std::vector<Soort> alle = {
      {".PRS", 128, {{"AchterNaam", 0, 25}, {"VoorNaam", 25, 30},    {"GebPlaatsNr", 55, 0},  {"GebDagMaand", 57, 0},
                     {"GebJaar", 59, 0},    {"GebCorr", 61, 1},      {"DoopPlaatsNr", 62, 0}, {"DoopDagMaand", 64, 0},
                     {"DoopJaar", 66, 0},   {"OvlPlaatsNr", 68, 0},  {"OvDagMaand", 70, 0},   {"OvJaar", 72, 0},
                     {"OvlCorr", 74, 1},    {"BegrPlaatsNr", 75, 0}, {"BegrDagMaand", 77, 0}, {"BegrJaar", 79, 0},
                     {"Religie", 81, 2},    {"Geslacht", 83, 1},     {"relatie1", 84, 0},     {"relatie2", 86, 0},
                     {"relatie3", 88, 0},   {"RelNrOuders", 90, 0},  {"beroep", 92, 30},      {"OpmRecord", 122, 0},
                     {"OpmCode", 124, 0},   {"BegrCrem", 126, 1},    {"Reserve", 127, 1}}},
      {".RLT", 64, relatieVelden()},
      {".OPM",
       96,
       {{"Rubriek", 0, 0},
        {"BijRecord", 2, 0},
        {"BijProg", 4, 0},
        {"VolgRegel", 6, 0},
        {"BijZelfde", 8, 0},
        {"Tekstregel", 10, 80},
        {"OpmReserve", 90, 6}}},
      {".PLT", 27, {{"Prov", 0, 2}, {"Naam", 2, 25}}},
  };
  return alle;
}

// Only a-z are changed, so the suffix match ignores case for ASCII letters alone.
std::string upper(std::string tekst) {
  for (char& c : tekst) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return tekst;
}

// A text field as "text"/width, with \xNN for bytes that are no plain ASCII.
std::string tekst(const std::string& bytes) {
  // Trailing spaces are left out, but the width after the slash is the whole field: "Jan" padded
  // to 30 prints as "Jan"/30.
  size_t eind = bytes.size();
  while (eind > 0 && bytes[eind - 1] == ' ') --eind;
  std::string uit = "\"";
  char hex[5];
  for (size_t i = 0; i < eind; ++i) {
    auto c = static_cast<unsigned char>(bytes[i]);
    // Quote and backslash get a backslash so the quoted text reads back unambiguously.
    if (c == '"' || c == '\\') {
      uit += '\\';
      uit += static_cast<char>(c);
    } else if (c < 32 || c > 126) {
      // Five bytes hold "\xNN" and its terminating NUL.
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      uit += hex;
    } else {
      uit += static_cast<char>(c);
    }
  }
  return uit + "\"/" + std::to_string(bytes.size());
}

int16_t getal(const std::string& record, size_t positie) {
  // Low byte first: bytes 0x34 0x12 give 0x1234 = 4660, and 0xFF 0xFF gives -1.
  return static_cast<int16_t>(static_cast<uint8_t>(record[positie]) | static_cast<uint8_t>(record[positie + 1]) << 8);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: recorddump FILE.PRS|.RLT|.OPM|.PLT [first [last]]\n";
    return 2;
  }
  std::string pad = argv[1];
  const Soort* soort = nullptr;
  for (const Soort& s : soorten()) {
    std::string ext = s.extensie;
    // A later matching suffix would replace an earlier one, but none of the four suffixes ends
    // another.
    if (pad.size() >= ext.size() && upper(pad.substr(pad.size() - ext.size())) == ext) soort = &s;
  }
  if (!soort) {
    std::cerr << "recorddump: " << pad << " is no record file (.PRS, .RLT, .OPM or .PLT)\n";
    return 2;
  }
  std::ifstream in(pad, std::ios::binary);
  if (!in) {
    std::cerr << "recorddump: cannot read " << pad << "\n";
    return 1;
  }
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Rounds up so a short tail counts as a record: 300 bytes of 128-byte .PRS records make 3, the
  // third 44 bytes long.
  long aantal = static_cast<long>((bytes.size() + soort->lengte - 1) / soort->lengte);
  long eerste = argc > 2 ? std::stol(argv[2]) : 1;
  long laatste = argc > 3 ? std::stol(argv[3]) : aantal;
  std::cout << "# " << pad << ": " << bytes.size() << " bytes, " << aantal << " records of " << soort->lengte << "\n";
  // The range is clamped to 1..aantal; a first number past the last or past the end prints only
  // the header line.
  for (long nr = std::max(1L, eerste); nr <= std::min(laatste, aantal); ++nr) {
    std::string record = bytes.substr(static_cast<size_t>(nr - 1) * soort->lengte, soort->lengte);
    std::cout << "\n# record " << nr << (nr == 1 ? ": the administration record" : "") << "\n";
    // Only the last record can be shorter than the record length, when the file size is no
    // multiple of it.
    if (record.size() < soort->lengte) {
      // A short last record: its bytes as they are.
      for (unsigned char c : record) std::printf("%02X ", c);
      std::cout << "  # " << record.size() << " bytes only\n";
      continue;
    }
    for (const Veld& veld : soort->velden) {
      std::string waarde = veld.breedte == 0 ? "i16:" + std::to_string(getal(record, veld.positie))
                                             : tekst(record.substr(veld.positie, veld.breedte));
      std::string positie = std::to_string(veld.positie);
      // Pads the value to column 34 (at least one space) and right-aligns the offset in three
      // places: "i16:5", 29 spaces, then "#  55 GebPlaatsNr".
      std::cout << waarde << std::string(waarde.size() < 34 ? 34 - waarde.size() : 1, ' ') << "# "
                << std::string(3 - std::min<size_t>(3, positie.size()), ' ') << positie << " " << veld.naam << "\n";
    }
  }
  std::cout.flush();
  // Exit code 1 when writing to standard output failed.
  return std::cout.good() ? 0 : 1;
}
