/*
 * Writes the ahnentafel in full, generation by generation. Schrijf first works out each slot's
 * kwartier number from its child's and sets the generation bounds. It then writes the proband and
 * calls schrijfPaar for one or two parent slots at a time. The two record buffers are cached by
 * number, and persoonNr_ or relatieNr_ must be reset to 0 after any call that may load another
 * record into them. link_ moves through the slots as parents get linked, so ouderLinks runs for
 * every slot, written or not. kp_.KwHuidigeGen holds the generation of the last heading.
 */
#include "reports/ahnentafel/KwartierSchrijver.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/Hoofdmodule.h"
#include "base/Opmaak.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/ahnentafel/KwartierNummer.h"
#include "reports/ahnentafel/KwartierVerwanten.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/ahnentafel/KwstSchrijfKader.h"
#include "reports/common/HtmlKader.h"
#include "reports/common/KwartierZinnen.h"
#include "reports/common/OpmerkingRegels.h"
#include "reports/common/RelatieRegel.h"
#include "reports/common/SchrijfHulp.h"
#include "reports/common/ZinOpties.h"
#include "text/TekstSchrijver.h"

using kwst::Aaneen;
using kwst::IsHtml;
using kwst::Los;

namespace {

// The rubriek for a person's remarks; the couple's remarks use -256.
constexpr int16_t kAlgemeen = 4096;

struct Ouder {
  int slot = -1;  // -1: not in this pair
  int16_t persoon = 0;
  int16_t herhaling = 0;  // the negative table entry of a repeat, else 0
  std::string nummer;
  // Whether the number is at or past the start, so that a paragraph is written.
  bool geschreven = false;
  // Copied out while the person's record is in the buffer, before later reads replace it.
  int16_t relNrOuders = 0, opmRecord = 0, opmCode = 0;
};

// Writes the whole report; each instance holds the per-slot numbers and parent relations for one
// run.
class Schrijver {
 public:
  explicit Schrijver(Voortgang& voortgang) : v_(voortgang), kt_(KT()), kp_(KP()) {}

  SchrijfUitkomst Schrijf();

 private:
  // Every number in the table is at least the proband's: when that one is
  // written from, all are.
  bool vanaf(const std::string& nummer) const { return allesVanaf_ || KwstVergelijk(nummer, kp_.KwVanafKwartier) != 0; }

  // The record of nr; the record read last for it is used again, as nothing
  // writes the files while the report is made. A call that may read another
  // record into the buffer (a continuation) forgets it.
  PersoonMV77& lees(int16_t nr) {
    // The cache is cleared before reading, so a failed read does not leave an old number marking
    // the buffer as valid.
    if (nr != persoonNr_) {
      persoonNr_ = 0;
      if (!persoon_.Lees(nr)) throw KwstLeesfout{};
      persoonNr_ = nr;
    }
    return persoon_;
  }
  RelatieMV77& leesRelatie(int16_t nr) {
    // RelNr is set on every call, even when the buffer already holds the relation.
    HM().RelNr = nr;
    if (nr != relatieNr_) {
      relatieNr_ = 0;
      if (!relatie_.Lees(nr)) throw KwstLeesfout{};
      relatieNr_ = nr;
    }
    return relatie_;
  }
  // The relation of the parents of the person in slot, kept from when he
  // was written: each pair asks it of its child.
  int16_t ouderRelatie(int slot) {
    // A reference into the vector, so a relation found here is stored for the next pair that asks.
    int16_t& relatie = ouderRelaties_[slot];
    if (relatie < 0) relatie = lees(PersoonVanSlot(slot)).RelNrOuders();
    return relatie;
  }
  Kindtab kinderenVan(int16_t relatie) {
    Kindtab kinderen{};
    leesRelatie(relatie).VulKindtab(relatie, kinderen);
    // The next leesRelatie reads the relation again instead of trusting the buffer.
    relatieNr_ = 0;
    return kinderen;
  }

  void kwLabel(const std::string& label);
  void generatieKop();
  // An anchor and a link, built in one buffer: every entry has a few.
  void anker(std::string_view nummer) { koppeling("<A NAME=\"", nummer, "\"></A>"); }
  void verwijzing(std::string_view nummer, std::string_view tekst) {
    koppeling("<A HREF=\"#", nummer, "\">", tekst, "</A>");
  }
  template <class... Delen>
  void koppeling(const Delen&... delen) {
    html_.clear();
    (html_.append(delen), ...);
    Aaneen(html_);
  }
  // Links to the parents of slot (the next slots whose child it is), and
  // moves the link pointer past them; without HTML only the move.
  void ouderLinks(int slot, bool schrijven);
  void alinea(const std::string& nummer, int slot, bool metKind);
  void algemeen(int16_t opmRecord, int16_t opmCode, int16_t rubriek);
  void schrijfProband();
  void schrijfPaar(int& j);

  Voortgang& v_;
  Kwartiertabel& kt_;
  KwstParameters& kp_;
  PersoonMV77 persoon_;
  RelatieMV77 relatie_;
  int16_t persoonNr_ = 0, relatieNr_ = 0;  // what the two buffers hold, 0 unknown
  std::string html_;
  std::vector<std::string> nummers_;
  std::vector<int16_t> ouderRelaties_;  // per slot, -1 not yet known
  bool allesVanaf_ = false;
  int link_ = 1;  // the next slot whose parents have not been linked
  int16_t g0_ = 0;
  int16_t vanafGen_ = 0;
};

// Labels under 6 characters are right-aligned in 6 columns: "12" gets 4 columns of indentation
// before it, and the text that follows gets 8. Longer labels are followed by their length plus 2.
void Schrijver::kwLabel(const std::string& label) {
  kwst::EindeAlinea();
  ZetInspringing(kwst::kWaar, 0);
  const auto lengte = static_cast<int16_t>(label.size());
  if (lengte >= 6) {
    Aaneen(label);
    ZetInspringing(kwst::kWaar, static_cast<int16_t>(lengte + 2));
  } else {
    ZetInspringing(kwst::kWaar, static_cast<int16_t>(6 - lengte));
    Aaneen(label);
    ZetInspringing(kwst::kWaar, 8);
  }
}

void Schrijver::generatieKop() {
  const int16_t gen = kp_.KwHuidigeGen;
  // Generations at or before the start generation count as first: no blank paragraphs before them
  // and no link back.
  const bool eerste = gen <= vanafGen_;
  if (IsHtml()) Aaneen("<HR><H4>");
  if (!eerste) {
    kwst::EindeAlinea();
    kwst::EindeAlinea();
  }
  const std::string cijfer = RomeinsCijfer(gen);
  Aaneen("Generatie " + cijfer);
  // Text form has only the title; HTML adds an anchor on the Roman numeral and links to the
  // neighbouring generations, the next one only below KwMaxGen.
  if (!IsHtml()) return kwst::EindeAlinea();
  anker(cijfer);
  if (!eerste) {
    const std::string vorige = RomeinsCijfer(static_cast<int16_t>(gen - 1));
    verwijzing(vorige, "(Generatie " + vorige + ")");
  }
  if (gen < kp_.KwMaxGen) {
    const std::string volgende = RomeinsCijfer(static_cast<int16_t>(gen + 1));
    verwijzing(volgende, "(Generatie " + volgende + ")");
  }
  SchrijfTekst("</H4>", kwst::kWaar, kwst::kWaar);
  kwst::EindeAlinea();
}

void Schrijver::ouderLinks(int slot, bool schrijven) {
  // KwKind is one-based, so slot + 1 picks the slots whose child is slot. There are at most two,
  // taken in table order from link_.
  for (int k = 0; k < 2 && link_ < kt_.AantalKwartieren && kt_.KwKind[link_] == slot + 1; ++k, ++link_) {
    if (schrijven && IsHtml()) {
      verwijzing(nummers_[link_], (kt_.KwGen[link_] & kMoederBit) != 0 ? "M" : "V");
    }
  }
}

void Schrijver::alinea(const std::string& nummer, int slot, bool metKind) {
  if (IsHtml()) kwst::Regel("<BR>");
  kwLabel(nummer);
  if (IsHtml()) {
    anker(nummer);
    // The "K" link goes to the child's number.
    if (metKind) verwijzing(nummers_[kt_.KwKind[slot] - 1], "K");
  }
  ouderLinks(slot, true);
}

void Schrijver::algemeen(int16_t opmRecord, int16_t opmCode, int16_t rubriek) {
  if (kp_.KwOokOpm == 0) return;
  // The list tags are written only in HTML, when there is a remark record and its code shares a
  // bit with the rubriek.
  const bool lijst = IsHtml() && opmRecord != 0 && (std::abs(opmCode) & std::abs(rubriek)) != 0;
  if (lijst) kwst::Regel("<UL>");
  OpmerkingRegels(opmRecord, opmCode, rubriek, kwst::kWaar);
  if (lijst) kwst::Regel("</UL>");
}

void Schrijver::schrijfProband() {
  const int16_t proband = kt_.KwPers[0];
  PersoonMV77& p = lees(proband);
  const int16_t relNrOuders = p.RelNrOuders(), opmRecord = p.OpmRecord(), opmCode = p.OpmCode();
  // Stored so the first pair finds its relation without reading.
  ouderRelaties_[0] = relNrOuders;
  generatieKop();
  // As in the index, unless KwSoortUitv is 1, known parents put the proband among the brothers and
  // sisters instead of in a paragraph.
  if (kp_.KwSoortUitv != 1 && relNrOuders != 0) {
    const Kindtab kinderen = kinderenVan(relNrOuders);
    if (IsHtml()) {
      kwst::Regel("<BR>");
      anker(nummers_[0]);
    }
    ouderLinks(0, true);
    if (IsHtml()) kwst::Regel("<UL>");
    BroersZussen(kinderen, proband, 0, nummers_[0]);
    if (IsHtml()) kwst::Regel("</UL>");
    return;
  }
  alinea(nummers_[0], 0, false);
  PersoonRegel(lees(proband), proband);
  uitvoer_relaties_gelezen(lees(proband), proband, 1, static_cast<int16_t>(kt_.KwGen[0] & kMoederBit), 0);
  algemeen(opmRecord, opmCode, kAlgemeen);
}

void Schrijver::schrijfPaar(int& j) {
  Ouder vader, moeder;
  if (j < kt_.AantalKwartieren - 1 && kt_.KwKind[j] == kt_.KwKind[j + 1]) {
    vader.slot = j;
    moeder.slot = j + 1;
    j += 2;
  } else {
    ((kt_.KwGen[j] & kMoederBit) != 0 ? moeder : vader).slot = j;
    j += 1;
  }
  for (Ouder* o : {&vader, &moeder}) {
    if (o->slot < 0) continue;
    o->persoon = PersoonVanSlot(o->slot);
    // The stored negative entry, negated, is the slot whose number the repeat refers to.
    o->herhaling = kt_.KwPers[o->slot] < 0 ? kt_.KwPers[o->slot] : int16_t{0};
    o->nummer = nummers_[o->slot];
  }
  // The child is read from whichever parent is present; the parents' relation of that child is the
  // pair's relation.
  const int kindSlot = kt_.KwKind[vader.slot >= 0 ? vader.slot : moeder.slot] - 1;
  const int16_t relatie = ouderRelatie(kindSlot);
  ZetInspringing(kwst::kWaar, 0);

  auto kop = [&](const Ouder& o) {
    // The slot's generation bits are relative to the proband, so g0_ makes them absolute.
    const auto gen = static_cast<int16_t>((kt_.KwGen[o.slot] & kGeneratieBits) + g0_);
    if (gen != kp_.KwHuidigeGen) {
      ZetInspringing(kwst::kWaar, 0);
      kp_.KwHuidigeGen = gen;
      generatieKop();
    }
  };
  auto herhaling = [&](const Ouder& o) { Los("= " + nummers_[-o.herhaling]); };

  // Set by the father's partner list and passed to RelatieRegel; stays 1 when the father is not
  // written in full.
  int16_t pos = 1;
  if (vader.persoon >= 1) {
    v_.ToonPersoon(vader.persoon);
    vader.geschreven = vanaf(vader.nummer);
    if (!vader.geschreven) {
      // A father before the start is not written, but his parents' slots are still passed in the
      // link order.
      ouderLinks(vader.slot, false);
    } else {
      kop(vader);
      alinea(vader.nummer, vader.slot, true);
      if (vader.herhaling != 0) {
        herhaling(vader);
      } else {
        PersoonRegel(lees(vader.persoon), vader.persoon);
        pos = uitvoer_relaties_gelezen(lees(vader.persoon), vader.persoon, relatie, 0, 0);
      }
    }
  }
  if (moeder.persoon > 0) {
    v_.ToonKwartieren(static_cast<int16_t>(j));
    v_.ToonPersoon(moeder.persoon);
    moeder.geschreven = vanaf(moeder.nummer);
  }
  if (vader.geschreven) {
    PersoonMV77& p = lees(vader.persoon);
    vader.relNrOuders = ouderRelaties_[vader.slot] = p.RelNrOuders();
    vader.opmRecord = p.OpmRecord();
    vader.opmCode = p.OpmCode();
    const int16_t aantalHuw = p.AantalHuw(vader.persoon);
    // AantalHuw may read another record into the buffer, so the cache is dropped.
    persoonNr_ = 0;
    if (moeder.geschreven) {
      // The marriage sentence follows only when both parents are written in full. Otherwise a full
      // stop closes the father's part.
      if (vader.herhaling == 0 && moeder.herhaling == 0) {
        RelatieRegel(leesRelatie(relatie), relatie, pos, aantalHuw, 0);
      } else {
        Aaneen(".");
      }
    }
  }
  if (moeder.persoon > 0 && !moeder.geschreven) {
    ouderLinks(moeder.slot, false);
  } else if (moeder.geschreven) {
    kop(moeder);
    alinea(moeder.nummer, moeder.slot, true);
    if (moeder.herhaling != 0) {
      herhaling(moeder);
    } else {
      PersoonMV77& p = lees(moeder.persoon);
      PersoonRegel(p, moeder.persoon);
      moeder.relNrOuders = ouderRelaties_[moeder.slot] = p.RelNrOuders();
      moeder.opmRecord = p.OpmRecord();
      moeder.opmCode = p.OpmCode();
      uitvoer_relaties_gelezen(p, moeder.persoon, relatie, 1, 0);
    }
  }

  // Each written parent's remarks come after the closing full stop, repeats excepted.
  if (vader.geschreven || moeder.geschreven) {
    Aaneen(".");
    if (IsHtml()) kwst::Regel("<BR>");
    for (const Ouder* o : {&vader, &moeder}) {
      if (o->geschreven && o->herhaling == 0) algemeen(o->opmRecord, o->opmCode, kAlgemeen);
    }
  }
  // The couple's remarks use rubriek -256, and only when neither parent is a repeat.
  if (vader.geschreven && moeder.geschreven && vader.herhaling == 0 && moeder.herhaling == 0) {
    RelatieMV77& r = leesRelatie(relatie);
    algemeen(r.OpmRecord(), r.OpmCode(), -256);
  }
  // Brothers and sisters in KwSoortUitv 3; parents without known parents and repeats are skipped.
  if (vader.geschreven && moeder.geschreven && kp_.KwSoortUitv == 3) {
    if (IsHtml()) kwst::Regel("<UL>");
    for (const Ouder* o : {&vader, &moeder}) {
      if (o->relNrOuders == 0 || o->herhaling != 0) continue;
      BroersZussen(kinderenVan(o->relNrOuders), o->persoon, 1, o->nummer);
    }
    if (IsHtml()) kwst::Regel("</UL>");
  }
}

SchrijfUitkomst Schrijver::Schrijf() {
  const int aantal = std::max<int>(kt_.AantalKwartieren, 1);
  // Each slot's number from its child's: twice it, plus one for a mother.
  nummers_.assign(static_cast<size_t>(aantal), std::string());
  ouderRelaties_.assign(static_cast<size_t>(aantal), -1);
  nummers_[0] = KwstGetal(kp_.KwNrProband);
  // A slot's number is twice its child's, plus one for a mother: with proband "1", the mother of
  // slot 0 gets "3".
  for (int s = 1; s < aantal; ++s) {
    nummers_[s] = KwstVerdubbel(nummers_[kt_.KwKind[s] - 1], (kt_.KwGen[s] & kMoederBit) != 0 ? 1 : 0);
  }
  // Every number is at least the proband's, so a proband at or past the start lets vanaf skip the
  // comparison.
  allesVanaf_ = KwstVergelijk(nummers_[0], kp_.KwVanafKwartier) != 0;
  kp_.KwAantalOpm = OpmMV77().AantalRecords();
  // Fixed for the whole report, so the phrases need not look them up.
  const ZinOptiesVoor opties(KwstZinOpties());
  // KwMaxGen is lowered to the generation of the last slot's number, so generatieKop links to no
  // generation past it.
  if (const int16_t laatste = KwstGeneratie(nummers_[aantal - 1]); laatste < kp_.KwMaxGen) kp_.KwMaxGen = laatste;
  g0_ = KwstGeneratie(kp_.KwNrProband);
  // Headings up to this generation count as first in generatieKop.
  vanafGen_ = KwstGeneratie(kp_.KwVanafKwartier);
  kp_.KwHuidigeGen = g0_;

  v_.ToonKwartieren(1);
  v_.ToonPersoon(kt_.KwPers[0]);
  PersoonMV77& proband = lees(kt_.KwPers[0]);
  HtmlKaderTeksten kader = KwstKaderTeksten(proband.VoorNaamTrue(), proband.AchterNaamTrue());

  ZetInspringing(kwst::kWaar, 0);
  if (IsHtml()) SchrijfHtmlKop(kader);
  if (vanaf(nummers_[0])) {
    schrijfProband();
  } else {
    // A proband before the start still moves link_ past its parents.
    ouderLinks(0, false);
  }

  // Makes the first pair of the next generation open a heading.
  kp_.KwHuidigeGen = g0_;
  int j = 1;
  while (j < aantal) {
    // An abort is checked between pairs and skips the footer.
    if (v_.Afbreken()) return SchrijfUitkomst::Afgebroken;
    v_.ToonKwartieren(static_cast<int16_t>(j));
    schrijfPaar(j);
  }

  v_.ToonKwartieren(static_cast<int16_t>(j));
  if (IsHtml()) {
    kwst::Regel("");
    kwst::Regel("<HR>");
    SchrijfHtmlVoet(kader);
  } else {
    SchrijfTekstStaart(kader);
  }
  kwst::Regel("");
  return SchrijfUitkomst::Klaar;
}

}  // namespace

// The Schrijver is built and run inside SchrijfInKader.
SchrijfUitkomst SchrijfKwartierstaat(const std::string& pad, Voortgang& voortgang) {
  return SchrijfInKader<Schrijver>(pad, voortgang);
}
