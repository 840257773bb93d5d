/*
 * Writes the index of the ahnentafel by walking the Kwartiertabel slot by slot. Schrijf writes the
 * frame and the proband's rows, then calls paar over and over; paar moves j past one or two parent
 * slots. Each row comes from regel, and relaties, schoonouders and broersZussen add the other
 * partners, their parents and the brothers and sisters. lees and leesRelatie share the buffers
 * persoon_ and relatie_ and throw KwstLeesfout when a read fails. regel, relaties and schoonouders
 * read into records of their own, so a reference a caller holds from lees stays valid across them.
 */
#include "reports/ahnentafel/KwartierIndex.h"

#include <algorithm>

#include "base/Hoofdmodule.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/ahnentafel/KwartierNummer.h"
#include "reports/ahnentafel/KwartierVerwanten.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/ahnentafel/KwstSchrijfKader.h"
#include "reports/common/HtmlKader.h"
#include "reports/common/KwartierZinnen.h"
#include "reports/common/SchrijfHulp.h"
#include "text/TekstSchrijver.h"

using kwst::Aaneen;
using kwst::IsHtml;

namespace {

// Surrounds the link target in regel's HTML cell.
constexpr char kQuote = '"';
// Put into HM().RegelBreedte by Schrijf; it is far wider than a row of the index, which is at most
// 99 characters of fields.
constexpr int16_t kRegelsNietAfbreken = 9999;

// The value followed by blanks and cut to the width.
std::string Veld(std::string waarde, size_t breedte) {
  // resize pads with blanks or cuts the tail: Veld("Jansen", 8) gives "Jansen  ", and
  // Veld("Jansen", 4) gives "Jans".
  waarde.resize(breedte, ' ');
  return waarde;
}

// Writes the whole index for one Voortgang, using the table and parameters it takes from KT() and
// KP() when it is built.
class IndexSchrijver {
 public:
  explicit IndexSchrijver(Voortgang& voortgang) : v_(voortgang), kt_(KT()), kp_(KP()) {}

  SchrijfUitkomst Schrijf();

 private:
  // Every call reads into the same persoon_, so a reference from an earlier call now shows the new
  // record. A failed read leaves the report through KwstLeesfout.
  PersoonMV77& lees(int16_t nr) {
    if (!persoon_.Lees(nr)) throw KwstLeesfout{};
    return persoon_;
  }
  RelatieMV77& leesRelatie(int16_t nr) {
    if (!relatie_.Lees(nr)) throw KwstLeesfout{};
    return relatie_;
  }
  // KwstVergelijk gives -1 when nummer >= KwVanafKwartier. With a start of "8", the number "12" is
  // written and "5" is not.
  bool vanaf(const std::string& nummer) const { return KwstVergelijk(nummer, kp_.KwVanafKwartier) != 0; }

  // HTML gets the text escaped inside a cell; text form gets the field as it is, already padded to
  // width by Veld.
  void cel(const std::string& tekst) { Aaneen(IsHtml() ? "<TD>" + HtmlTekst(tekst) + "</TD>" : tekst); }
  void regel(int16_t persnr, const std::string& nummer, const std::string& code);
  void relaties(int16_t persnr, int16_t huidigeRelatie, int16_t geslacht, const std::string& nummer);
  void schoonouders(const std::string& nummer, int16_t relnr);
  void broersZussen(int16_t relnr, int16_t persnr, const std::string& label);
  void proband();
  void paar(int& j);

  Voortgang& v_;
  Kwartiertabel& kt_;
  KwstParameters& kp_;
  PersoonMV77 persoon_;
  RelatieMV77 relatie_;
};

// A person who cannot be read gives no row at all. The columns are surname 30, first names 31,
// number 26 and code 4, plus the record number in 8 when KwOokNummers is set.
void IndexSchrijver::regel(int16_t persnr, const std::string& nummer, const std::string& code) {
  PersoonMV77 p;
  if (!p.Lees(persnr)) return;
  if (IsHtml()) kwst::Regel("<TR>");
  cel(Veld(p.AchterNaamVVC(), 30));
  cel(Veld(p.VoorNaamTrue(), 31));
  // In HTML the number becomes a link to the anchor of that number in the file named by
  // KwHTMLfile.
  if (IsHtml()) {
    // The link target is data too: escaped, and always quoted.
    Aaneen("<TD><A HREF=" + std::string(1, kQuote) + HtmlTekst(Getrimd(kp_.KwHTMLfile.Tekst())) + "#" +
           HtmlTekst(nummer) + kQuote + ">" + HtmlTekst(nummer) + "</A></TD>");
  } else {
    cel(Veld(nummer, 26));
  }
  cel(Veld(code, 4));
  if (HM().KwOokNummers != 0) cel(Veld(NummerTekst(persnr), 8));
  if (IsHtml()) Aaneen("</TR>");
  kwst::EindeAlinea();
}

// A "P" row for each other partner of the person, each followed by the
// partner's parents.
void IndexSchrijver::relaties(int16_t persnr, int16_t huidigeRelatie, int16_t geslacht, const std::string& nummer) {
  // Reads into its own record, because regel and schoonouders, called inside the loop, read
  // records too.
  PersoonMV77 p;
  if (!p.Lees(persnr)) return;
  Huwtab huwtab{};
  const int16_t aantal = p.VulHuwtab(persnr, huwtab);
  RelatieMV77 r;
  for (int k = 1; k <= aantal; ++k) {
    // Empty entries are skipped, and so is huidigeRelatie, the relation whose partner already has
    // a row of its own.
    if (huwtab[k] <= 0 || huwtab[k] == huidigeRelatie) continue;
    int16_t partner = 0;
    // geslacht 0 means the person is the husband, so the partner is the wife; an unreadable
    // relation or an empty side gives partner 0 and no row.
    if (r.Lees(huwtab[k])) partner = geslacht == 0 ? r.VrouwNr() : r.ManNr();
    if (partner == 0) continue;
    regel(partner, nummer, "P");
    PersoonMV77 q;
    // A partner who cannot be read passes relation 0, and schoonouders then writes nothing.
    schoonouders(nummer, q.Lees(partner) ? q.RelNrOuders() : int16_t{0});
  }
}

void IndexSchrijver::schoonouders(const std::string& nummer, int16_t relnr) {
  RelatieMV77 r;
  // No parents known, or their relation cannot be read: no "SO" rows.
  if (relnr == 0 || !r.Lees(relnr)) return;
  if (r.ManNr() != 0) regel(r.ManNr(), nummer, "SO");
  if (r.VrouwNr() != 0) regel(r.VrouwNr(), nummer, "SO");
}

// The children of relation relnr, lettered after their place among the
// children, leaving out the ancestor himself (but not the proband).
void IndexSchrijver::broersZussen(int16_t relnr, int16_t persnr, const std::string& label) {
  // Throws if the parents' relation cannot be read; VulKindtab then fills the child table from it.
  leesRelatie(relnr);
  Kindtab kindtab{};
  relatie_.VulKindtab(relnr, kindtab);
  // At most 29 children, and the list stops at the first empty entry.
  for (int16_t k = 1; k <= 29 && kindtab[k] != 0; ++k) {
    if (kindtab[k] == persnr && persnr != kp_.ProbandNr) continue;
    PersoonMV77 kind;
    // A child who cannot be read ends the whole list, not just that child.
    if (!kind.Lees(kindtab[k])) return;
    // kWaar is passed only when the table has a second child.
    const std::string lab = VolgLetter(k, kindtab[2] != 0 ? kwst::kWaar : 0, label);
    const int16_t geslacht = kind.Geslacht() == "V" ? 1 : 0;
    regel(kindtab[k], lab, "BZ");
    // Passing relation 1 lists every partner of the brother or sister, as for the proband.
    relaties(kindtab[k], 1, geslacht, lab);
  }
}

void IndexSchrijver::proband() {
  const std::string nummer = Getrimd(kp_.KwNrProband);
  const int16_t nr = kt_.KwPers[0];
  const int16_t ouders = lees(nr).RelNrOuders();
  // Unless KwSoortUitv is 1, a proband with known parents appears only among the brothers and
  // sisters, with letters under the proband's number, and gets no "K" row.
  if (kp_.KwSoortUitv != 1 && ouders > 0) return broersZussen(ouders, nr, nummer);
  if (IsHtml()) kwst::Regel("<BR>");
  regel(nr, nummer, "K");
  // Relation 1 is the administration record: every partner is listed.
  relaties(nr, 1, static_cast<int16_t>(kt_.KwGen[0] & kMoederBit), nummer);
}

// One father and mother pair of the table (or a parent alone) with their
// other partners and, when asked, their brothers and sisters.
void IndexSchrijver::paar(int& j) {
  // slot -1 means this parent is not in the pair. herhaling marks a negative table entry, a person
  // already written at another slot.
  struct Ouder {
    int slot = -1;
    int16_t persoon = 0;
    bool herhaling = false;
    std::string nummer;
    bool inBereik = false;
    int16_t ouders = 0;
  };
  Ouder vader, moeder;
  v_.ToonKwartieren(static_cast<int16_t>(j));
  // Two neighbouring slots with the same child are father and mother. A lone slot is placed by its
  // mother bit, and j moves on by one instead of two.
  if (j < kt_.AantalKwartieren - 1 && kt_.KwKind[j] == kt_.KwKind[j + 1]) {
    vader.slot = j;
    moeder.slot = j + 1;
    v_.ToonPersoon(kt_.KwPers[j]);
    j += 2;
  } else {
    ((kt_.KwGen[j] & kMoederBit) != 0 ? moeder : vader).slot = j;
    j += 1;
  }
  for (Ouder* o : {&vader, &moeder}) {
    if (o->slot < 0) continue;
    o->herhaling = kt_.KwPers[o->slot] < 0;
    o->persoon = PersoonVanSlot(o->slot);
    o->nummer = KwartierNrVanSlot(static_cast<int16_t>(o->slot));
    o->inBereik = vanaf(o->nummer);
  }
  // KwKind is one-based, so this is the child of the last slot taken. Its parents' relation is the
  // pair's own, and relaties leaves it out.
  const int16_t lijnRelatie = lees(PersoonVanSlot(kt_.KwKind[j - 1] - 1)).RelNrOuders();

  if (vader.slot >= 0 && vader.inBereik) {
    regel(vader.persoon, vader.nummer, "V");
    // A repeat gets its own row but not its partners again.
    if (!vader.herhaling) relaties(vader.persoon, lijnRelatie, 0, vader.nummer);
  }
  if (moeder.slot >= 0) {
    v_.ToonKwartieren(static_cast<int16_t>(j));
    v_.ToonPersoon(moeder.persoon);
  }
  // Read here after regel and relaties have finished with the buffer; repeats are kept out of the
  // sibling rows below.
  if (vader.slot >= 0 && vader.inBereik) vader.ouders = lees(vader.persoon).RelNrOuders();
  if (moeder.slot >= 0 && moeder.inBereik) {
    if (IsHtml()) kwst::Regel("<BR>");
    regel(moeder.persoon, moeder.nummer, "M");
    if (!moeder.herhaling) {
      moeder.ouders = lees(moeder.persoon).RelNrOuders();
      relaties(moeder.persoon, lijnRelatie, 1, moeder.nummer);
    }
  }
  // Brothers and sisters only in KwSoortUitv 3, and only when both parents are in the pair and in
  // range.
  if (kp_.KwSoortUitv == 3 && vader.slot >= 0 && moeder.slot >= 0 && vader.inBereik && moeder.inBereik) {
    for (const Ouder* o : {&vader, &moeder}) {
      if (!o->herhaling && o->ouders > 0) broersZussen(o->ouders, o->persoon, o->nummer);
    }
  }
}

SchrijfUitkomst IndexSchrijver::Schrijf() {
  // Must come before any row is written.
  HM().RegelBreedte = kRegelsNietAfbreken;
  ZetInspringing(kwst::kWaar, 0);
  v_.ToonKwartieren(1);
  v_.ToonPersoon(kt_.KwPers[0]);
  PersoonMV77& p = lees(kt_.KwPers[0]);
  HtmlKaderTeksten kader = KwstKaderTeksten(p.VoorNaamTrue(), p.AchterNaamTrue());
  if (IsHtml()) {
    SchrijfHtmlKop(kader);
    kwst::Regel("<TABLE>");
  }
  // The proband's rows only when the proband's number is at or past the start number.
  if (vanaf(kp_.KwNrProband)) proband();

  // With an empty table, aantal is 1 and no pair is written.
  const int aantal = std::max<int>(kt_.AantalKwartieren, 1);
  int j = 1;
  while (j < aantal) {
    // An abort is checked between pairs and skips the footer.
    if (v_.Afbreken()) return SchrijfUitkomst::Afgebroken;
    paar(j);
  }
  v_.ToonKwartieren(static_cast<int16_t>(j));
  if (IsHtml()) {
    kwst::Regel("</TABLE>");
    kwst::Regel("<HR>");
    SchrijfHtmlVoet(kader);
  } else {
    SchrijfTekstStaart(kader);
  }
  kwst::Regel("");
  return SchrijfUitkomst::Klaar;
}

}  // namespace

// The IndexSchrijver is built and run inside SchrijfInKader.
SchrijfUitkomst SchrijfKwstIndex(const std::string& pad, Voortgang& voortgang) {
  return SchrijfInKader<IndexSchrijver>(pad, voortgang);
}
