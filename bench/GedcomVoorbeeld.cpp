/*
 * Builds a GEDCOM text in memory from fixed name tables and a seeded pseudo-random sequence, so
 * the same arguments always give the same text. Schrijver collects the CR LF lines and Kans
 * supplies every random choice, drawn in a fixed order, so adding or removing one draw shifts
 * every value after it. Persons come first, three per family, then the families that link them,
 * then the trailer.
 */
#include "GedcomVoorbeeld.h"

#include <cstdint>
#include <string_view>

namespace bench {

namespace {

// Entries 0 to 9 are male first names and 10 to 19 female; the name line picks from one half by
// sex.
constexpr std::string_view kVoornamen[] = {
    "Jan",   "Pieter", "Cornelis", "Hendrik", "Willem",  "Gerrit", "Klaas",      "Dirk",     "Johannes", "Jacob",
    "Maria", "Anna",   "Johanna",  "Grietje", "Neeltje", "Aaltje", "Geertruida", "Trijntje", "Hélène",   "Sijtje"};
// 53 surnames; a family's name is entry (gezin * 7) % 53, and since 7 and 53 share no factor, 53
// consecutive families get 53 different names.
constexpr std::string_view kAchternamen[] = {
    "Jansen",    "de Vries",     "van den Berg",    "Bakker",       "Visser",
    "Smit",      "Meijer",       "de Boer",         "Mulder",       "de Groot",
    "Bos",       "Vos",          "Peters",          "Hendriks",     "van Leeuwen",
    "Dekker",    "Brouwer",      "de Wit",          "Dijkstra",     "Smits",
    "de Graaf",  "van der Meer", "van der Linden",  "Kok",          "Jacobs",
    "de Haan",   "Vermeulen",    "van den Heuvel",  "van der Veen", "van den Broek",
    "de Bruijn", "de Bruin",     "van der Heijden", "Schouten",     "van Beek",
    "Willems",   "van Vliet",    "van de Ven",      "Hoekstra",     "Maas",
    "Verhoeven", "Koster",       "van Dam",         "van der Wal",  "Prins",
    "Blom",      "Huisman",      "Peeters",         "de Jong",      "Müller",
    "Spencer,",  "ap Cadwgan,",  "Dijk, van"};
// These 20 beginnings times the 15 endings of kEinde give the 300 base names of plaats.
constexpr std::string_view kBegin[] = {"Groot", "Klein", "Oud",  "Nieuw", "Hoog",  "Laag", "Noord",
                                       "Zuid",  "Oost",  "West", "Berg",  "Dijk",  "Brug", "Sloot",
                                       "Wolde", "Veen",  "Zand", "Water", "Linde", "Eiken"};
constexpr std::string_view kEinde[] = {"dam",  "dorp", "huizen", "veen",  "wijk", "horst", "broek", "hoven",
                                       "rade", "meer", "kerk",   "wolde", "zijl", "sloot", "haven"};
constexpr std::string_view kBeroepen[] = {"landbouwer", "timmerman", "bakker",     "smid",        "schipper",
                                          "koopman",    "arbeider",  "kleermaker", "onderwijzer", "molenaar"};
constexpr std::string_view kMaanden[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

class Kans {
 public:
  // A linear congruential step modulo 2^32; the low 8 bits are dropped before reducing to 0..n-1.
  uint32_t operator()(uint32_t n) {
    toestand_ = toestand_ * 1664525u + 1013904223u;
    return (toestand_ >> 8) % n;
  }

 private:
  // Each GedcomVoorbeeld call starts a new Kans from this state, which makes the output
  // repeatable.
  uint32_t toestand_ = 20261214u;
};

class Schrijver {
 public:
  void regel(std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    tekst_.append(a).append(b).append(c).append("\r\n");
  }
  std::string& tekst() { return tekst_; }

 private:
  std::string tekst_;
};

// Place n of the pool: the first 300 are a beginning and an ending, later
// ones add a number ("Grootdam 2").
std::string plaats(Kans& kans, int pool) {
  const uint32_t n = kans(static_cast<uint32_t>(pool));
  const uint32_t paren = std::size(kBegin) * std::size(kEinde);
  // Example: n = 21 gives kBegin[1] + kEinde[1], "Kleindorp"; n = 321 gives the same pair plus "
  // 1". Every n below pool gets a different name.
  std::string naam =
      std::string(kBegin[n % std::size(kBegin)]) + std::string(kEinde[(n / std::size(kBegin)) % std::size(kEinde)]);
  if (n >= paren) naam += " " + std::to_string(n / paren);
  return naam;
}

// A date near the year, mostly exact, otherwise with a qualifier, a range or
// without its day.
std::string datum(Kans& kans, int jaar) {
  std::string j = std::to_string(jaar);
  // One draw after the other, so that every compiler makes the same file.
  const std::string_view maand = kMaanden[kans(12)];
  // Day 1 to 28 is valid in every month. Month and day are drawn even when the case below ignores
  // them, so each date always takes the same number of draws before the switch.
  std::string dag = std::to_string(1 + kans(28)) + " " + std::string(maand) + " ";
  // Half the cases are exact; with jaar 1700 a draw of 3 gives "BET 1700 AND 1702".
  switch (kans(10)) {
    case 0: return "ABT " + j;
    case 1: return "BEF " + dag + j;
    case 2: return "AFT " + j;
    case 3: return "BET " + j + " AND " + std::to_string(jaar + 2);
    case 4: return std::string(kMaanden[kans(12)]) + " " + j;
    default: return dag + j;
  }
}

void gebeurtenis(Schrijver& s, Kans& kans, std::string_view tag, int jaar, int plaatsen) {
  // Date before place: separate statements keep the two draws in that order.
  s.regel("1 ", tag);
  s.regel("2 DATE ", datum(kans, jaar));
  s.regel("2 PLAC ", plaats(kans, plaatsen));
}

}  // namespace

std::string GedcomVoorbeeld(int personen, int plaatsen) {
  Kans kans;
  Schrijver s;
  // About 200 bytes per person as an estimate; the string still grows if more is needed.
  s.tekst().reserve(static_cast<size_t>(personen) * 200);
  s.regel("0 HEAD");
  s.regel("1 SOUR BENCH");
  s.regel("1 GEDC");
  s.regel("2 VERS 5.5.1");
  s.regel("2 FORM LINEAGE-LINKED");
  s.regel("1 CHAR UTF-8");
  s.regel("1 SUBM @U1@");
  s.regel("0 @U1@ SUBM");
  s.regel("1 NAME Bench");

  // Family f: husband 3f-2, wife 3f-1; their children 3f, 3f+1 and 3f+2,
  // the last two the couple of family f+1.
  const int gezinnen = personen / 3;
  for (int p = 1; p <= personen; ++p) {
    // Persons 1 to 3 are in family 1, 4 to 6 in family 2. With 9 persons (3 families), family 1
    // gets 1600 + 300 / 4 = 1675 and family 3 gets 1825.
    const int gezin = (p + 2) / 3;
    const int jaar = 1600 + gezin * 300 / (gezinnen + 1);
    // The husband position is always male and the wife position always female; only person 3f gets
    // a random sex, and only then is kans(2) drawn.
    const bool man = p % 3 == 1 || (p % 3 == 0 && kans(2) == 0);
    const std::string nr = std::to_string(p);
    s.regel("0 @I", nr, "@ INDI");
    s.regel("1 NAME ", std::string(kVoornamen[(man ? 0 : 10) + kans(10)]) + " /" +
                           std::string(kAchternamen[(gezin * 7) % std::size(kAchternamen)]) + "/");
    s.regel("1 SEX ", man ? "M" : "F");
    gebeurtenis(s, kans, "BIRT", jaar, plaatsen);
    if (kans(3) == 0) gebeurtenis(s, kans, "BAPM", jaar, plaatsen);
    if (kans(2) == 0) s.regel("1 OCCU ", kBeroepen[kans(std::size(kBeroepen))]);
    if (kans(10) < 7) {
      gebeurtenis(s, kans, "DEAT", jaar + 20 + static_cast<int>(kans(60)), plaatsen);
      if (kans(2) == 0) gebeurtenis(s, kans, "BURI", jaar + 80, plaatsen);
    }
    if (kans(5) == 0) {
      // Built before the next line so that this draw comes before the one inside plaats.
      const std::string blad = ", blad " + std::to_string(kans(400));
      s.regel("1 NOTE Bron: doopboek van ", plaats(kans, plaatsen), blad);
      s.regel("2 CONT Genoemd als getuige bij de doop van een neef; de familie woonde toen aan de Kerkstraat.");
    }
    // Persons 3f+1 and 3f+2 are children of the previous family: person 4 gets FAMC @F1@. A person
    // past the last full family keeps this FAMC but gets no FAMS.
    if (gezin > 1 && p % 3 != 0) s.regel("1 FAMC @F", std::to_string(gezin - 1), "@");
    if (p % 3 == 0 && gezin <= gezinnen) s.regel("1 FAMC @F", std::to_string(gezin), "@");
    if (p % 3 != 0 && gezin <= gezinnen) s.regel("1 FAMS @F", std::to_string(gezin), "@");
  }
  for (int f = 1; f <= gezinnen; ++f) {
    const int jaar = 1620 + f * 300 / (gezinnen + 1);
    const std::string nr = std::to_string(f);
    s.regel("0 @F", nr, "@ FAM");
    s.regel("1 HUSB @I", std::to_string(3 * f - 2), "@");
    s.regel("1 WIFE @I", std::to_string(3 * f - 1), "@");
    gebeurtenis(s, kans, "MARR", jaar, plaatsen);
    // The last family has fewer than three children when personen is not a multiple of 3: with 10
    // persons, family 3 lists only 9 and 10.
    for (int kind = 3 * f; kind <= 3 * f + 2 && kind <= personen; ++kind)
      s.regel("1 CHIL @I", std::to_string(kind), "@");
    if (kans(8) == 0) s.regel("1 NOTE Huwelijk met dispensatie wegens verwantschap in de derde graad.");
  }
  s.regel("0 TRLR");
  return std::move(s.tekst());
}

}  // namespace bench
