/*
 * Each lookup answers with the first match in a fixed search order, or an empty string when
 * nothing matches. Province names come from the built-in table keyed on province and country code,
 * with the service's province table in TRX() as fallback. Country names and codes come from the
 * service's country table, and "NL" and "Nederland" are answered even when that table lacks them.
 * Service tables are searched from entry 1, since entry 0 is unused.
 */
#include "contact_export/TRXNamen.h"

#include <string_view>

#include "contact_export/TRXTabellen.h"
#include "platform/runtime/Text.h"

namespace {

// One row of the built-in table: province code, country code, name.
struct ProvincieRij {
  const char* prov;
  const char* land;
  const char* naam;
};

// Provinces, counties and regions that the service's own province table
// names differently or not at all, tried in this order. A country of "???"
// is part of the key, not a wildcard.
constexpr ProvincieRij kProvincies[] = {
    {"AR", "CH", "Appenzell-Ausser Ro"},
    {"AR", "USA", "Arkansas"},
    {"AR", "S", "\xC4lvsborg"},
    {"AR", "???", "Arag\xF3n"},
    {"BE", "GB", "Bedfordshire"},
    {"BE", "CH", "Bern"},
    {"BE", "???", "Berlin"},
    {"BS", "CH", "Basel - Stadt"},
    {"BS", "???", "Basel"},
    {"CA", "GB", "Cambridgehire"},
    {"CA", "USA", "California"},
    {"CA", "NZ", "Canterbury"},
    {"CA", "TR", "Anatoli\xEB Central-"},
    {"CH", "GB", "Cheshire"},
    {"CH", "???", "Champagne"},
    {"CO", "USA", "Colorado"},
    {"CO", "???", "Cornwall"},
    {"DE", "GB", "Devon"},
    {"DE", "USA", "Delaware"},
    {"FI", "I", "Firenze"},
    {"FI", "???", "Finist\xE8re"},
    {"FL", "NL", "Flevoland"},
    {"FL", "USA", "Florida"},
    {"FR", "NL", "Friesland"},
    {"FR", "???", "Fribourg"},
    {"GE", "CH", "Gen\xE8ve "},
    {"GE", "I", "Genova"},
    {"GL", "GB", "Gloucestershire"},
    {"GL", "???", "Glarus"},
    {"GR", "NL", "Groningen"},
    {"GR", "CH", "Graub\xFCnden"},
    {"GR", "E", "Granada"},
    {"IW", "GB", "Island of Wight"},
    {"KAL", "???", "Kalmar"},
    {"KB", "RI", "Kalimantan Barat"},
    {"KS", "USA", "Kansas"},
    {"KS", "RI", "Kalimantan Selatan"},
    {"LA", "GB", "Lancashire"},
    {"LA", "USA", "Louisiana"},
    {"LA", "???", "Lampung"},
    {"LI", "NL", "Limburg"},
    {"MAR", "SME", "Marowijne "},
    {"MAR", "???", "Marche"},
    {"ME", "USA", "Maine"},
    {"ME", "???", "Meath"},
    {"MI", "USA", "Michigan"},
    {"MI", "I", "Milano"},
    {"MO", "USA", "Missouri"},
    {"MO", "???", "Moselle"},
    {"MS", "USA", "Mississippi"},
    {"MS", "SK", "Moravskoslezsk\xFD"},
    {"NB", "NL", "Noord-Brabant"},
    {"NB", "CDN", "New Brunswick"},
    {"NB", "???", "Nord-Brabant"},
    {"NE", "CH", "Neuch\xE2tel"},
    {"NE", "USA", "Nebraska"},
    {"NE", "???", "Ni\xE8vre"},
    {"NH", "NL", "Noord - Holland"},
    {"NH", "GB", "Northamptonshire"},
    {"NH", "USA", "New Hampshire"},
    {"NM", "USA", "New Mexico"},
    {"NM", "???", "Nordmark"},
    {"NO", "GB", "Norfolk"},
    {"NO", "A", "Nieder\xF6sterreich"},
    {"NO", "???", "Nord"},
    {"NT", "GB", "Nottinghamshire"},
    {"NT", "CDN", "Northwest Territories"},
    {"NY", "USA", "New York"},
    {"NY", "GB", "North Yorkshire"},
    {"OV", "NL", "Overijssel"},
    {"OV", "SA", "Oranje Vrijstaat"},
    {"SA", "CDN", "Saskatchewan"},
    {"SA", "AUS", "South Australia"},
    {"SA", "NZ", "Southland"},
    {"SA", "???", "Salop"},
    {"SAR", "RI", "Sumatera Utara"},
    {"SAR", "I", "Sardegna"},
    {"SH", "A", "Schaffhausen"},
    {"SH", "GB", "Shropshire"},
    {"SH", "???", "Schleswig-Holstein"},
    {"SO", "GB", "Somerset"},
    {"SO", "???", "Solothurn"},
    {"SS", "RI", "Sumatera Selatan"},
    {"SS", "???", "Sussex"},
    {"ST", "RI", "Sulawesi Tengah"},
    {"ST", "S", "Stockholm"},
    {"ST", "???", "Strathclide"},
    {"SU", "GB", "Suffolk"},
    {"SU", "RI", "Sulawesi Utara"},
    {"TO", "E", "Toledo"},
    {"TO", "J", "Tokyo"},
    {"UT", "NL", "Utrecht"},
    {"UT", "USA", "Utah"},
    {"WA", "USA", "Washington"},
    {"WA", "AUS", "Western Australia"},
    {"WA", "GB", "Warwickshire"},
    {"WE", "A", "Wien"},
    {"WE", "NZ", "Wellington"},
    {"WE", "???", "Westfalen"},
    {"WS", "GB", "West Sussex"},
    {"WS", "SK", "Z\xE1padoslovensk\xFD"},
    {"WY", "USA", "Wyoming"},
    {"WY", "GB", "West Yorkshire"},
    {"ZH", "NL", "Zuid-Holland"},
    {"ZH", "CH", "Z\xFCrich"},
};

// Cuts or pads a code to exactly three characters, so two joined codes keep a fixed boundary: "AR"
// with "USA" gives "AR USA".
std::string opDrie(const std::string& code) {
  std::string drie = code.substr(0, 3);
  drie.resize(3, ' ');
  return drie;
}

}  // namespace

std::string ProvincieNaam(const std::string& prov, const std::string& land) {
  // Both codes are compared exactly as given, upper and lower case apart, unlike the service-table
  // search below.
  std::string sleutel = opDrie(prov) + opDrie(land);
  for (const ProvincieRij& rij : kProvincies) {
    // Rows are tried in order, so the first row with the key wins.
    if (opDrie(rij.prov) + opDrie(rij.land) == sleutel) return rij.naam;
  }
  std::string gezocht = rt::UCase(prov);
  const auto& provincies = TRX().Provincies;
  // Here the country plays no part: the first service province whose code matches, case ignored,
  // gives the name.
  for (size_t i = 1; i < provincies.size(); ++i) {
    if (rt::UCase(TRXCode(provincies[i])) == gezocht) return TRXNaam(provincies[i]);
  }
  return {};
}

std::string ZoekProvincieCode(const std::string& naam) {
  std::string gezocht = rt::UCase(naam);
  const auto& provincies = TRX().Provincies;
  for (size_t i = 1; i < provincies.size(); ++i) {
    if (rt::UCase(TRXNaam(provincies[i])) == gezocht) return TRXCode(provincies[i]);
  }
  return {};
}

std::string ZoekLandNaam(std::string code) {
  static constexpr std::pair<std::string_view, std::string_view> kVervangingen[] = {
      {"BRD", "D"}, {"DDR", "D"},  {"DLD", "D"},  {"BEL", "B"},  {"FRA", "F"},   {"FR", "F"},
      {"EN", "GB"}, {"DEN", "DK"}, {"VS", "USA"}, {"US", "USA"}, {"CAN", "CDN"},
  };
  // At most one replacement is made, exact and case-sensitive: "FRA" becomes "F", but "fra" stays.
  for (const auto& [oud, nieuw] : kVervangingen) {
    if (code == oud) {
      code = nieuw;
      break;
    }
  }
  std::string gezocht = rt::UCase(code);
  const auto& landen = TRX().Landen;
  for (size_t i = 1; i < landen.size(); ++i) {
    // Only the searched code is upper-cased; the stored code is only trimmed, so codes stored in
    // lower case cannot match.
    if (TRXCode(landen[i]) == gezocht) return TRXNaam(landen[i]);
  }
  // When the table has no match, only the exact code "NL" gives "Nederland".
  return code == "NL" ? "Nederland" : "";
}

std::string ZoekLandCode(const std::string& naam) {
  std::string gezocht = rt::UCase(naam);
  const auto& landen = TRX().Landen;
  for (size_t i = 1; i < landen.size(); ++i) {
    if (rt::UCase(TRXNaam(landen[i])) == gezocht) return TRXCode(landen[i]);
  }
  // Likewise, when the table has no match, only the exact spelling "Nederland" yields "NL".
  return naam == "Nederland" ? "NL" : "";
}
