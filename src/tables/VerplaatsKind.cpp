#include <algorithm>

#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"
#include "tables/TabelHulp.h"
#include "tables/TabelLezen.h"
#include "tables/TabelSchrijven.h"
#include "tables/VerplaatsKind.h"

namespace {

constexpr int16_t kMaxKinderen = 29;

bool staatIn(const Kindtab& kindtab, int16_t aantal, int16_t kindNr) {
  return std::find(kindtab.begin() + 1, kindtab.begin() + 1 + aantal, kindNr) != kindtab.begin() + 1 + aantal;
}

// A table that was not read whole is not the relation's: written back, it
// would cut off the children that could not be read, or replace them all.
void meldOnleesbaar(int16_t relatieNr) {
  forms::MsgBox("Fout bij het lezen van de kinderen van Relatie" + rt::Str(relatieNr), forms::vbExclamation);
}

}  // namespace

int16_t VerplaatsKind(int16_t kindNr, int16_t oudeRelatie, int16_t nieuweRelatie) {
  RelatieMV77 relatie;
  Kindtab oud{}, nieuw{};
  int16_t aantalOud = 0, aantalNieuw = 0;
  bool toegestaan = true;

  // Everything is checked before anything is written, so that a refusal
  // leaves both relations as they were and the child is never left without
  // either.
  if (oudeRelatie != 0) {
    const bool heel = LeesKindtab(oudeRelatie, oud, aantalOud);
    MaakCompact(oud);
    if (aantalOud == 0 || (heel && !staatIn(oud, aantalOud, kindNr))) {
      forms::MsgBox("Het kind ontbreekt in de relatie van de oude ouders", forms::vbExclamation);
      toegestaan = false;
    } else if (!heel) {
      meldOnleesbaar(oudeRelatie);
      toegestaan = false;
    }
  }
  if (nieuweRelatie != 0) {
    if (!relatie.Lees(nieuweRelatie)) {
      toegestaan = false;
    } else if (!LeesKindtab(nieuweRelatie, nieuw, aantalNieuw)) {
      meldOnleesbaar(nieuweRelatie);
      toegestaan = false;
    } else {
      MaakCompact(nieuw);
      if (aantalNieuw == kMaxKinderen) {
        forms::MsgBox("Er zijn al 29 kinderen bij de nieuwe ouders", forms::vbExclamation);
        toegestaan = false;
      } else if (staatIn(nieuw, aantalNieuw, kindNr)) {
        forms::MsgBox("Het kind is al vermeld bij de nieuwe ouders", forms::vbExclamation);
        toegestaan = false;
      }
    }
  }
  if (!toegestaan) return Onwaar;

  if (oudeRelatie != 0) {
    auto plaats = std::find(oud.begin() + 1, oud.begin() + 1 + aantalOud, kindNr);
    std::copy(plaats + 1, oud.begin() + 1 + aantalOud, plaats);
    std::fill(oud.begin() + aantalOud, oud.end(), 0);
    if (!SchrijfKindtab(oudeRelatie, oud)) return Onwaar;
  }
  if (nieuweRelatie != 0) {
    nieuw[aantalNieuw + 1] = kindNr;
    return SchrijfKindtab(nieuweRelatie, nieuw);
  }
  return Waar;
}

int16_t OudeRelatieMetKind(int16_t oudeRelatie, int16_t kindNr) {
  if (oudeRelatie <= 0) return 0;
  Kindtab kinderen{};
  int16_t aantal = 0;
  // Children that could not be read (a continuation record) may hold the
  // child: the move is then left to refuse the relation.
  if (!LeesKindtab(oudeRelatie, kinderen, aantal) && aantal > 0) return oudeRelatie;
  MaakCompact(kinderen);
  return staatIn(kinderen, aantal, kindNr) ? oudeRelatie : int16_t{0};
}
