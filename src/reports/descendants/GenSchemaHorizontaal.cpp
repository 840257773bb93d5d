// The horizontal chart: one line per slot, the generations side by side in
// columns of equal width, the Stamouder at the left; a parent's piece ends
// in a line of hyphens to its children, whose connectors ("/", "|", "\",
// or "<" for an only child) stand one under the other.
#include <algorithm>
#include <vector>

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "reports/descendants/GenBoom.h"
#include "reports/descendants/GenParameters.h"
#include "reports/descendants/GenSchema.h"
#include "reports/descendants/SchemaTeksten.h"

namespace {

constexpr char kQuote = '"';

int Breedte(const GenParameters& gp) {
  int w = 5;
  if (gp.GenOokVolgNrs != 0) w += 8;
  if (gp.GenVoorNamen == 1) w += std::max<int>(gp.GenPosVNamen, 10);
  if (gp.GenVoorNamen == 2) w += std::max<int>(gp.GenPosVNamen, 8);
  if (gp.GenVoorNamen == 3) w += gp.GenPosVNamen;
  if (gp.GenPosANamen > 0) w += gp.GenPosANamen;
  if (gp.GenOokPrsNrs != 0) w += 9;
  if (gp.GenToonDatums == 1) w += 12;
  if (gp.GenToonDatums == 2) w += 30;
  if (gp.GenPartners == 1) w += 45;
  return w;
}

class Horizontaal {
 public:
  Horizontaal(SchemaTeksten& teksten, Voortgang& voortgang)
      : t_(teksten), v_(voortgang), gp_(teksten.Opties()), boom_(GB()), w_(Breedte(gp_)) {}

  bool Schrijf() {
    // The nodes of each slot, in node order: a chain of ancestors and
    // descendants.
    std::vector<std::vector<int>> slots;
    for (int node = 0; node < boom_.AantalHoofdpersonen; ++node) {
      const auto slot = static_cast<size_t>(std::max<int16_t>(boom_.GenPositie[node], 0));
      if (slot >= slots.size()) slots.resize(slot + 1);
      slots[slot].push_back(node);
    }
    int16_t geschreven = 0;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
      if (slot > 0) schema::EindeRegel();
      int kolommen = 0;
      for (int node : slots[slot]) {
        if (v_.Afbreken()) return false;
        const int g = boom_.Generatie(node);
        while (kolommen < g - 1) schema::Stuk(Vulkolom(node, ++kolommen, static_cast<int16_t>(slot)));
        v_.ToonPersoon(boom_.Persoon(node));
        schema::Stuk(Stuk(node));
        kolommen = g;
        v_.ToonAantal(++geschreven);
      }
    }
    return true;
  }

 private:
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

  // Column c of the line of node: blank, or the vertical line of the
  // sibling group of node's ancestor in generation c passing here.
  std::string Vulkolom(int node, int c, int16_t slot) const {
    int a = node;
    while (a > 0 && boom_.Generatie(a) > c) a = boom_.GenOuder[a];
    const int16_t positie = boom_.GenPositie[a];
    const bool lijn = (VorigeBroer(a) && positie > slot) || (VolgendeBroer(a) && positie < slot);
    return (lijn ? "|" : " ") + std::string(static_cast<size_t>(w_ - 1), ' ');
  }

  std::string Stuk(int node) {
    SchemaCel stuk(w_, HeeftKinderen(node) ? '-' : ' ', t_.Html());
    int pos = 1;
    if (boom_.Generatie(node) > 1) {
      const bool vorige = VorigeBroer(node);
      const bool volgende = VolgendeBroer(node);
      const char* verbinding = volgende ? (vorige ? "|" : "/") : (vorige ? "\\" : "<");
      pos = stuk.Schrijf(pos, verbinding);
    }
    if (gp_.GenOokVolgNrs != 0) {
      const std::string label = SchemaTeksten::Label(node);
      pos = stuk.Schrijf(pos, label + " ");
      if (t_.Html()) stuk.Opmaak(pos, "<A NAME=" + std::string(1, kQuote) + label + kQuote + "></A>");
    }
    const int16_t persoon = boom_.Persoon(node);
    pos = t_.SchrijfNaamInCel(persoon, stuk, pos);
    if (const std::string datum = t_.SchemaDatumTekst(persoon); !datum.empty()) {
      pos = stuk.Schrijf(pos, (gp_.GenToonDatums == 1 ? "(" + datum + ")" : datum) + " ");
    }
    if (gp_.GenPartners == 1) stuk.Schrijf(pos, Partners(persoon));
    return stuk.Tekst();
  }

  // " x" and, per relation, its counter, its number and the partner's
  // names; ",x" between relations. A relation number 0 names the partner
  // "N.N.".
  std::string Partners(int16_t persoon) {
    const std::vector<int16_t> relaties = t_.Relaties(persoon);
    if (relaties.empty()) return {};
    std::string tekst = " x";
    for (size_t i = 0; i < relaties.size(); ++i) {
      if (i > 0) tekst += ",x";
      if (relaties.size() >= 2) tekst += "(" + std::to_string(i + 1) + ")";
      if (gp_.GenOokPrsNrs != 0) tekst += SchemaTeksten::NummerTekst(relaties[i]);
      std::string voornamen;
      std::string achternaam;
      if (relaties[i] == 0) {
        voornamen = "N.N.";
      } else if (const int16_t partner = t_.Partner(relaties[i], persoon); partner != 0) {
        PersoonMV77 p;
        if (p.Lees(partner)) {
          voornamen = p.VoorNaamTrue();
          achternaam = gp_.GenPosANamen > 0 ? p.AchterNaamTrue().substr(0, static_cast<size_t>(gp_.GenPosANamen)) : "";
        }
      }
      voornamen = rt::Trim(t_.Voornamen(voornamen, true).substr(0, static_cast<size_t>(gp_.GenPosVNamen)));
      achternaam = rt::Trim(achternaam);
      if (!voornamen.empty()) tekst += " " + voornamen;
      if (!achternaam.empty()) tekst += " " + achternaam;
    }
    return tekst;
  }

  SchemaTeksten& t_;
  Voortgang& v_;
  const GenParameters& gp_;
  const GenBoom& boom_;
  int w_;
};

}  // namespace

bool SchrijfHorizontaalSchema(SchemaTeksten& teksten, Voortgang& voortgang) {
  return Horizontaal(teksten, voortgang).Schrijf();
}
