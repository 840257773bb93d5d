/*
 * Checks, normalises and compares the ten-character date fields typed in the windows, and appends
 * a date's present parts to a text. ControleerDatum splits the text at HM().DatumSep, pads and
 * reads day, month and year, shows one message box per failed check and always writes the text
 * back in normal form. VergelijkDatum reorders each field into year, month and day before
 * comparing. Every function reads the separator from the shared Hoofdmodule state when it is
 * called, so a changed DatumSep applies from the next call on.
 */
#include "core/Datum.h"

#include <cstdio>

#include "core/Hoofdmodule.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"

namespace {

// When ToInt32 gives no value, the part counts as 0, the same as a missing part.
int getal(std::string_view tekst) {
  auto waarde = rt::ToInt32(rt::Val(tekst));
  return waarde ? *waarde : 0;
}

// A number with leading zeros to a width, the sign in front.
std::string metNullen(int waarde, int breedte) {
  char buffer[16];
  // %0*d counts the minus sign in the width, so a negative value gets one more position: -5 at
  // width 2 gives "-05".
  std::snprintf(buffer, sizeof buffer, "%0*d", waarde < 0 ? breedte + 1 : breedte, waarde);
  return buffer;
}

// Gregorian rule: 1996 and 2000 are leap years, 1900 is not.
bool schrikkeljaar(int jaar) { return jaar % 4 == 0 && (jaar % 100 != 0 || jaar % 400 == 0); }

}  // namespace

std::string LegeDatum() {
  const std::string& sep = HM().DatumSep;
  return "  " + sep + "  " + sep + "    ";
}

int16_t ControleerDatum(std::string& tekst) {
  const std::string sep = HM().DatumSep;
  // InStr counts from 1 and gives 0 when the separator is absent; the second search starts just
  // after the first separator.
  long p1 = rt::InStr(tekst, sep);
  long p2 = p1 > 0 ? rt::InStr(tekst, sep, p1 + 1) : 0;

  std::string dag, maand, jaar;
  if (p1 > 0) {
    // "5-3-1990" gives p1 2 and p2 4, so day "05", month "03", year "1990".
    dag = rt::Right("00" + rt::Trim(rt::Left(tekst, p1 - 1)), 2);
    if (p2 > 0) {
      maand = rt::Right("00" + rt::Trim(rt::Mid(tekst, p1 + 1, p2 - p1 - 1)), 2);
      jaar = rt::Right("0000" + rt::Trim(rt::Mid(tekst, p2 + 1)), 4);
    } else {
      // With one separator, the rest is read as month and year written together: "12-031990" gives
      // month "03" and year "1990".
      std::string rest = rt::Trim(rt::Mid(tekst, p1 + 1)) + "00000000";
      maand = rt::Left(rest, 2);
      jaar = rt::Mid(rest, 3, 4);
    }
  } else {
    // Without a separator, the text is taken as digits padded on the left to eight: "1031990"
    // becomes "01031990", so day 01, month 03, year 1990.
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
  // The checks do not stop at the first failure, so one date can raise several messages.
  if (y < 0 || y > 2100) fout("Alleen Jaartallen tussen 0 en 2100 toegestaan");
  if (m < 0 || m > 12) fout("Maand bestaat niet");
  if (d < 0 || d > 31) fout("Dag bestaat niet");
  if (m == 2 && d > 29) fout("Dag bestaat niet");
  if (m == 2 && d == 29 && !schrikkeljaar(y)) fout("Het jaar is geen schrikkeljaar");
  if ((m == 4 || m == 6 || m == 9 || m == 11) && d == 31) fout("Dag bestaat niet");

  // Only all-zero parts give the empty mask; invalid parts are still written back padded, so
  // "31-4-1990" becomes "31-04-1990" and 0 is returned.
  tekst = (d == 0 && m == 0 && y == 0) ? LegeDatum() : metNullen(d, 2) + sep + metNullen(m, 2) + sep + metNullen(y, 4);
  return resultaat;
}

int16_t VergelijkDatum(std::string_view datum1, std::string_view datum2) {
  struct Delen {
    int jaar, maand, dag;
  };
  auto delen = [](std::string_view datum) {
    // Year, month and day are put in that order, with blanks turned to zeros so the empty mask
    // reads as all zeros: "05-03-1990" gives "19900305".
    std::string volgorde = rt::Mid(datum, 7) + rt::Mid(datum, 4, 2) + rt::Mid(datum, 1, 2);
    for (size_t i = 0; i < volgorde.size() && i < 8; ++i) {
      if (volgorde[i] == ' ') volgorde[i] = '0';
    }
    return Delen{getal(rt::Mid(volgorde, 1, 4)), getal(rt::Mid(volgorde, 5, 2)), getal(rt::Mid(volgorde, 7, 2))};
  };
  const Delen a = delen(datum1), b = delen(datum2);
  // Returns 0 for earlier, equal and undecided dates alike, and a missing year decides nothing
  // even when the months differ.
  if (a.jaar == 0 || b.jaar == 0) return 0;
  if (a.jaar != b.jaar) return a.jaar > b.jaar ? -1 : 0;
  if (a.maand == 0 || b.maand == 0) return 0;
  if (a.maand != b.maand) return a.maand > b.maand ? -1 : 0;
  if (a.dag == 0 || b.dag == 0) return 0;
  return a.dag > b.dag ? -1 : 0;
}

void VoegDatumDeelToe(std::string& tekst, std::string_view deel, int16_t dag, int16_t maand, int16_t jaar) {
  const std::string d(deel);
  // A day prints all three parts, even a month of 0; the parts are not padded: 5, 3, 1990 with "-"
  // gives "5-3-1990".
  if (dag != 0) {
    tekst += rt::CStr(dag) + d + rt::CStr(maand) + d + rt::CStr(jaar);
  } else if (maand != 0) {
    tekst += rt::CStr(maand) + d + rt::CStr(jaar);
  } else {
    tekst += rt::CStr(jaar);
  }
}
