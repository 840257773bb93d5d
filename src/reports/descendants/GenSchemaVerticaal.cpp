// The vertical chart: the Stamouder at the top, then one block of lines per
// generation; every person has a cell of equal width at the column of its
// slot, joined to its parent by a vertical line and a connector line over
// its brothers and sisters.
#include <algorithm>
#include <vector>

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "reports/common/SchrijfHulp.h"
#include "reports/descendants/GenBoom.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/GenSchema.h"
#include "reports/descendants/SchemaTeksten.h"
#include "text/TekstSchrijver.h"

using schema::EindeRegel;
using schema::Stuk;

namespace {

constexpr char kQuote = '"';

// The cell width in characters. Numbers and name lengths add up, a date only widens the cell to
// its own minimum, and partners in cells (option 2) double the result; for example, first names
// option 1 with GenPosVNamen 6 gives 10, and dates option 1 then raise this to 12.
int Breedte(const GenParameters& gp) {
  int w = 0;
  if (gp.GenOokVolgNrs != 0) w += 8;
  if (gp.GenVoorNamen == 1) w += std::max<int>(gp.GenPosVNamen, 10);
  if (gp.GenVoorNamen == 2) w += std::max<int>(gp.GenPosVNamen, 8);
  if (gp.GenVoorNamen == 3) w += gp.GenPosVNamen;
  if (gp.GenPosANamen > 0) w += gp.GenPosANamen;
  if (gp.GenOokPrsNrs != 0) w += 9;
  if (gp.GenToonDatums == 1) w = std::max(w, 12);
  if (gp.GenToonDatums == 2) w = std::max(w, 30);
  if (gp.GenPartners == 2) w *= 2;
  return w;
}

// Writes the chart from GB() block by block; geschreven_ counts the name cells written and
// supplies the progress count.
class Verticaal {
 public:
  Verticaal(SchemaTeksten& teksten, Voortgang& voortgang)
      : t_(teksten), v_(voortgang), gp_(teksten.Opties()), boom_(GB()), w_(Breedte(gp_)) {}

  // Node 0 is the Stamouder. Each block is a run of consecutive nodes of the same generation, and
  // the stop request is checked once per block.
  bool Schrijf() {
    Stamouder();
    const int n = boom_.AantalHoofdpersonen;
    for (int eerste = 1; eerste < n;) {
      int laatste = eerste;
      while (laatste + 1 < n && boom_.Generatie(laatste + 1) == boom_.Generatie(eerste)) ++laatste;
      if (v_.Afbreken()) return false;
      v_.ToonAantal(geschreven_);
      v_.ToonPersoon(boom_.GenPers[eerste]);
      Generatie(eerste, laatste);
      eerste = laatste + 1;
    }
    return true;
  }

 private:
  // True when any name or number option is on, so that a name line is written.
  bool NaamRegel() const {
    return gp_.GenVoorNamen > 0 || gp_.GenPosANamen > 0 || gp_.GenOokPrsNrs != 0 || gp_.GenOokVolgNrs != 0;
  }
  bool VorigeBroer(int k) const { return k >= 1 && boom_.GenOuder[k - 1] == boom_.GenOuder[k]; }
  bool VolgendeBroer(int k) const {
    return k + 1 < boom_.AantalHoofdpersonen && boom_.GenOuder[k + 1] == boom_.GenOuder[k];
  }
  bool HeeftKinderen(int k) const {
    for (int j = k + 1; j < boom_.AantalHoofdpersonen; ++j) {
      if (boom_.GenOuder[j] == k) return true;
    }
    return false;
  }

  std::string Vulling(char teken = ' ') const { return std::string(static_cast<size_t>(w_), teken); }
  std::string Veld(const std::string& tekst) const { return SchemaVeld(tekst, w_, t_.Html()); }

  // "x", its counter from the second on, the year and the number.
  std::string RelatieCel(int16_t relnr, size_t i) {
    std::string tekst = "x";
    // i counts from 1, so the first relation has no counter and the second shows x2.
    if (i >= 2) tekst += std::to_string(i);
    // A year of 0 or less shows no year.
    if (const int16_t jaar = t_.RelatieJaar(relnr); jaar > 0) tekst += "(" + rt::Trim(rt::CStr(jaar)) + ")";
    if (gp_.GenOokRelNrs != 0) tekst += " " + SchemaTeksten::NummerTekst(relnr);
    return Veld(tekst);
  }

  std::string PartnerCel(int16_t relnr, int16_t persoon) {
    SchemaCel cel(w_, ' ', t_.Html());
    // A partner 0 leaves the cell blank.
    if (const int16_t partner = t_.Partner(relnr, persoon); partner != 0) t_.SchrijfNaamInCel(partner, cel, 1);
    return cel.Tekst();
  }

  void Stamouder() {
    const int16_t stamouder = boom_.GenPers[0];
    // Indents the Stamouder to its slot's column plus two; for example, slot 3 with width 12 gives
    // 38.
    ZetInspringing(kwst::kWaar, static_cast<int16_t>(boom_.GenPositie[0] * w_ + 2));
    if (NaamRegel()) {
      SchemaCel cel(w_, ' ', t_.Html());
      int pos = 1;
      if (gp_.GenOokVolgNrs != 0) {
        cel.Schrijf(1, "I");
        pos = 3;
      }
      t_.SchrijfNaamInCel(stamouder, cel, pos);
      Stuk(cel.Tekst());
    }
    if (gp_.GenToonDatums > 0) {
      EindeRegel();
      Stuk(Veld(t_.SchemaDatumTekst(stamouder)));
    }
    if (gp_.GenPartners == 2) {
      const std::vector<int16_t> relaties = t_.Relaties(stamouder);
      EindeRegel();
      // With no relations, a blank cell keeps the line's place.
      if (relaties.empty()) Stuk(Vulling());
      for (size_t i = 0; i < relaties.size(); ++i) Stuk(RelatieCel(relaties[i], i + 1));
      EindeRegel();
      if (relaties.empty()) Stuk(Vulling());
      for (int16_t r : relaties) Stuk(PartnerCel(r, stamouder));
    }
    EindeRegel();
    // Ends with the start of the vertical line down to the first generation.
    Stuk("|" + std::string(static_cast<size_t>(w_ - 1), ' '));
  }

  // One line of the block: before each node's own cells, a filler per slot
  // between the previous node's slot and its own.
  template <class Eigen, class Vul>
  void Regel(int eerste, int laatste, Eigen eigen, Vul vul) {
    EindeRegel();
    // Each block line starts at the left margin, which undoes the Stamouder's indent.
    ZetInspringing(kwst::kWaar, 0);
    // Starting at -1 gives a first node at slot s s fillers; for example, nodes at slots 2 and 4
    // get fillers for slots 0 and 1, and then for slot 3.
    int vorigeSlot = -1;
    for (int node = eerste; node <= laatste; ++node) {
      for (int s = vorigeSlot + 1; s < boom_.GenPositie[node]; ++s) Stuk(vul(node));
      vorigeSlot = boom_.GenPositie[node];
      eigen(node);
    }
  }

  void Generatie(int eerste, int laatste) {
    const std::string blanco = Vulling();
    auto blancoVulling = [&](int) { return blanco; };
    Regel(
        eerste, laatste, [&](int node) { Stuk(Verbinding(node)); },
        [&](int node) { return VorigeBroer(node) ? Vulling('-') : blanco; });
    if (NaamRegel()) {
      Regel(
          eerste, laatste, [&](int node) { Stuk(NaamCel(node)); }, blancoVulling);
    }
    if (gp_.GenToonDatums > 0) {
      // A negative GenPers entry gets a blank date cell.
      Regel(
          eerste, laatste,
          [&](int node) { Stuk(boom_.GenPers[node] < 0 ? blanco : Veld(t_.SchemaDatumTekst(boom_.GenPers[node]))); },
          blancoVulling);
    }
    if (gp_.GenPartners == 1) {
      // A negative entry has no relations; the list is read again for the partner line.
      auto relaties = [&](int node) {
        return boom_.GenPers[node] < 0 ? std::vector<int16_t>{} : t_.Relaties(boom_.GenPers[node]);
      };
      Regel(
          eerste, laatste,
          [&](int node) {
            const std::vector<int16_t> r = relaties(node);
            // A node without relations still gets one blank cell, so the slots after it stay
            // aligned.
            if (r.empty()) Stuk(blanco);
            for (size_t i = 0; i < r.size(); ++i) Stuk(RelatieCel(r[i], i + 1));
          },
          blancoVulling);
      Regel(
          eerste, laatste,
          [&](int node) {
            const std::vector<int16_t> r = relaties(node);
            if (r.empty()) Stuk(blanco);
            for (int16_t rel : r) Stuk(PartnerCel(rel, boom_.GenPers[node]));
          },
          blancoVulling);
    }
    // The last line of the block starts the vertical line under each node that has children.
    Regel(
        eerste, laatste,
        [&](int node) { Stuk(HeeftKinderen(node) ? "|" + std::string(static_cast<size_t>(w_ - 1), ' ') : blanco); },
        blancoVulling);
    if (t_.Html()) Stuk("<BR>");
  }

  // The connector above a child: "/" starts a sibling run, "+" continues it, "\" ends it and "|"
  // marks an only child; the hyphens after "/" and "+" reach on toward the next sibling.
  std::string Verbinding(int node) const {
    const bool vorige = VorigeBroer(node);
    const bool volgende = VolgendeBroer(node);
    const std::string streep(static_cast<size_t>(w_ - 1), '-');
    const std::string leeg(static_cast<size_t>(w_ - 1), ' ');
    if (volgende) return (vorige ? "+" : "/") + streep;
    return (vorige ? "\\" : "|") + leeg;
  }

  std::string NaamCel(int node) {
    SchemaCel cel(w_, ' ', t_.Html());
    int pos = 1;
    if (gp_.GenOokVolgNrs != 0) {
      const std::string label = SchemaTeksten::Label(node);
      if (t_.Html()) cel.Opmaak(pos, "<A NAME=" + std::string(1, kQuote) + label + kQuote + ">");
      pos = cel.Schrijf(pos, label);
      if (t_.Html()) cel.Opmaak(pos, "</A>");
      pos = cel.Schrijf(pos, " ");
    }
    const int16_t entry = boom_.GenPers[node];
    // A negative entry points back to node -entry. With numbers on it shows "=" and that node's
    // label; otherwise it shows the name of boom_.Persoon(node).
    if (entry < 0) {
      cel.Schrijf(
          pos, gp_.GenOokVolgNrs != 0 ? "=" + SchemaTeksten::Label(-entry) : t_.SchemaNaamTekst(boom_.Persoon(node)));
    } else {
      pos = t_.SchrijfNaamInCel(entry, cel, pos);
      // With partners in cells, only the partner of the first relation is added after the name.
      if (gp_.GenPartners == 2) {
        const std::vector<int16_t> relaties = t_.Relaties(entry);
        if (!relaties.empty()) {
          if (const int16_t partner = t_.Partner(relaties[0], entry); partner != 0) {
            PersoonMV77 p;
            std::string voornaam, achternaam;
            p.HeleNaam(partner, voornaam, achternaam, "");
            cel.Schrijf(pos, " x " + rt::Trim(voornaam + " " + achternaam));
          }
        }
      }
    }
    // Counts every name cell, those of negative entries included.
    ++geschreven_;
    return cel.Tekst();
  }

  SchemaTeksten& t_;
  Voortgang& v_;
  const GenParameters& gp_;
  const GenBoom& boom_;
  int w_;
  int16_t geschreven_ = 0;
};

}  // namespace

bool SchrijfVerticaalSchema(SchemaTeksten& teksten, Voortgang& voortgang) {
  return Verticaal(teksten, voortgang).Schrijf();
}
