/*
 * Writes the descendant genealogy through the shared text writer, from the tree GB() and the
 * GenParameters from GP(). SchrijfGenealogie opens the report file and lets one Schrijver write
 * the head, the Stamouder's entry, the other nodes in generation or depth-first order, and the
 * foot; then it closes the file. A Schrijver first maps each person to the node of their first
 * entry, so repeated persons and children elsewhere can point to that label. VolgendeInTak
 * supplies the depth-first walk.
 */
#include "reports/descendants/GenealogieSchrijver.h"

#include <unordered_map>

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "reports/common/KwartierZinnen.h"
#include "reports/common/OpmerkingRegels.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/common/SchrijfHulp.h"
#include "reports/common/VasteTekst.h"
#include "reports/common/ZinOpties.h"
#include "reports/descendants/GenBoom.h"
#include "reports/descendants/GenKader.h"
#include "reports/descendants/GenNummer.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/RelatiesEnKinderen.h"
#include "text/TekstSchrijver.h"

using kwst::Aaneen;
using kwst::IsHtml;
using kwst::Los;

namespace {

// -1 is the true value that the writer calls take.
constexpr int16_t kWaar = -1;
constexpr int16_t kAlgemeen = 4096;
constexpr int16_t kVoorGenealogie = 4;

void Sluitend(const std::string& tekst, bool aaneen) { SchrijfTekst(tekst, kWaar, aaneen ? kWaar : int16_t{0}); }

std::string Anker(const std::string& naam) { return "<A NAME=\"" + naam + "\"></A>"; }
std::string Link(const std::string& doel, const std::string& tekst) {
  return "<A HREF=\"#" + doel + "\">" + tekst + "</A>";
}

class Schrijver {
 public:
  explicit Schrijver(Voortgang& voortgang) : v_(voortgang), boom_(GB()), gp_(GP()) {
    // Only positive GenPers values are persons, and emplace keeps the first node: with GenPers {5,
    // 7, -1, 7}, person 7 maps to node 1, not 3.
    for (int16_t j = 0; j < boom_.AantalHoofdpersonen; ++j) {
      if (boom_.GenPers[j] > 0) eersteNode_.emplace(boom_.GenPers[j], j);
    }
  }

  SchrijfUitkomst Schrijf();

 private:
  std::string label(int16_t node) const { return GenNummer(boom_.GenKenmerk[node], boom_.GenVolgNr[node], 0); }
  int16_t vrouw(int16_t node) const { return (boom_.GenKenmerk[node] & kGenVrouwBit) != 0 ? 1 : 0; }

  // The label of the first entry of a person, empty when the person has none.
  std::string entry(int16_t persoon) const {
    const auto it = eersteNode_.find(persoon);
    return it == eersteNode_.end() ? std::string() : label(it->second);
  }

  void kop(const HtmlKaderTeksten& kader);
  void generatieKop();
  void entryKop(int16_t node);
  std::string verwijzing(int16_t node) const;
  void algemeen(int16_t opmRecord, int16_t opmCode, bool aaneen);
  void entryTekst(int16_t node, int16_t persoon, int16_t herhaling, bool aaneen);
  void stamouder(const PersoonMV77& stam);
  bool perGeneratie();
  bool perTak();

  Voortgang& v_;
  const GenBoom& boom_;
  const GenParameters& gp_;
  std::unordered_map<int16_t, int16_t> eersteNode_;
  // Lets RelatiesEnKinderen look up a person's first-entry label through this writer's map.
  EigenEntry eigenEntry_ = [this](int16_t persoon) { return entry(persoon); };
  int16_t huidigeGen_ = 1;
};

void Schrijver::kop(const HtmlKaderTeksten& kader) {
  if (IsHtml()) {
    SchrijfHtmlKop(kader);
    kwst::Regel("<BR>");
    return;
  }
  if (!IsBlanco(kader.titel)) kwst::Regel(kader.titel);
  size_t laatste = 0;
  // Only intro lines up to the last non-blank one are written: {a, blank, c, blank} gives a, a
  // blank line, then c.
  for (size_t k = 0; k < kader.inleiding.size(); ++k) {
    if (!IsBlanco(kader.inleiding[k])) laatste = k + 1;
  }
  for (size_t k = 0; k < laatste; ++k) kwst::Regel(Getrimd(kader.inleiding[k]));
}

void Schrijver::generatieKop() {
  const int16_t g = huidigeGen_;
  // Every heading after the first gets an extra paragraph end, to set it off from the entries
  // before it.
  if (g > 1) kwst::EindeAlinea();
  kwst::EindeAlinea();
  if (IsHtml()) Aaneen("<HR><H4>");
  const std::string cijfer = RomeinsCijfer(g);
  Aaneen("Generatie " + cijfer);
  if (IsHtml()) {
    Aaneen(Anker(cijfer));
    if (g > 1) {
      const std::string vorige = RomeinsCijfer(static_cast<int16_t>(g - 1));
      Aaneen(Link(vorige, "(Generatie " + vorige + ")"));
    }
    if (g < gp_.GenMaxGen) {
      const std::string volgende = RomeinsCijfer(static_cast<int16_t>(g + 1));
      Aaneen(Link(volgende, "(Generatie " + volgende + ")"));
    }
    Sluitend("</H4>", true);
  }
  kwst::EindeAlinea();
}

void Schrijver::entryKop(int16_t node) {
  const std::string naam = label(node);
  GenLabel(naam);
  if (IsHtml()) Aaneen(Anker(naam));
}

// "(zn. van IIa) ": the entry points back to the entry of its parent.
std::string Schrijver::verwijzing(int16_t node) const {
  if (gp_.GenVerwijzing == 0) return {};
  const int16_t sekse = boom_.GenKenmerk[node] & (kGenManBit | kGenVrouwBit);
  // With both sex bits set, or neither, the word is k.
  const std::string woord = sekse == kGenManBit ? "zn." : sekse == kGenVrouwBit ? "dr." : "k.";
  const std::string ouder = label(boom_.GenOuder[node]);
  if (!IsHtml()) return "(" + woord + " van " + ouder + ") ";
  return "(" + woord + " van " + Link(ouder, ouder) + ")";
}

// The general remarks of a person, each in a paragraph of its own; in HTML
// inside a list when the person has any.
void Schrijver::algemeen(int16_t opmRecord, int16_t opmCode, bool aaneen) {
  if (!HuidigeZinOpties().opmerkingen) return;
  const bool lijst = IsHtml() && (opmCode & kAlgemeen) != 0;
  if (lijst) Sluitend("<UL>", aaneen);
  OpmerkingRegels(opmRecord, opmCode, kAlgemeen, kWaar);
  if (lijst) Sluitend("</UL>", aaneen);
}

// The entry of a node after its label: a repeat only points to the first
// entry of its person.
void Schrijver::entryTekst(int16_t node, int16_t persoon, int16_t herhaling, bool aaneen) {
  const std::string terug = verwijzing(node);
  if (herhaling != 0) {
    // GenPers holds a repeat as the negated node of the person's first entry, so -4 points to node
    // 4's label; the person's text is not written again.
    Los("= " + label(static_cast<int16_t>(-herhaling)) + ".");
    return;
  }
  PersoonRegel(persoon, terug);
  PersoonMV77 p;
  int16_t opmRecord = 0, opmCode = 0;
  // A person that cannot be read still gets the remarks call, with record and code 0, which opens
  // no HTML list.
  if (p.Lees(persoon)) {
    opmRecord = p.OpmRecord();
    opmCode = p.OpmCode();
  }
  algemeen(opmRecord, opmCode, aaneen);
  RelatiesEnKinderen(persoon, vrouw(node), true, true, eigenEntry_);
}

void Schrijver::stamouder(const PersoonMV77& stam) {
  const int16_t nr = boom_.GenPers[0];
  huidigeGen_ = 1;
  if (gp_.GenPerGeneratie != 0) generatieKop();
  entryKop(0);
  PersoonRegel(nr);
  if (stam.RelNrOuders() > 0) OudersVerwijzing(vrouw(0), stam.RelNrOuders());
  algemeen(stam.OpmRecord(), stam.OpmCode(), true);
  RelatiesEnKinderen(nr, vrouw(0), true, true, eigenEntry_);
  Sluitend(".", true);
}

bool Schrijver::perGeneratie() {
  // Nodes are taken in array order and the generation only ever goes up by one. A heading is
  // written each time a node's generation differs from the current one.
  for (int16_t k = 1; k < boom_.AantalHoofdpersonen; ++k) {
    // Checked before every node; a stop returns false, and Schrijf then reports Afgebroken without
    // writing the foot.
    if (v_.Afbreken()) return false;
    v_.ToonAantal(k);
    int16_t p = boom_.GenPers[k];
    const int16_t herhaling = p < 0 ? p : int16_t{0};
    p = boom_.Persoon(k);
    v_.ToonPersoon(p);
    if (p > 0) {
      if (boom_.Generatie(k) != huidigeGen_) {
        ZetInspringing(kWaar, 0);
        ++huidigeGen_;
        generatieKop();
      }
      if (IsHtml()) Sluitend("<BR>", true);
      entryKop(k);
      entryTekst(k, p, herhaling, false);
    }
    if (herhaling == 0) Aaneen(".");
    if (IsHtml()) Sluitend("<BR>", true);
  }
  // Shows the full count, since the loop stops one short of it.
  v_.ToonAantal(boom_.AantalHoofdpersonen);
  return true;
}

bool Schrijver::perTak() {
  // Starts from the Stamouder's node 0 and stops when VolgendeInTak returns 0; node 0 has already
  // been written by stamouder.
  for (int16_t k = VolgendeInTak(boom_, 0); k > 0; k = VolgendeInTak(boom_, k)) {
    if (v_.Afbreken()) return false;
    v_.ToonAantal(k);
    const int16_t herhaling = boom_.GenPers[k] < 0 ? boom_.GenPers[k] : int16_t{0};
    const int16_t p = boom_.Persoon(k);
    if (p <= 0) continue;
    v_.ToonPersoon(p);
    ZetInspringing(kWaar, 0);
    if (IsHtml()) Aaneen("<BR>");
    kwst::EindeAlinea();
    entryKop(k);
    entryTekst(k, p, herhaling, true);
  }
  return true;
}

SchrijfUitkomst Schrijver::Schrijf() {
  PersoonMV77 stam;
  // Without the Stamouder's record nothing is written, and PersNr -1 ends the chain.
  if (!stam.Lees(boom_.GenPers[0])) {
    HM().PersNr = -1;
    return SchrijfUitkomst::Fout;
  }
  ZinOptiesVoor opties({gp_.GenHtmlUitvoer != 0, gp_.GenOokOpm != 0, gp_.GenOokNummers != 0, OpmMV77().AantalRecords(),
                        kVoorGenealogie});
  HtmlKaderTeksten kader = GenKaderTeksten("Genealogie", stam.VoorNaamTrue(), stam.AchterNaamTrue());
  kader.emailTekstZoalsOpgeslagen = true;
  ZetInspringing(kWaar, 0);
  kop(kader);
  stamouder(stam);
  if (!(gp_.GenPerGeneratie != 0 ? perGeneratie() : perTak())) return SchrijfUitkomst::Afgebroken;
  if (IsHtml()) {
    kwst::EindeAlinea();
    kwst::Regel("<HR>");
    SchrijfHtmlVoet(kader);
  } else {
    SchrijfGenTekstVoet(kader);
  }
  kwst::EindeAlinea();
  return SchrijfUitkomst::Klaar;
}

}  // namespace

int16_t VolgendeInTak(const GenBoom& boom, int16_t n) {
  const int16_t aantal = boom.AantalHoofdpersonen;
  // Children are searched only after n, and siblings must sit in consecutive slots. With GenOuder
  // {-, 0, 0, 1, 1}, the walk from 0 gives 1, 3, 4, 2 and then 0.
  for (int16_t m = static_cast<int16_t>(n + 1); m < aantal; ++m) {
    if (boom.GenOuder[m] == n) return m;
  }
  // With no child, climb: n's right neighbour is next when it shares n's parent; otherwise the
  // same test is tried on the parent.
  while (n > 0) {
    if (n + 1 < aantal && boom.GenOuder[n + 1] == boom.GenOuder[n]) return static_cast<int16_t>(n + 1);
    n = boom.GenOuder[n];
  }
  return 0;
}

SchrijfUitkomst SchrijfGenealogie(const std::string& pad, Voortgang& voortgang) {
  RapportUitvoer uitvoer(pad);
  if (!uitvoer.Open()) return SchrijfUitkomst::Fout;
  const SchrijfUitkomst uitkomst = Schrijver(voortgang).Schrijf();
  // A failed close turns even a finished or stopped report into Fout.
  if (!uitvoer.SluitGoed()) return SchrijfUitkomst::Fout;
  return uitkomst;
}
