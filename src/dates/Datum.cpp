#include "dates/Datum.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <cstdio>

#include "base/Hoofdmodule.h"
#include "dates/Gebeurtenis.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PlaatsMV77.h"
#include "records/RecordDatum.h"

namespace {

int getal(std::string_view tekst) {
  auto waarde = rt::ToInt32(rt::Val(tekst));
  return waarde ? *waarde : 0;
}

// A number with leading zeros to a width, the sign in front.
std::string metNullen(int waarde, int breedte) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", waarde < 0 ? breedte + 1 : breedte, waarde);
  return buffer;
}

bool schrikkeljaar(int jaar) { return jaar % 4 == 0 && (jaar % 100 != 0 || jaar % 400 == 0); }

int16_t dag(const Gebeurtenis& g) { return static_cast<int16_t>(g.dagMaand / 100); }
int16_t maand(const Gebeurtenis& g) { return static_cast<int16_t>(g.dagMaand % 100); }

// The date appended to the phrase: every date of every report passes here,
// so it is written in place.
void voegDatumToe(std::string& zin, const Gebeurtenis& g) {
  VoegDatumDeelToe(zin, HM().DatumSep, dag(g), maand(g), g.jaar);
}

// The date without what it shares with a later date of the same year ("12"
// before "15-3-1990", "12-3" before "15-4-1990"). A date that would keep
// nothing of its own (a bare year, or a month without a day in the same
// month) stays whole, so that the phrase never loses it.
void voegDatumVoorToe(std::string& zin, const Gebeurtenis& g, const Gebeurtenis& later) {
  const bool zelfdeMaand = maand(g) == maand(later);
  if (g.jaar != later.jaar || (dag(g) == 0 && (maand(g) == 0 || zelfdeMaand))) return voegDatumToe(zin, g);
  if (dag(g) != 0) {
    zin += rt::CStr(dag(g));
    if (zelfdeMaand) return;
    zin += HM().DatumSep;
  }
  zin += rt::CStr(maand(g));
}

std::string_view kwalificatieWoord(std::string_view corr) {
  if (corr == "C") return "ca.";
  if (corr == "N") return "na";
  if (corr == "V") return "voor";
  if (corr == "T") return "tussen";
  return {};
}

// Appends a part, with a blank before it when the phrase (from begin on)
// already holds text.
void voegDeelToe(std::string& zin, size_t begin, std::string_view deel) {
  if (zin.size() > begin) zin += ' ';
  zin += deel;
}

void voegDatumDeelToe(std::string& zin, size_t begin, const Gebeurtenis& g) {
  if (zin.size() > begin) zin += ' ';
  voegDatumToe(zin, g);
}

struct DatumDelen {
  int jaar, maand, dag;
};

// Only what is known decides: a missing part at the deciding level leaves
// the order open.
int16_t Vergelijk(const DatumDelen& a, const DatumDelen& b) {
  if (a.jaar == 0 || b.jaar == 0) return 0;
  if (a.jaar != b.jaar) return a.jaar > b.jaar ? -1 : 0;
  if (a.maand == 0 || b.maand == 0) return 0;
  if (a.maand != b.maand) return a.maand > b.maand ? -1 : 0;
  if (a.dag == 0 || b.dag == 0) return 0;
  return a.dag > b.dag ? -1 : 0;
}

}  // namespace

std::string LegeDatum() {
  const std::string& sep = HM().DatumSep;
  return "  " + sep + "  " + sep + "    ";
}

int16_t ControleerDatum(std::string& tekst) {
  const std::string sep = HM().DatumSep;
  long p1 = rt::InStr(tekst, sep);
  long p2 = p1 > 0 ? rt::InStr(tekst, sep, p1 + 1) : 0;

  std::string dag, maand, jaar;
  if (p1 > 0) {
    dag = rt::Right("00" + rt::Trim(rt::Left(tekst, p1 - 1)), 2);
    if (p2 > 0) {
      maand = rt::Right("00" + rt::Trim(rt::Mid(tekst, p1 + 1, p2 - p1 - 1)), 2);
      jaar = rt::Right("0000" + rt::Trim(rt::Mid(tekst, p2 + 1)), 4);
    } else {
      std::string rest = rt::Trim(rt::Mid(tekst, p1 + 1)) + "00000000";
      maand = rt::Left(rest, 2);
      jaar = rt::Mid(rest, 3, 4);
    }
  } else {
    std::string cijfers = rt::Right("00000000" + tekst, 8);
    dag = rt::Mid(cijfers, 1, 2);
    maand = rt::Mid(cijfers, 3, 2);
    jaar = rt::Mid(cijfers, 5, 4);
  }
  const int d = getal(dag), m = getal(maand), y = getal(jaar);

  int16_t resultaat = -1;
  auto fout = [&resultaat](const char* melding) {
    forms::MsgBox(melding, forms::vbExclamation);
    resultaat = 0;
  };
  if (y < 0 || y > 2100) fout("Alleen Jaartallen tussen 0 en 2100 toegestaan");
  if (m < 0 || m > 12) fout("Maand bestaat niet");
  if (d < 0 || d > 31) fout("Dag bestaat niet");
  if (m == 2 && d > 29) fout("Dag bestaat niet");
  if (m == 2 && d == 29 && !schrikkeljaar(y)) fout("Het jaar is geen schrikkeljaar");
  if ((m == 4 || m == 6 || m == 9 || m == 11) && d == 31) fout("Dag bestaat niet");

  tekst = (d == 0 && m == 0 && y == 0) ? LegeDatum() : metNullen(d, 2) + sep + metNullen(m, 2) + sep + metNullen(y, 4);
  return resultaat;
}

int16_t VergelijkDatum(std::string_view datum1, std::string_view datum2) {
  auto delen = [](std::string_view datum) {
    std::string volgorde = rt::Mid(datum, 7) + rt::Mid(datum, 4, 2) + rt::Mid(datum, 1, 2);
    for (size_t i = 0; i < volgorde.size() && i < 8; ++i) {
      if (volgorde[i] == ' ') volgorde[i] = '0';
    }
    return DatumDelen{getal(rt::Mid(volgorde, 1, 4)), getal(rt::Mid(volgorde, 5, 2)), getal(rt::Mid(volgorde, 7, 2))};
  };
  return Vergelijk(delen(datum1), delen(datum2));
}

int16_t VergelijkOpgeslagenDatum(int16_t dagMaand1, int16_t jaar1, int16_t dagMaand2, int16_t jaar2,
                                 const std::string& sep, const std::string& leegSep) {
  // With separators of one character and day and month of two digits each,
  // the text holds day, month and year at the places VergelijkDatum reads
  // them, the year as its last four digits (a date without any part is
  // blank there, which reads as zeros).
  const auto opZijnPlaats = [](int16_t dagMaand) { return dagMaand >= 0 && dagMaand <= 9999; };
  if (sep.size() == 1 && leegSep.size() == 1 && opZijnPlaats(dagMaand1) && opZijnPlaats(dagMaand2)) {
    const auto delen = [](int16_t dagMaand, int16_t jaar) {
      return DatumDelen{std::abs(static_cast<int>(jaar)) % 10000, dagMaand % 100, dagMaand / 100};
    };
    return Vergelijk(delen(dagMaand1, jaar1), delen(dagMaand2, jaar2));
  }
  return VergelijkDatum(records::Datum10(dagMaand1, jaar1, sep, leegSep),
                        records::Datum10(dagMaand2, jaar2, sep, leegSep));
}

char* SchrijfDatumDelen(char* doel, std::string_view deel, int16_t dag, int16_t maand, int16_t jaar) {
  const std::string_view scheidingsteken = deel.substr(0, 8);
  char* const einde = doel + kDatumDelenRuimte;
  char* p = doel;
  auto getal = [&p, einde](int16_t waarde) { p = std::to_chars(p, einde, waarde).ptr; };
  auto scheiding = [&p, scheidingsteken] { p = std::copy(scheidingsteken.begin(), scheidingsteken.end(), p); };
  if (dag != 0) {
    getal(dag);
    scheiding();
  }
  if (dag != 0 || maand != 0) {
    getal(maand);
    scheiding();
  }
  getal(jaar);
  return p;
}

void VoegDatumDeelToe(std::string& tekst, std::string_view deel, int16_t dag, int16_t maand, int16_t jaar) {
  // Gathered on the stack and appended once: every date of every report
  // passes here.
  char datum[kDatumDelenRuimte];
  tekst.append(datum, SchrijfDatumDelen(datum, deel, dag, maand, jaar));
}

std::string DatumPlaatsTekst(std::string_view label1, std::string_view label2, std::string_view label3, int16_t plaats1,
                             int16_t dagMaand1, int16_t jaar1, std::string_view corr, int16_t plaats2,
                             int16_t dagMaand2, int16_t jaar2) {
  std::string zin;
  VoegDatumPlaatsTekstToe(zin, label1, label2, label3, plaats1, dagMaand1, jaar1, corr, plaats2, dagMaand2, jaar2);
  return zin;
}

void VoegDatumPlaatsTekstToe(std::string& zin, std::string_view label1, std::string_view label2,
                             std::string_view label3, int16_t plaats1, int16_t dagMaand1, int16_t jaar1,
                             std::string_view corr, int16_t plaats2, int16_t dagMaand2, int16_t jaar2) {
  const size_t begin = zin.size();
  const bool alleenDatum = plaats1 == -1;
  Gebeurtenis eerste{alleenDatum ? int16_t{0} : plaats1, dagMaand1, jaar1};
  Gebeurtenis tweede{plaats2, dagMaand2, jaar2};
  std::string_view l1 = label1, l2 = label2, q = corr.empty() ? " " : corr;
  // Two events without place or date (a person without death data) say
  // nothing; there is then no place to look up either.
  if (!alleenDatum && !eerste.heeftGegevens() && !tweede.heeftGegevens()) return;

  PlaatsMV77 plaatsen;
  const std::string plaatsNaam1 = plaatsen.Naam2(eerste.plaats);
  const std::string plaatsNaam2 = plaatsen.Naam2(tweede.plaats);

  if (!eerste.heeftGegevens()) {
    l1 = {};
    q = " ";
  }
  if (!tweede.heeftGegevens()) l2 = {};
  // "Between" needs both bounds; without them it is no qualifier at all
  // (otherwise the phrase would end in "en 0").
  if (q == "T" && !(eerste.heeftDatum() && tweede.heeftDatum())) q = " ";
  if (q == "T") {
    // The second date is only the upper bound of the first event.
    l2 = {};
    tweede.plaats = 0;
  }
  if (l1.empty() && l2.empty() && !alleenDatum) return;

  // One phrase, built in place: the reports write two for every person.
  zin.reserve(begin + l1.size() + l2.size() + label3.size() + plaatsNaam1.size() + plaatsNaam2.size() + 40);
  if (!l2.empty() && l1.empty()) {
    zin += l2;
    zin += label3;
    if (tweede.plaats != 0) voegDeelToe(zin, begin, plaatsNaam2);
    if (tweede.heeftDatum()) voegDatumDeelToe(zin, begin, tweede);
    return;
  }

  const bool samen = !l2.empty() && q == " " &&
                     ((eerste.plaats == 0 && tweede.plaats == 0 && tweede.heeftDatum()) ||
                      (eerste.plaats != 0 && tweede.plaats != 0 && eerste.heeftDatum() && tweede.heeftDatum()));
  if (!samen) {
    zin += l1;
    zin += label3;
    if (eerste.plaats != 0) voegDeelToe(zin, begin, plaatsNaam1);
    if (std::string_view woord = kwalificatieWoord(q); !woord.empty()) voegDeelToe(zin, begin, woord);
    if (eerste.heeftDatum()) voegDatumDeelToe(zin, begin, eerste);
    if (q == "T") {
      voegDeelToe(zin, begin, "en");
      voegDatumDeelToe(zin, begin, tweede);
    }
    if (l2.empty()) return;
    zin += ", ";
    zin += l2;
    if (tweede.plaats != 0) voegDeelToe(zin, begin, plaatsNaam2);
    if (tweede.heeftDatum()) voegDatumDeelToe(zin, begin, tweede);
    return;
  }

  const bool zelfdeDatum = jaar1 == jaar2 && dagMaand1 == dagMaand2;
  zin += l1;
  zin += zelfdeDatum ? " en " : "/";
  zin += l2;
  if (!zelfdeDatum) zin += label3;
  if (eerste.plaats != 0) {
    zin += ' ';
    zin += plaatsNaam1;
  }
  if (tweede.plaats != 0 && tweede.plaats != eerste.plaats) {
    zin += '/';
    zin += plaatsNaam2;
  }
  zin += ' ';
  if (zelfdeDatum) {
    voegDatumToe(zin, eerste);
    return;
  }
  voegDatumVoorToe(zin, eerste, tweede);
  zin += '/';
  voegDatumToe(zin, tweede);
  return;
}

std::string DatumAlleenTekst(int16_t dagMaand, int16_t jaar, std::string_view corr) {
  // The date phrase without places or labels: the qualifier word (never
  // "between", which needs a second date) and the date.
  const Gebeurtenis g{0, dagMaand, jaar};
  if (!g.heeftDatum()) return {};
  std::string zin;
  if (corr != "T") {
    zin = kwalificatieWoord(corr);
    if (!zin.empty()) zin += ' ';
  }
  voegDatumToe(zin, g);
  return zin;
}
