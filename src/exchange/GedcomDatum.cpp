#include "exchange/GedcomDatum.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "platform/runtime/Text.h"

namespace gedcom {

namespace {

constexpr std::string_view kMaanden[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

bool isCijfer(char c) { return c >= '0' && c <= '9'; }

// The digits at the start; 0 without any.
int16_t getal(std::string_view tekst) {
  int waarde = 0;
  for (size_t i = 0; i < tekst.size() && isCijfer(tekst[i]) && waarde < 10000; ++i)
    waarde = waarde * 10 + (tekst[i] - '0');
  return static_cast<int16_t>(waarde);
}

// 0 when the text is no month name.
int16_t maand(std::string_view tekst) {
  for (size_t i = 0; i < std::size(kMaanden); ++i) {
    if (kMaanden[i] == tekst) return static_cast<int16_t>(i + 1);
  }
  return 0;
}

constexpr Datum kOnleesbaar{-1, 0, 0};

// The characters from pos on that pass the test, and pos after them.
template <class Test>
std::string_view reeks(std::string_view t, size_t& pos, Test test) {
  const size_t begin = pos;
  while (pos < t.size() && test(t[pos])) ++pos;
  return t.substr(begin, pos - begin);
}

// A date without its blanks, read by its parts rather than its length, so
// that every day of one or two digits goes with every year of three or four:
// a day and a month name, or a month name alone, or neither; then the year,
// which a month name may go without; then a second, split year ("/51").
Datum vorm(std::string_view t) {
  size_t pos = 0;
  const std::string_view eerste = reeks(t, pos, isCijfer);
  const std::string_view naam = reeks(t, pos, [](char c) { return c >= 'A' && c <= 'Z'; });
  const std::string_view jaar = naam.empty() ? eerste : reeks(t, pos, isCijfer);
  const std::string_view dag = naam.empty() ? std::string_view{} : eerste;
  const bool gesplitst = pos < t.size() && t[pos] == '/';
  if (gesplitst && reeks(t, ++pos, isCijfer).size() != 2) return kOnleesbaar;
  const int16_t m = maand(naam);
  const bool jaarPast = jaar.size() == 3 || jaar.size() == 4 || (jaar.empty() && m != 0 && !gesplitst);
  if (pos != t.size() || dag.size() > 2 || !jaarPast || (!naam.empty() && m == 0)) return kOnleesbaar;
  return {getal(dag), m, getal(jaar)};
}

bool numeriek10(std::string_view t) {
  if (t.size() != 10 || t[2] != '-' || t[5] != '-') return false;
  for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (!isCijfer(t[i])) return false;
  }
  return true;
}

// The date read, or failure logged: the date becomes 0.
void leesOfLog(std::string_view tekst, Datum& datum, const LogRegel& log, const std::string& regel) {
  datum = LeesGedcomDatum(tekst);
  if (datum.dag == -1) {
    log(regel);
    datum = {};
  }
}

// A day without its month, as the export writes it for want of a GEDCOM
// form: the day, blanks where the month would stand, the year.
bool dagZonderMaand(std::string_view t) {
  const size_t spatie = t.find(' ');
  if (spatie == std::string_view::npos || spatie == 0 || spatie > 2) return false;
  const std::string_view jaar = rt::TrimView(t.substr(spatie));
  return std::all_of(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(spatie), isCijfer) &&
         (jaar.size() == 3 || jaar.size() == 4) && std::all_of(jaar.begin(), jaar.end(), isCijfer);
}

}  // namespace

Datum LeesGedcomDatum(std::string_view tekst) {
  std::string t = rt::Trim(tekst);
  if (t.empty()) return {};
  if (numeriek10(t)) return {getal(t.substr(0, 2)), getal(t.substr(3, 2)), getal(t.substr(6, 4))};
  if (dagZonderMaand(t)) return {getal(t), 0, getal(rt::TrimView(t.substr(t.find(' '))))};
  std::erase(t, ' ');
  return vorm(t);
}

namespace {

// The value marks its date as before Christ ("44 B.C.", "(B.C.)", "100 BCE").
bool voorChristus(const std::string& datum) {
  std::string woord;
  for (char c : rt::UCase(datum) + " ") {
    if (c == ' ') {
      if (woord == "BC" || woord == "BCE") return true;
      woord.clear();
    } else if (c != '.' && c != '(' && c != ')') {
      woord += c;
    }
  }
  return false;
}

// Whether every number written in the value is a part of the dates read (a
// day, a month or a year) or 0; the second year of a double dating
// ("1850/51") is left out on purpose.
bool getallenOvergenomen(const std::string& datum, const Datum& d1, const Datum& d2) {
  for (size_t i = 0; i < datum.size();) {
    if (!isCijfer(datum[i])) {
      ++i;
      continue;
    }
    const bool tweedeJaar = i > 0 && datum[i - 1] == '/';
    int waarde = 0;
    for (; i < datum.size() && isCijfer(datum[i]); ++i) {
      if (waarde < 100000) waarde = waarde * 10 + (datum[i] - '0');
    }
    if (waarde == 0 || tweedeJaar) continue;
    bool deel = false;
    for (const Datum* d : {&d1, &d2}) deel = deel || waarde == d->dag || waarde == d->maand || waarde == d->jaar;
    if (!deel) return false;
  }
  return true;
}

// A value that holds no date: empty, or only a qualifier ("ABT", "BET AND"),
// as a date without its day, month and year is written.
bool zonderDatum(const std::string& datum) {
  std::string woord;
  for (char c : datum + " ") {
    if (c != ' ' && c != '.') {
      woord += c;
      continue;
    }
    constexpr std::string_view kZonderDatum[] = {"ABT", "EST", "CAL", "AFT", "BEF", "BET", "AND"};
    if (!woord.empty() &&
        std::find(std::begin(kZonderDatum), std::end(kZonderDatum), woord) == std::end(kZonderDatum)) {
      return false;
    }
    woord.clear();
  }
  return true;
}

// The qualifier a value begins with, ' ' for none.
char kwalificatieVan(std::string_view t) {
  const std::string_view begin = t.substr(0, 3);
  return begin == "ABT" || begin == "EST" || begin == "CAL" ? 'C'
         : begin == "AFT"                                   ? 'N'
         : begin == "BEF"                                   ? 'V'
         : begin == "BET"                                   ? 'T'
                                                            : ' ';
}

// A date phrase that holds only a qualifier ("(ABT)"), as the export writes
// a qualifier without a date, read as that qualifier alone.
std::string zonderHaakjes(const std::string& t) {
  if (t.size() < 2 || t.front() != '(' || t.back() != ')') return t;
  const std::string binnen = rt::Trim(t.substr(1, t.size() - 2));
  return zonderDatum(binnen) ? binnen : t;
}

// `naDatum`: the value holds text after its last number, which no date
// field holds ("1850?", "1850 (doopboek)").
void converteer(const std::string& datum, std::string& corr, Datum& d1, Datum& d2, bool& naDatum, const LogRegel& log,
                const std::string& context) {
  corr = " ";
  d1 = d2 = {};
  const std::string onbekend = context + " - Onbekende datum: " + datum;
  try {
    std::string t = zonderHaakjes(rt::UCase(rt::Trim(datum)));
    // Nothing is lost where there was no date; a qualifier without one is
    // kept.
    if (zonderDatum(t)) {
      corr = std::string(1, kwalificatieVan(t));
      return;
    }
    // A value without any digit is no date at all.
    size_t laatste = t.find_last_of("0123456789");
    if (laatste == std::string::npos) throw std::invalid_argument("geen cijfer");
    naDatum = laatste + 1 < t.size();
    t.erase(laatste + 1);
    if (t.size() < 3) return;

    const char kwalificatie = kwalificatieVan(t);
    if (kwalificatie != ' ') {
      corr = std::string(1, kwalificatie);
      t = rt::Trim(t.substr(3));
    }
    if (t.starts_with('.')) t = rt::Trim(t.substr(1));

    size_t en = t.find(" AND");
    if (en != std::string::npos && corr == "T") {
      leesOfLog(t.substr(0, en), d1, log, onbekend);
      leesOfLog(t.substr(en + 4), d2, log, onbekend);
      return;
    }
    if (en != std::string::npos) {
      log("Fout in datum: AND zonder BETWEEN " + t);
      size_t enSpatie = t.find(" AND ");
      if (enSpatie == std::string::npos) throw std::invalid_argument("AND");
      t.erase(enSpatie);
    } else if (corr == "T") {
      log(context + " - Fout in datum: BETWEEN zonder AND met 2e datum " + datum);
      corr = "N";
    }
    d2 = {};
    leesOfLog(t, d1, log, onbekend);
  } catch (const std::invalid_argument&) {
    log(onbekend);
    d1 = d2 = {};
    corr = " ";
  }
}

}  // namespace

void ConverteerGedcomDatum(const std::string& datum, std::string& corr, Datum& d1, Datum& d2, const LogRegel& log,
                           const std::string& context) {
  bool gelogd = false;
  bool naDatum = false;
  converteer(
      datum, corr, d1, d2, naDatum,
      [&](const std::string& regel) {
        gelogd = true;
        log(regel);
      },
      context);
  if (!voorChristus(datum)) {
    // A number too short to be read as a date ("12", "5 MAR"), or text after
    // the date ("1850?", an uncertain year that would be stored as a certain
    // one), is lost from it: the user is told.
    if (!gelogd && (naDatum || !getallenOvergenomen(datum, d1, d2))) {
      log(context + " - Datum niet geheel opgeslagen: " + datum);
    }
    return;
  }
  // The system's dates have no era: the year is kept as read, and the user
  // is told. A year too short to be read as a date ("44 B.C.") is told too.
  if (d1.jaar != 0 || d2.jaar != 0) {
    log(context + " - Datum voor Christus, opgeslagen als jaar na Christus: " + datum);
  } else if (!gelogd) {
    log(context + " - Datum voor Christus, niet opgeslagen: " + datum);
  }
}

std::string MaakDatum10(const Datum& datum) {
  auto cijfers = [](int waarde, size_t breedte) {
    std::string tekst = std::to_string(waarde < 0 ? -waarde : waarde);
    if (tekst.size() < breedte) return std::string(breedte - tekst.size(), '0') + tekst;
    return tekst.substr(tekst.size() - breedte);
  };
  return cijfers(datum.dag, 2) + "-" + cijfers(datum.maand, 2) + "-" + cijfers(datum.jaar, 4);
}

}  // namespace gedcom
