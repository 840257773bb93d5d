/*
 * Writes the descendant index through the text writer into the file that RapportUitvoer opens.
 * First comes the Stamouder with parents, partners, partners' parents and children under label I,
 * then each non-repeat node of the tree with its relations under its generation label. Rows are
 * fixed-width columns in text output, or table rows linking into the HTML file in HTML output. The
 * walk asks the Voortgang before each node and reports the count and person it reaches; the
 * outcome tells the caller whether it ended, was stopped or failed.
 */
#include "reports/descendants/GenIndexSchrijver.h"

#include "base/Hoofdmodule.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/common/RapportUitvoer.h"
#include "reports/common/SchrijfHulp.h"
#include "reports/common/VasteTekst.h"
#include "reports/descendants/GenBoom.h"
#include "reports/descendants/GenKader.h"
#include "reports/descendants/GenNummer.h"
#include "reports/descendants/GenParameters.h"
#include "text/TekstSchrijver.h"

namespace {

// A text cut or padded with blanks to n characters.
std::string Kolom(std::string tekst, size_t n) {
  // resize both cuts and pads: "Jansen" to 8 gives "Jansen" followed by two blanks.
  tekst.resize(n, ' ');
  return tekst;
}

class IndexSchrijver {
 public:
  // Holds references to the shared tree and options, which must outlive the writer.
  explicit IndexSchrijver(Voortgang& voortgang) : v_(voortgang), boom_(GB()), gp_(GP()) {}

  SchrijfUitkomst Schrijf();

 private:
  bool html() const { return gp_.GenHtmlUitvoer != 0; }
  // 1 when the node was marked female, which makes relaties take the man as the partner.
  int16_t vrouw(int16_t node) const { return (boom_.GenKenmerk[node] & kGenVrouwBit) != 0 ? 1 : 0; }

  void regel(int16_t persoon, const std::string& label);
  void ouders(int16_t relatie, const std::string& label);
  void relaties(int16_t persoon, int16_t vrouw, const std::string& label);

  Voortgang& v_;
  const GenBoom& boom_;
  const GenParameters& gp_;
};

// One row: surname, first names, the number when asked for, the life period
// and the label, each in its column.
void IndexSchrijver::regel(int16_t persoon, const std::string& label) {
  PersoonMV77 p;
  // An unreadable person gives no row.
  if (!p.Lees(persoon)) return;
  std::string periode;
  p.Periode(persoon, periode);
  const std::string achternaam = Kolom(p.AchterNaamTrue(), 27);
  const std::string voornaam = Kolom(p.VoorNaamTrue(), 31);
  // Empty when numbers are off, so the column disappears; person 42 gives "[42]" padded to 8
  // characters.
  const std::string nummer = gp_.GenOokNummers != 0 ? Kolom("[" + std::to_string(persoon) + "]", 8) : "";
  std::string rij;
  if (!html()) {
    // Text row: name columns of 27 and 31 characters, the 8-character number, then the period and
    // the label.
    rij = achternaam + voornaam + nummer + " " + periode + " " + " " + label;
  } else {
    // Each person opens its own table row line before its cells.
    kwst::Regel("<TR>");
    rij =
        "<TD><STRONG>" + HtmlTekst(achternaam) + "</STRONG></TD><TD><STRONG>" + HtmlTekst(voornaam) + "</STRONG></TD>";
    if (!nummer.empty()) rij += "<TD>" + HtmlTekst(nummer) + "</TD>";
    rij += " <TD>" + HtmlTekst(periode) + "</TD> ";
    rij += " <TD><A HREF=\"" + HtmlTekst(Getrimd(gp_.GenHTMLfile.Tekst())) + "#" + label + "\">" + label +
           "</A></TD></TR>";
  }
  // Each row is written as a line of its own.
  SchrijfTekst(rij, kwst::kWaar, kwst::kWaar);
}

void IndexSchrijver::ouders(int16_t relatie, const std::string& label) {
  RelatieMV77 r;
  // No relation, or one that cannot be read: no parent rows.
  if (relatie == 0 || !r.Lees(relatie)) return;
  const int16_t man = r.ManNr(), vrouw = r.VrouwNr();
  if (man != 0) regel(man, label);
  if (vrouw != 0) regel(vrouw, label);
}

// Per relation the partner, the partner's parents and the children; a
// relation or partner that cannot be read ends the person's list.
void IndexSchrijver::relaties(int16_t persoon, int16_t vrouwVlag, const std::string& label) {
  PersoonMV77 p;
  if (!p.Lees(persoon)) return;
  Huwtab huwtab{};
  const int16_t aantal = p.VulHuwtab(persoon, huwtab);
  RelatieMV77 r;
  PersoonMV77 partner;
  for (int16_t i = 1; i <= aantal; ++i) {
    if (!r.Lees(huwtab[i])) return;
    // For a woman the partner is the man; otherwise it is the woman.
    const int16_t partnerNr = vrouwVlag == 0 ? r.VrouwNr() : r.ManNr();
    Kindtab kinderen{};
    const int16_t aantalKinderen = r.VulKindtab(huwtab[i], kinderen);
    // The partner comes before the partner's parents, then the children follow.
    if (partnerNr > 0) {
      regel(partnerNr, label);
      if (!partner.Lees(partnerNr)) return;
      ouders(partner.RelNrOuders(), label);
    }
    // Children are written even when there is no partner.
    for (int16_t k = 1; k <= aantalKinderen; ++k) regel(kinderen[k], label);
  }
}

SchrijfUitkomst IndexSchrijver::Schrijf() {
  PersoonMV77 stam;
  const int16_t stamNr = boom_.GenPers[0];
  // Reported as Fout, with PersNr -1.
  if (!stam.Lees(stamNr)) {
    HM().PersNr = -1;
    return SchrijfUitkomst::Fout;
  }
  const int16_t ouderRelatie = stam.RelNrOuders();
  HtmlKaderTeksten kader = GenKaderTeksten("Index Genealogie", stam.VoorNaamTrue(), stam.AchterNaamTrue());
  kader.emailTekstZoalsOpgeslagen = true;
  ZetInspringing(kwst::kWaar, 0);
  if (html()) {
    SchrijfHtmlKop(kader);
    kwst::Regel("<TABLE>");
    kwst::Regel("<BR>");
  }
  // The Stamouder's block, all under label I, comes before the loop, which starts at node 1.
  regel(stamNr, "I");
  if (ouderRelatie > 0) ouders(ouderRelatie, "I");
  relaties(stamNr, vrouw(0), "I");

  // i counts nodes, not persons: repeat nodes still take a progress step and, in HTML, a break.
  for (int16_t i = 1; i < boom_.AantalHoofdpersonen; ++i) {
    if (v_.Afbreken()) return SchrijfUitkomst::Afgebroken;
    v_.ToonAantal(i);
    const int16_t p = boom_.Persoon(i);
    v_.ToonPersoon(p);
    // A repeat's persons stand under the label of the node it repeats.
    if (p > 0 && boom_.GenPers[i] > 0) {
      // The label is made from the node's generation and its number within that generation.
      const std::string label = GenNummer(boom_.GenKenmerk[i], boom_.GenVolgNr[i], 0);
      regel(p, label);
      relaties(p, vrouw(i), label);
    }
    if (html()) kwst::Regel("<BR>");
  }
  // The final count, once the loop has finished.
  v_.ToonAantal(boom_.AantalHoofdpersonen);

  if (html()) {
    kwst::Regel("</TABLE>");
    kwst::Regel("<HR>");
    SchrijfHtmlVoet(kader);
  } else {
    SchrijfGenTekstVoet(kader);
  }
  // Ends any pending paragraph so that it is written before the file is closed.
  kwst::EindeAlinea();
  return SchrijfUitkomst::Klaar;
}

}  // namespace

// The file is closed whatever the writer returned, and a failed close makes the result Fout.
SchrijfUitkomst SchrijfGenIndex(const std::string& pad, Voortgang& voortgang) {
  RapportUitvoer uitvoer(pad);
  // Open failure: nothing is written.
  if (!uitvoer.Open()) return SchrijfUitkomst::Fout;
  const SchrijfUitkomst uitkomst = IndexSchrijver(voortgang).Schrijf();
  if (!uitvoer.SluitGoed()) return SchrijfUitkomst::Fout;
  return uitkomst;
}
