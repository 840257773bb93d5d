/*
 * Test helpers that decode fixed-length binary records from a file into readable text. Each public
 * function loads the whole file, cuts out record `nr` (counted from 1) and decodes fields at fixed
 * byte offsets, using helpers for little-endian 16-bit numbers, space-padded text and split dates.
 * `Velden` collects the decoded fields as space-separated `name=value` pairs. Reading past the end
 * of the file yields the marker `<geen record>`.
 */
#include "exchange/GedcomLezer.h"

#include <fstream>
#include <iterator>

namespace gedcomtest {

namespace {

std::string lees(const std::string& bestand) {
  std::ifstream in(bestand, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Record numbers start at 1, so record 3 of length 64 starts at byte 128. A record that does not
// fit completely in the file returns an empty string, which callers treat as absent.
std::string record(const std::string& bestand, int nr, size_t lengte) {
  std::string bytes = lees(bestand);
  size_t begin = static_cast<size_t>(nr - 1) * lengte;
  return begin + lengte <= bytes.size() ? bytes.substr(begin, lengte) : std::string();
}

int getal(const std::string& r, size_t pos) {
  // Reads two bytes little-endian and sign-extends them through `int16_t`. For example, bytes 0x34
  // 0x12 give 4660, and 0xFF 0xFF give -1.
  return static_cast<int16_t>(static_cast<uint8_t>(r[pos]) | (static_cast<uint8_t>(r[pos + 1]) << 8));
}

std::string tekst(const std::string& r, size_t pos, size_t breedte) {
  // Only trailing spaces are stripped, so leading spaces in a field are kept.
  std::string t = r.substr(pos, breedte);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

std::string datum(const std::string& r, size_t dagMaand, size_t jaar) {
  // The day and month share one number as day*100+month, and the year is stored separately. For
  // example, dm=1503 and j=1890 give "15-03-1890". An all-zero date means unknown and becomes
  // empty.
  int dm = getal(r, dagMaand), j = getal(r, jaar);
  if (dm == 0 && j == 0) return {};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", dm / 100, dm % 100, j);
  return buf;
}

// Empty text and zero numbers are left out, so absent fields produce no `name=` pair at all.
class Velden {
 public:
  void tekst(const char* naam, const std::string& waarde) {
    if (!waarde.empty()) voeg(naam, waarde);
  }
  void getal(const char* naam, int waarde) {
    if (waarde != 0) voeg(naam, std::to_string(waarde));
  }
  std::string uit() const { return uit_; }

 private:
  void voeg(const char* naam, const std::string& waarde) {
    if (!uit_.empty()) uit_ += ' ';
    uit_ += std::string(naam) + "=" + waarde;
  }
  std::string uit_;
};

}  // namespace

std::string Persoon(const std::string& bestand, int nr) {
  std::string r = record(bestand, nr, 128);
  if (r.empty()) return "<geen record>";
  Velden v;
  v.tekst("achternaam", tekst(r, 0, 25));
  v.tekst("voornaam", tekst(r, 25, 30));
  v.tekst("geslacht", tekst(r, 83, 1));
  v.tekst("geb", datum(r, 57, 59));
  v.tekst("gebcorr", tekst(r, 61, 1));
  v.getal("gebplaats", getal(r, 55));
  v.tekst("doop", datum(r, 64, 66));
  v.getal("doopplaats", getal(r, 62));
  v.tekst("religie", tekst(r, 81, 2));
  v.tekst("ovl", datum(r, 70, 72));
  v.tekst("ovlcorr", tekst(r, 74, 1));
  v.getal("ovlplaats", getal(r, 68));
  v.tekst("begr", datum(r, 77, 79));
  v.getal("begrplaats", getal(r, 75));
  v.tekst("crem", tekst(r, 126, 1));
  v.getal("rel1", getal(r, 84));
  v.getal("rel2", getal(r, 86));
  v.getal("rel3", getal(r, 88));
  v.getal("ouders", getal(r, 90));
  v.tekst("beroep", tekst(r, 92, 30));
  v.getal("opm", getal(r, 122));
  v.getal("opmcode", getal(r, 124));
  return v.uit();
}

std::string Relatie(const std::string& bestand, int nr) {
  std::string r = record(bestand, nr, 64);
  if (r.empty()) return "<geen record>";
  Velden v;
  v.getal("man", getal(r, 0));
  v.getal("vrouw", getal(r, 2));
  v.tekst("otr", datum(r, 6, 8));
  v.getal("otrplaats", getal(r, 4));
  v.tekst("whuw", datum(r, 12, 14));
  v.getal("whuwplaats", getal(r, 10));
  v.tekst("huwcorr", tekst(r, 16, 1));
  v.tekst("khuw", datum(r, 19, 21));
  v.getal("khuwplaats", getal(r, 17));
  v.tekst("religie", tekst(r, 23, 2));
  // The fifteen child numbers sit in consecutive 2-byte slots from offset 25 to 53.
  for (int k = 1; k <= 15; ++k) v.getal(("kind" + std::to_string(k)).c_str(), getal(r, 25 + 2 * (k - 1)));
  v.tekst("huwsoort", tekst(r, 55, 2));
  v.getal("opm", getal(r, 57));
  v.getal("opmcode", getal(r, 59));
  v.tekst("sch", tekst(r, 61, 1));
  v.tekst("swps", tekst(r, 62, 1));
  return v.uit();
}

std::string Opmerking(const std::string& bestand, int nr) {
  std::string r = record(bestand, nr, 96);
  if (r.empty()) return "<geen record>";
  return "rubriek=" + std::to_string(getal(r, 0)) + " bij=" + std::to_string(getal(r, 2)) +
         " prog=" + std::to_string(getal(r, 4)) + " volg=" + std::to_string(getal(r, 6)) +
         " zelfde=" + std::to_string(getal(r, 8)) + " tekst=" + tekst(r, 10, 80);
}

std::string Plaats(const std::string& bestand, int nr) {
  std::string r = record(bestand, nr, 27);
  if (r.empty()) return "<geen record>";
  std::string prov = tekst(r, 0, 2);
  // The province code is appended after a slash only when it is non-blank.
  return tekst(r, 2, 25) + (prov.empty() ? "" : "/" + prov);
}

// Integer division drops any trailing partial record, so a 300-byte file with 128-byte records
// counts 2.
int Aantal(const std::string& bestand, int lengte) { return static_cast<int>(lees(bestand).size() / lengte); }

}  // namespace gedcomtest
