/*
 * Builds the ancestor sheet as fixed-width text lines. Blad first reads the persons of positions 1
 * to 15 into cells (Verzamel), then lays them out as bands (Regels); a band is one line per
 * wrapped text row across a row of cells, and RegelUitTekst does the wrapping. BladRegels runs
 * both steps and answers nothing when a read fails, and SchrijfBladen prints the lines. The cell
 * array is the only state between the two steps, so Regels must follow a successful Verzamel.
 */
#include "reports/ahnentafel/KwartierBlad.h"

#include <array>
#include <functional>

#include "base/Hoofdmodule.h"
#include "platform/files/NumberedFiles.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RecordBestand.h"
#include "records/RelatieMV77.h"
#include "reports/ahnentafel/Kwartiertabel.h"

namespace {

// Symbols of the Windows character set.
constexpr std::string_view kKruis = "\x86";     // death
constexpr std::string_view kBegraven = "\x9E";  // burial
constexpr std::string_view kGetrouwd = "\xD7";  // civil or church marriage

// The text from 1-based position p on; empty beyond its end.
std::string Vanaf(const std::string& s, size_t p) { return p - 1 < s.size() ? s.substr(p - 1) : std::string(); }

struct Vak {
  std::string K, B, C, L, D, I, F, E, H, A;
  int16_t J = 0;
};

std::string Gebeurtenis(std::string_view symbool, const std::string& wanneer) {
  return std::string(symbool) + " " + wanneer;
}

class Blad {
 public:
  Blad(int layout, const BladPosities& posities) : layout_(layout), posities_(posities) {}

  bool Verzamel();
  std::vector<std::string> Regels() const;

 private:
  // A date counts as unknown when it is the blank pattern: two spaces, separator, two spaces,
  // separator, four spaces.
  bool datumBekend(const std::string& datum10) const {
    const std::string& sep = HM().DatumSep;
    return datum10 != "  " + sep + "  " + sep + "    ";
  }
  // False when a record the cell needs cannot be read (its message shown).
  bool huwelijk(Vak& vak, int16_t relnr);
  bool plaatsNaam(int16_t code, std::string& naam) {
    return plaats_.NaamVanCode(code, naam) != records::Gelezen::Leesfout;
  }

  // One band of cells: a bar, then each column's cell and a bar.
  std::string band(const std::vector<int>& posities, int breedte, const std::function<std::string(const Vak&)>& cel,
                   int regel) const;
  void cellen(std::vector<std::string>& uit, const std::vector<int>& posities, int breedte,
              const std::function<std::string(const Vak&)>& cel, int regels) const;
  void leeg(std::vector<std::string>& uit, size_t kolommen, int breedte, int regels) const;
  static std::string scheiding(size_t kolommen, int breedte);
  void generatie3(std::vector<std::string>& uit, int c3) const;
  void generatie2(std::vector<std::string>& uit, int c2) const;
  void generatie1(std::vector<std::string>& uit, int c1) const;

  int layout_;
  const BladPosities& posities_;
  // Index 0 stays unused, so cells are addressed by position 1 to 15.
  std::array<Vak, 16> vakken_;
  PlaatsMV77 plaats_;
};

bool Blad::huwelijk(Vak& vak, int16_t relnr) {
  RelatieMV77 r;
  const records::Gelezen gelezen = r.LeesMetUitkomst(relnr);
  // A missing relation gets question-mark placeholders and does not stop the sheet; any other
  // failed read does.
  if (gelezen != records::Gelezen::Ja) {
    vak.H = "?\?-?\?-?\?\?\?";
    vak.A = "?????";
    return gelezen == records::Gelezen::Afwezig;
  }
  // Civil date first, then church, then betrothal marked "oo"; with none known, H stays empty.
  if (datumBekend(r.WetHuwDatum10())) {
    vak.H = Gebeurtenis(kGetrouwd, r.WetHuwDatum10());
  } else if (datumBekend(r.KHuwDatum10())) {
    vak.H = Gebeurtenis(kGetrouwd, r.KHuwDatum10());
  } else if (datumBekend(r.OtrDatum10())) {
    vak.H = Gebeurtenis("oo", r.OtrDatum10());
  }
  // The place follows the same order but by code alone, so a civil date with no civil place shows
  // the church place.
  const int16_t plaats = r.WetHuwPlaatsNr() != 0 ? r.WetHuwPlaatsNr()
                         : r.KHuwPlaatsNr() != 0 ? r.KHuwPlaatsNr()
                                                 : r.OtrPlaatsNr();
  return plaatsNaam(plaats, vak.A);
}

bool Blad::Verzamel() {
  PersoonMV77 p;
  for (int i = 1; i <= 15; ++i) {
    Vak& vak = vakken_[static_cast<size_t>(i)];
    vak.K = posities_.nummer[static_cast<size_t>(i)];
    const int16_t slot = posities_.slot[static_cast<size_t>(i)];
    // Position 1 is always read; any other position with slot 0 stays a blank cell that still
    // shows its number.
    if (i >= 2 && slot == 0) continue;
    vak.J = PersoonVanSlot(slot);
    if (!p.Lees(vak.J)) return false;
    vak.B = p.VoorNaamTrue();
    vak.C = p.AchterNaamTrue();
    vak.L = p.beroep();
    if (layout_ == kLayoutPWR) {
      if (datumBekend(p.GebDatum10())) {
        vak.D = Gebeurtenis("*", p.GebDatum10());
      } else if (datumBekend(p.DoopDatum10())) {
        vak.D = Gebeurtenis("~", p.DoopDatum10());
      }
      if (!plaatsNaam(p.GebPlaatsNr() != 0 ? p.GebPlaatsNr() : p.DoopPlaatsNr(), vak.I)) return false;
      if (datumBekend(p.OvlDatum10())) {
        vak.F = Gebeurtenis(kKruis, p.OvlDatum10());
      } else if (datumBekend(p.BegrDatum10())) {
        vak.F = Gebeurtenis(kBegraven, p.BegrDatum10());
      }
      if (!plaatsNaam(p.OvlPlaatsNr() != 0 ? p.OvlPlaatsNr() : p.BegrPlaatsNr(), vak.E)) return false;
      // Only positions 1 to 7 have their parents on the sheet, so only they get a marriage drawn
      // above them.
      if (i <= 7 && p.RelNrOuders() > 0 && !huwelijk(vak, p.RelNrOuders())) return false;
    } else {
      if (p.GebJaar() != 0) {
        vak.D = Gebeurtenis("*", rt::CStr(p.GebJaar()));
      } else if (p.DoopJaar() != 0) {
        vak.D = Gebeurtenis("~", rt::CStr(p.DoopJaar()));
      }
      if (p.OvJaar() != 0) {
        vak.F = Gebeurtenis(kKruis, rt::CStr(p.OvJaar()));
      } else if (p.BegrJaar() != 0) {
        vak.F = Gebeurtenis(kBegraven, rt::CStr(p.BegrJaar()));
      }
    }
  }
  return true;
}

std::string BladNummerTekst(int16_t nr) {
  return HM().KwOokNummers != 0 && nr != 0 ? "[" + rt::CStr(nr) + "]" : std::string();
}

std::string NummerCel(const Vak& v) { return v.K + "."; }
std::string NaamCel(const Vak& v) { return rt::Trim(rt::Trim(v.B + " " + v.C) + " " + BladNummerTekst(v.J)); }
std::string GeboorteCel(const Vak& v) { return rt::Trim(v.D + " " + v.I); }
std::string OverlijdenCel(const Vak& v) { return rt::Trim(v.F + " " + v.E); }
std::string BeroepCel(const Vak& v) { return rt::Trim(v.L); }
// Not trimmed: an empty cell yields a single space, which wraps to a blank line.
std::string HuwelijkCel(const Vak& v) { return v.H + " " + v.A; }

std::string Blad::band(const std::vector<int>& posities, int breedte, const std::function<std::string(const Vak&)>& cel,
                       int regel) const {
  std::string uit = "|";
  for (int i : posities) uit += RegelUitTekst(cel(vakken_[static_cast<size_t>(i)]), regel, breedte) + "|";
  return uit;
}

void Blad::cellen(std::vector<std::string>& uit, const std::vector<int>& posities, int breedte,
                  const std::function<std::string(const Vak&)>& cel, int regels) const {
  for (int k = 1; k <= regels; ++k) uit.push_back(band(posities, breedte, cel, k));
}

void Blad::leeg(std::vector<std::string>& uit, size_t kolommen, int breedte, int regels) const {
  std::string regel = "|";
  for (size_t k = 0; k < kolommen; ++k) regel += std::string(static_cast<size_t>(breedte), ' ') + "|";
  for (int k = 0; k < regels; ++k) uit.push_back(regel);
}

std::string Blad::scheiding(size_t kolommen, int breedte) {
  std::string regel = "+";
  for (size_t k = 0; k < kolommen; ++k) regel += std::string(static_cast<size_t>(breedte), '-') + "+";
  return regel;
}

void Blad::generatie3(std::vector<std::string>& uit, int c3) const {
  const std::vector<int> p{4, 5, 6, 7};
  cellen(uit, p, c3, HuwelijkCel, 2);
  uit.push_back(scheiding(p.size(), c3));
  cellen(uit, p, c3, NummerCel, 1);
  cellen(uit, p, c3, NaamCel, 4);
  cellen(uit, p, c3, GeboorteCel, 2);
  cellen(uit, p, c3, OverlijdenCel, 2);
  cellen(uit, p, c3, BeroepCel, 2);
  leeg(uit, p.size(), c3, 2);
}

void Blad::generatie2(std::vector<std::string>& uit, int c2) const {
  const std::vector<int> p{2, 3};
  leeg(uit, p.size(), c2, 1);
  cellen(uit, p, c2, HuwelijkCel, 2);
  uit.push_back(scheiding(p.size(), c2));
  cellen(uit, p, c2, NummerCel, 1);
  cellen(uit, p, c2, NaamCel, 2);
  leeg(uit, p.size(), c2, 1);
  cellen(uit, p, c2, GeboorteCel, 1);
  cellen(uit, p, c2, OverlijdenCel, 1);
  cellen(uit, p, c2, BeroepCel, 1);
  leeg(uit, p.size(), c2, 1);
}

void Blad::generatie1(std::vector<std::string>& uit, int c1) const {
  const std::vector<int> p{1};
  leeg(uit, 1, c1, 1);
  cellen(uit, p, c1, HuwelijkCel, 1);
  uit.push_back(scheiding(1, c1));
  cellen(uit, p, c1, NummerCel, 1);
  cellen(uit, p, c1, NaamCel, 1);
  leeg(uit, 1, c1, 1);
  cellen(uit, p, c1, GeboorteCel, 1);
  cellen(uit, p, c1, OverlijdenCel, 1);
  cellen(uit, p, c1, BeroepCel, 1);
  leeg(uit, 1, c1, 1);
  uit.push_back("\\" + std::string(static_cast<size_t>(c1), '-') + "/");
}

std::vector<std::string> Blad::Regels() const {
  std::vector<std::string> uit;
  if (layout_ == kLayoutPWR) {
    // 77 characters: 75 / 4 * 4 = 72, plus five bars, gives cells of 18; the lower generations
    // take 18, 37 and 75, so every line is 77 long.
    const int w = 75 / 4 * 4 + 5;
    const int c4 = (w - 5) / 4;
    uit.push_back("/" + std::string(static_cast<size_t>(w - 2), '-') + "\\");
    for (const std::vector<int>& p : {std::vector<int>{8, 10, 12, 14}, std::vector<int>{9, 11, 13, 15}}) {
      // A blank line parts the fathers' band from the mothers'; 1 + 11 + 12 + 16 + 12 + 11 gives
      // 63 lines.
      if (p[0] == 9) leeg(uit, 4, c4, 1);
      cellen(uit, p, c4, NummerCel, 1);
      cellen(uit, p, c4, NaamCel, 4);
      cellen(uit, p, c4, GeboorteCel, 2);
      cellen(uit, p, c4, OverlijdenCel, 2);
      cellen(uit, p, c4, BeroepCel, 2);
    }
    generatie3(uit, (w - 5) / 4);
    generatie2(uit, (w - 3) / 2);
    generatie1(uit, w - 2);
  } else {
    // 73 characters: eight cells of 8 plus nine bars; the widths 17, 35 and 71 below keep every
    // line at 73, and 1 + 18 + 16 + 12 + 11 gives 58 lines.
    const int w = 71 / 8 * 8 + 9;
    const int c4 = (w - 9) / 8;
    const std::vector<int> p{8, 9, 10, 11, 12, 13, 14, 15};
    uit.push_back("/" + std::string(static_cast<size_t>(w - 2), '-') + "\\");
    cellen(uit, p, c4, NummerCel, 1);
    cellen(uit, p, c4, NaamCel, 6);
    cellen(uit, p, c4, GeboorteCel, 1);
    cellen(uit, p, c4, OverlijdenCel, 1);
    cellen(uit, p, c4, BeroepCel, 3);
    leeg(uit, p.size(), c4, 6);
    generatie3(uit, 2 * c4 + 1);
    generatie2(uit, 4 * c4 + 3);
    generatie1(uit, w - 2);
  }
  return uit;
}

}  // namespace

// Each pass wraps one line off s; line k is returned, and each earlier line is cut off s, so lines
// past the text come out as blanks.
std::string RegelUitTekst(const std::string& tekst, int k, int w) {
  const auto breedte = static_cast<size_t>(w);
  std::string s = tekst;
  for (int n = 1;; ++n) {
    const std::string t = s + std::string(breedte, ' ');
    size_t p = 0;
    // p is the 1-based position of the last space in the first w characters of t; the padding
    // supplies one whenever s is shorter than w.
    for (size_t i = breedte; i >= 1 && p == 0; --i) {
      if (t[i - 1] == ' ') p = i;
    }
    size_t q = 0;
    // q is the first space after position w in s; it is used only when none lies within w, to skip
    // the rest of the too-long word.
    for (size_t i = breedte + 1; i <= s.size() && q == 0; ++i) {
      if (s[i - 1] == ' ') q = i;
    }
    if (n == k) {
      std::string regel = rt::LTrim(p > 0 ? rt::RTrim(t.substr(0, p)) : t.substr(0, breedte));
      regel.resize(breedte, ' ');
      return regel;
    }
    if (p > 0) {
      s = rt::LTrim(Vanaf(s, p));
    } else if (q > 0) {
      s = rt::LTrim(Vanaf(t, q));
    } else {
      // A long word with nothing after it: its rest, with the padding, starts the next line.
      s = Vanaf(t, breedte + 1);
    }
  }
}

std::optional<std::vector<std::string>> BladRegels(int layout, const BladPosities& posities) {
  Blad blad(layout, posities);
  if (!blad.Verzamel()) return std::nullopt;
  return blad.Regels();
}

bool SchrijfBladen(int layout, int file, const BladPosities& posities, files::Error& fout) {
  const auto regels = BladRegels(layout, posities);
  if (!regels) return false;
  for (const std::string& regel : *regels) {
    // The first failed write stops the loop; true is still returned, with the error in fout.
    if (fout = files::PrintLine(file, regel); fout.failed()) break;
  }
  return true;
}
