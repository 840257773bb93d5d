/*
 * Draws the ahnentafel as a sideways chart of characters. SchrijfKwstSchema clamps the depth G and
 * the column width B to 2..10, and fills posities in heap order: position p's father is at 2p and
 * its mother at 2p + 1. It finds them through ZoekOuders, then opens the output and calls Schrijf.
 * Schrijf maps each printed row to a position through the table rijen, then writes Streep's
 * stroke, the number from KwartierNrVanPositie and, for a known person, the names and years.
 */
#include "reports/ahnentafel/KwartierSchema.h"

#include <algorithm>
#include <array>

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/ahnentafel/KwartierNummer.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/common/HtmlKader.h"
#include "reports/common/KwartierZinnen.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/common/SchrijfHulp.h"
#include "reports/common/ZinOpties.h"
#include "text/TekstSchrijver.h"

using kwst::Aaneen;
using kwst::IsHtml;
using kwst::Los;
using kwst::LosOmgezet;

namespace {

constexpr int16_t kRegelsNietAfbreken = 9999;
// The chart is drawn for 2 to 10 generations with columns of 2 to 10
// characters; its tables hold the 1023 positions of 10 generations.
constexpr int kMinGen = 2, kMaxGen = 10;
// 1023 positions, indexed from 1; index 0 stays unused.
constexpr int kMaxPositie = (1 << kMaxGen) - 1;

// The generation of position p: its number of binary digits.
int Generatie(int p) {
  int g = 0;
  for (; p > 0; p /= 2) ++g;
  return g;
}

// Both results stay 0 when the person or the parents' relation is missing, so every higher
// position on that line also stays 0.
void ZoekOuders(int16_t persnr, int16_t& vader, int16_t& moeder) {
  vader = 0;
  moeder = 0;
  PersoonMV77 p;
  RelatieMV77 r;
  if (persnr <= 0 || !p.Lees(persnr)) return;
  const int16_t ouders = p.RelNrOuders();
  if (ouders <= 0 || !r.Lees(ouders)) return;
  vader = r.ManNr();
  moeder = r.VrouwNr();
}

// "/" or "\" with "=" up to the column of the parents' strokes, and a "|"
// wherever a line of an older generation passes between a parent and his
// child.
std::string Streep(int p, int g, int G, int B) {
  // The proband's row has no column before its stroke.
  if (p == 1) return "+>";
  std::string streep(static_cast<size_t>((g - 2) * B), ' ');
  streep += p % 2 == 0 ? '/' : '\\';
  streep += std::string(static_cast<size_t>(B - 1), '=');
  streep += g == G ? '=' : '+';
  streep += '>';
  // At each older level, a position on the other side from its own child lies between that child
  // and the child's child. The vertical line of the older stroke passes there. For p = 5, g = 3, G
  // = 4, B = 3 the result is "|  \==+>".
  for (int a = p, i = g; i >= 3; --i, a /= 2) {
    if (a % 2 != (a / 2) % 2) streep[static_cast<size_t>((i - 3) * B)] = '|';
  }
  return streep;
}

// The birth year (else baptism) and "-", the death year (else burial).
std::string Jaren(const PersoonMV77& p) {
  // A year of 0 counts as unknown, so baptism stands in for birth and burial for death.
  const int16_t geboren = p.GebJaar() != 0 ? p.GebJaar() : p.DoopJaar();
  const int16_t overleden = p.OvJaar() != 0 ? p.OvJaar() : p.BegrJaar();
  // An unknown year becomes four blanks, keeping the columns lined up.
  return (geboren != 0 ? rt::CStr(geboren) : std::string(4, ' ')) + "-" +
         (overleden != 0 ? rt::CStr(overleden) : std::string(4, ' '));
}

// The title and introduction lines of the text form, each followed by an
// empty line when written.
void TekstKop(const HtmlKaderTeksten& kader) {
  if (!IsBlanco(kader.titel)) {
    kwst::Regel(Getrimd(kader.titel));
    kwst::Regel("");
  }
  // Trailing blank introduction lines are dropped; blank lines between filled ones are kept.
  size_t laatste = 0;
  for (size_t k = 0; k < kader.inleiding.size(); ++k) {
    if (!IsBlanco(kader.inleiding[k])) laatste = k + 1;
  }
  for (size_t k = 0; k < laatste; ++k) kwst::Regel(Getrimd(kader.inleiding[k]));
  if (laatste > 0) kwst::Regel("");
}

SchrijfUitkomst Schrijf(Voortgang& v, const std::array<int16_t, kMaxPositie + 1>& posities, int G, int B) {
  const KwstParameters& kp = KP();
  // With G = 2, rijen maps rows 1, 2, 3 to positions 2, 1, 3: the father above the proband, the
  // mother below.
  const int laatste = (1 << G) - 1;
  std::array<int, kMaxPositie + 1> rijen{};
  for (int p = 1; p <= laatste; ++p) {
    const int g = Generatie(p);
    rijen[static_cast<size_t>((2 * (p - (1 << (g - 1))) + 1) << (G - g))] = p;
  }

  PersoonMV77 persoon;
  if (!persoon.Lees(kp.ProbandNr)) {
    // Nothing is written yet when this happens.
    HM().PersNr = -1;
    return SchrijfUitkomst::Afgebroken;
  }
  const HtmlKaderTeksten kader = KwstKaderTeksten(persoon.VoorNaamTrue(), persoon.AchterNaamTrue());
  ZetInspringing(kwst::kWaar, 0);
  if (IsHtml()) {
    SchrijfHtmlKop(kader);
    kwst::Regel("<BR>");
    kwst::Regel("<PRE>");
  } else {
    TekstKop(kader);
  }

  HM().RegelBreedte = kRegelsNietAfbreken;
  const std::string probandNr = rt::Trim(kp.KwNrProband);
  // The last position has the largest number, so its length is the width the numbers are aligned
  // to.
  const size_t breedte = KwartierNrVanPositie(probandNr, laatste).size();
  const int16_t aantalPersonen = persoon.AantalRecords();
  for (int rij = 1; rij <= laatste; ++rij) {
    const int p = rijen[static_cast<size_t>(rij)];
    const int g = Generatie(p);
    v.ToonAantal(static_cast<int16_t>(rij));
    Aaneen(Streep(p, g, G, B));
    const std::string nummer = KwartierNrVanPositie(probandNr, p);
    if (kp.KwUitlijnen != 0) {
      // The number is indented to its generation's column and then padded on the left to breedte,
      // so the numbers line up on the right.
      Aaneen(std::string(static_cast<size_t>((G - g) * B + 1) + breedte - std::min(breedte, nummer.size()), ' ') +
             nummer + ".");
    } else {
      Los(nummer + ".");
    }
    const int16_t nr = posities[static_cast<size_t>(p)];
    // Only record numbers from 2 up to the file's record count are read. Other values, including 0
    // for unknown, leave the line with just the stroke and number.
    if (nr >= 2 && nr <= aantalPersonen) {
      v.ToonPersoon(nr);
      if (persoon.Lees(nr)) {
        LosOmgezet(rt::LTrim(persoon.VoorNaamTrue() + " " + persoon.AchterNaamTrue()));
        if (HM().KwOokNummers != 0) Los(NummerTekst(nr));
        if (kp.KwOokJaren != 0) Los(Jaren(persoon));
      }
    }
    kwst::EindeAlinea();
  }
  kwst::Regel("");
  if (IsHtml()) {
    for (const char* regel : {"</PRE>", "<BR>", "<BR>", "", "<HR>"}) kwst::Regel(regel);
    SchrijfHtmlVoet(kader);
  } else {
    // Indentation 1 applies only to the text tail.
    ZetInspringing(kwst::kWaar, 1);
    SchrijfTekstStaart(kader);
  }
  kwst::Regel("");
  return SchrijfUitkomst::Klaar;
}

}  // namespace

SchrijfUitkomst SchrijfKwstSchema(const std::string& pad, Voortgang& voortgang) {
  const KwstParameters& kp = KP();
  // A setting of 0 or 50 becomes 2 or 10.
  const int G = std::clamp<int>(kp.KwMaxGen, kMinGen, kMaxGen);
  const int B = std::clamp<int>(kp.KwBreedteGen, kMinGen, kMaxGen);
  std::array<int16_t, kMaxPositie + 1> posities{};
  posities[1] = kp.ProbandNr;
  // Only positions below the last generation ask for parents, so 2p + 1 never passes 2^G - 1.
  for (int p = 1; p < (1 << (G - 1)); ++p) {
    ZoekOuders(posities[static_cast<size_t>(p)], posities[static_cast<size_t>(2 * p)],
               posities[static_cast<size_t>(2 * p + 1)]);
  }
  // The ancestors are all looked up before the file is opened; a file that will not open gives
  // Fout.
  RapportUitvoer uitvoer(pad);
  if (!uitvoer.Open()) return SchrijfUitkomst::Fout;
  // Kept alive for the whole of Schrijf.
  const ZinOptiesVoor opties(KwstZinOpties());
  const SchrijfUitkomst uitkomst = Schrijf(voortgang, posities, G, B);
  // A failed close turns any outcome into Fout.
  if (!uitvoer.SluitGoed()) return SchrijfUitkomst::Fout;
  return uitkomst;
}
