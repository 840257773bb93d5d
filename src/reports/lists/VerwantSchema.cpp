/*
 * Draws the chain found by the relationship search as a grid of ten-character cells. The chain is
 * read from b back to a. Its steps up and down set the number of rows, and partners and turns set
 * the columns. Rows are then written from the highest rij to the lowest, so a parent, one rij
 * above its child, prints above it.
 */
#include "reports/lists/VerwantSchema.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/Number.h"
#include "text/TekstSchrijver.h"

namespace {

// Where the chain goes on from a cell.
enum Verder : int16_t { Omlaag = 0, Opzij = 1, Omhoog = 2, Einde = 3 };

struct Cel {
  int16_t persoon = 0;
  int16_t verder = Omlaag;
};

constexpr size_t kCelBreedte = 10;

}  // namespace

void SchrijfVerwantSchema(const Verwantenlijst& lijst, int pos, int16_t a) {
  std::vector<const Verwant*> keten;
  for (int k = pos; k != 0; k = lijst.verwanten[static_cast<size_t>(k)].van) {
    keten.push_back(&lijst.verwanten[static_cast<size_t>(k)]);
  }

  int g = 0, top = 0, bodem = 0, kolommen = 2;
  for (const Verwant* v : keten) {
    if (v->band == Band::Ouder) --g;
    if (v->band == Band::Kind) ++g;
    if (v->band == Band::Partner) ++kolommen;
    top = std::max(top, g);
    bodem = std::min(bodem, g);
  }
  const int rijen = 2 * (top - bodem) + 1;

  // Turns open columns too; the grid grows to whatever column is reached.
  std::vector<std::vector<Cel>> raster(static_cast<size_t>(kolommen + 1), std::vector<Cel>(static_cast<size_t>(rijen)));
  auto cel = [&](int kolom, int rij) -> Cel& {
    if (kolom >= static_cast<int>(raster.size())) {
      raster.resize(static_cast<size_t>(kolom + 1), std::vector<Cel>(static_cast<size_t>(rijen)));
    }
    return raster[static_cast<size_t>(kolom)][static_cast<size_t>(rij)];
  };

  int rij = top - bodem, kolom = 1, draai = 0;
  for (const Verwant* v : keten) {
    // verder starts as the band cast to int16_t, because Ouder, Partner and Kind have the same
    // numbers as Omlaag, Opzij and Omhoog.
    cel(kolom, rij) = {v->persoon, static_cast<int16_t>(v->band)};
    // At a turn the person is drawn twice, side by side. Take siblings a and b of parent P, where
    // the chain is b (Kind), P (Ouder). b goes in column 1. P, one row above, turns Opzij into
    // column 2, and a ends below P there. The top row reads "+ P----" then "+", and the row below
    // reads "| b" then "| a".
    if (v->band == Band::Ouder) {
      if (draai == 1) {
        cel(kolom, rij).verder = Opzij;
        ++kolom;
        cel(kolom, rij) = {v->persoon, Omlaag};
        draai = 0;
      } else {
        draai = -1;
      }
      --rij;
    } else if (v->band == Band::Kind) {
      if (draai == -1) {
        cel(kolom, rij).verder = Opzij;
        ++kolom;
        cel(kolom, rij) = {v->persoon, Omhoog};
        draai = 0;
      } else {
        draai = 1;
      }
      ++rij;
    } else {
      ++kolom;
      draai = 0;
    }
  }
  cel(kolom, rij) = {a, Einde};

  const int laatsteKolom = static_cast<int>(raster.size()) - 1;
  for (int r = rijen - 1; r >= 0; --r) {
    int16_t vorige = -1;
    for (int k = 1; k <= laatsteKolom; ++k) {
      const Cel& c = cel(k, r);
      std::string tekst;
      if (c.persoon == 0) {
        tekst = "   ";
      } else if (c.persoon == vorige) {
        tekst = "+";
      } else {
        const bool opzij = c.verder == Opzij || (k > 1 && cel(k - 1, r).verder == Opzij);
        tekst = std::string(opzij ? "+" : "|") + " " + rt::CStr(c.persoon);
        if (c.verder == Opzij) tekst += "----";
      }
      vorige = c.persoon;
      // A longer text is cut off, so the columns stay ten characters apart.
      tekst.resize(kCelBreedte, ' ');
      SchrijfTekst(tekst, 0, -1);
    }
    SchrijfTekst("", -1, -1);
  }
}
