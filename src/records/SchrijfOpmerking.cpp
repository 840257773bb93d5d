// The remark writer: the only operation that adds, frees and links remark
// lines. New lines are written first, into free records that nothing refers
// to yet; then the lines that stay are rewritten in order, each once with
// its text and its link, so that the link to the new lines (or the end of a
// shorter remark) comes with the last of them; the lines that are gone are
// freed only after that. A new remark is linked into the owner's chain in
// one write at the end. So a chain never leads into a record that was not
// written or was freed, and a line in use is either as it was or as it is
// meant to be. Lines that stay are rewritten in their own records, so a
// failure among several rewrites leaves the first ones new and the others
// as they were. The administration record never counts fewer lines in use than
// there are, nor names a line in use as free: a line is counted before it
// is filled and after it is freed. What it has written stays written; a
// step that fails stops it with a message, leaving at worst a record in use
// that nothing refers to, or a free one that is not offered again.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "base/CodePage.h"
#include "base/Hoofdmodule.h"
#include "base/Tekenset.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/AllesOfNiets.h"
#include "records/OpmKetting.h"
#include "records/OpmMV77.h"
#include "records/OpmOmbreken.h"
#include "records/OpmVelden.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

namespace veld = records::opmveld;

namespace {

void melding(const std::string& tekst, int16_t nr, int stijl) { forms::MsgBox(tekst + rt::Str(nr), stijl); }

// The person or relation whose remark is written, through an instance of
// its own class.
class Eigenaar {
 public:
  Eigenaar(int16_t persoons_nummer, int16_t relatie_nummer)
      : isPersoon_(persoons_nummer != 0), nummer_(isPersoon_ ? persoons_nummer : relatie_nummer) {}

  int16_t nummer() const { return nummer_; }
  bool isPersoon() const { return isPersoon_; }

  bool lees() {
    if (isPersoon_) {
      HM().PersNr = nummer_;
      if (persoon_.Lees(nummer_)) return true;
    } else {
      HM().RelNr = nummer_;
      if (relatie_.Lees(nummer_)) return true;
    }
    melding(isPersoon_ ? "Fout bij het lezen van Persoon" : "Fout bij het lezen van Relatie", nummer_,
            forms::vbExclamation);
    return false;
  }

  int16_t opmCode() const { return isPersoon_ ? persoon_.OpmCode() : relatie_.OpmCode(); }

  void zet(const std::string& veld, int waarde) {
    std::string tekst = rt::CStr(waarde);
    if (isPersoon_) {
      persoon_.Zet(veld, tekst);
    } else {
      relatie_.Zet(veld, tekst);
    }
  }

  // `schrijven` is the verb of the message: the messages after an addition
  // have always read "schrijvan".
  bool schrijf(const std::string& schrijven) {
    bool gelukt;
    if (isPersoon_) {
      HM().PersNr = nummer_;
      gelukt = persoon_.Schrijf() != 0;
    } else {
      HM().RelNr = nummer_;
      gelukt = relatie_.Schrijf() != 0;
    }
    if (!gelukt) {
      melding("Fout bij het " + schrijven + " van " + (isPersoon_ ? "Persoon" : "Relatie"), nummer_,
              forms::vbExclamation);
    }
    return gelukt;
  }

 private:
  bool isPersoon_;
  int16_t nummer_;
  PersoonMV77 persoon_;
  RelatieMV77 relatie_;
};

}  // namespace

class OpmSchrijver {
 public:
  OpmSchrijver(OpmMV77& opm, OpmTekstRegels& tekst_regel, OpmRegelRecords& opm_regel_record, int16_t vorige_opmerking,
               int16_t persoons_nummer, int16_t relatie_nummer, int16_t eerste_record, int16_t prog_code,
               int16_t is_rubriek)
      : opm_(opm),
        tekst_(tekst_regel),
        records_(opm_regel_record),
        vorigeOpmerking_(vorige_opmerking),
        eerste_(eerste_record),
        prog_(prog_code),
        rubriek_(is_rubriek),
        eigenaar_(persoons_nummer, relatie_nummer) {}

  bool schrijf() {
    if (rubriek_ == 0) {
      // A line of category 0 would read as a free record and be handed out again.
      forms::MsgBox("Opmerking zonder rubriek kan niet worden opgeslagen", forms::vbExclamation);
      return false;
    }
    // The lines move to the front; the records stay where they are, so the
    // old records are reused in their old order.
    std::stable_partition(tekst_.begin(), tekst_.end(), [](const std::string& t) { return !t.empty(); });
    // A file that cannot be counted is not written at all: the read has
    // shown its message.
    if (opm_.AantalRecords() == 0) return false;
    for (int k = 0; k < 10; ++k) nieuw_[k] = !tekst_[k].empty() && records_[k] == 0;
    if (tekst_[0].empty()) {
      // Every line is empty: the whole remark goes.
      if (records_[0] >= 2 && !verwijderOpmerking(records_[0])) return false;
      return geefVrijVanaf(1);
    }
    return voegNieuweRegelsToe() && herschrijfRegels() && geefVrijVanaf(1);
  }

 private:
  bool weg(int k) const { return tekst_[k].empty() && records_[k] >= 2; }

  // The new lines, written and linked to each other before anything that
  // is in use refers to them. A new remark is then linked into the owner's
  // chain; the line before the new ones of a remark that grows links to
  // them when it is rewritten. False when the writer must stop.
  bool voegNieuweRegelsToe() {
    int16_t einde = 0;
    if (nieuw_[0]) {
      // A new remark goes to the end of the owner's chain. A chain that
      // cannot be followed is not replaced: that would hide the remarks in it.
      einde = opm_.RecordnrEindeKetting(eerste_);
      if (einde == -1) return false;
    }
    bool toegevoegd = false;
    for (int k = 0; k < 10; ++k) {
      if (!nieuw_[k]) continue;
      int16_t v = neemVrijeRegel(k);
      if (v == 0) return false;
      if (k > 0 && nieuw_[k - 1] && !koppel(records_[k - 1], veld::VolgRegel, v)) return false;
      toegevoegd = true;
    }
    if (!toegevoegd) return true;
    // The owner's category is recorded before the new lines are linked, so
    // that no remark in the chain is ever missing from the owner's mask.
    if (!nieuw_[0]) return voegCategorieToe();
    if (einde >= 2) return voegCategorieToe() && koppel(einde, veld::BijZelfde, records_[0]);
    return maakEersteOpmerking(records_[0]);
  }

  // The lines that stay, each with its new text and flags and, for the line
  // before new or removed ones, its new link. False when the writer must
  // stop: the lines after it keep what they had.
  bool herschrijfRegels() {
    for (int k = 0; k < 10; ++k) {
      if (tekst_[k].empty() || records_[k] == 0 || nieuw_[k]) continue;
      std::optional<int16_t> volgende;
      if (k + 1 < 10 && nieuw_[k + 1]) volgende = records_[k + 1];
      if (k + 1 < 10 && weg(k + 1)) volgende = 0;
      if (!herschrijf(k, volgende)) return false;
    }
    return true;
  }

  // Frees the records of the lines from index `van` on that are gone; they
  // are no longer linked. False when the writer had to stop.
  bool geefVrijVanaf(int van) {
    for (int k = van; k < 10; ++k) {
      if (weg(k) && !geefVrij(records_[k])) return false;
    }
    return true;
  }

  bool lees(int16_t nr) {
    HM().OpmNr = nr;
    return opm_.Lees() != 0;
  }
  bool schrijfOpm(int16_t nr) {
    HM().OpmNr = nr;
    return opm_.Schrijf() != 0;
  }
  bool leesAdmin() {
    HM().OpmNr = 1;
    return opm_.LeesAdmin() != 0;
  }
  int16_t veld(size_t positie) const { return opm_.veld(positie); }
  void zet(size_t positie, int waarde) { opm_.zetVeld(positie, static_cast<int16_t>(waarde)); }
  void zetTekst(const std::string& tekst) { opm_.zetRegel(WindowsNaarDos(tekst)); }

  // The whole remark goes (every line is empty). Everything the removal
  // relies on is read before anything is written, so that a record that
  // cannot be read leaves the owner's chain, OpmRecord and OpmCode as they
  // were instead of cutting the chain.
  bool verwijderOpmerking(int16_t r) {
    if (!lees(r)) {
      melding("Fout bij het lezen van Opmerking", r, forms::vbOKOnly);
      return false;
    }
    int16_t opvolger = opm_.BijZelfde();
    if (vorigeOpmerking_ != 0 && !lees(vorigeOpmerking_)) {
      melding("Fout bij het lezen van Opmerking", vorigeOpmerking_, forms::vbExclamation);
      return false;
    }
    int16_t eersteNieuw = vorigeOpmerking_ != 0 ? eerste_ : opvolger;
    int16_t code = 0;
    if (eersteNieuw != 0) {
      int16_t aantal = opm_.AantalRecords();
      if (aantal == 0) return false;
      records::KettingCode ketting = records::BepaalKettingCode(opm_, eersteNieuw, aantal, vorigeOpmerking_, opvolger);
      if (!ketting.heel) return false;
      code = ketting.code;
    }
    if (!eigenaar_.lees()) return false;

    if (vorigeOpmerking_ != 0) {
      if (!lees(vorigeOpmerking_)) {
        melding("Fout bij het lezen van Opmerking", vorigeOpmerking_, forms::vbExclamation);
        return false;
      }
      zet(veld::BijZelfde, opvolger);
      if (!schrijfOpm(vorigeOpmerking_)) {
        melding("Fout bij het schrijven van Opmerking", vorigeOpmerking_, forms::vbOKOnly);
        return false;
      }
    }
    eigenaar_.zet("OpmRecord", eersteNieuw);
    eigenaar_.zet("OpmCode", code);
    if (!eigenaar_.schrijf("schrijven")) return false;
    return geefVrij(r);
  }

  // Frees record r and counts it in the administration record. False when
  // the writer must stop.
  bool geefVrij(int16_t r) {
    if (!lees(r)) {
      melding("Fout bij het lezen van Opmerking", r, forms::vbOKOnly);
      return true;
    }
    zet(veld::Rubriek, 0);
    zet(veld::VolgRegel, 0);
    opm_.zetRegel("");
    if (!schrijfOpm(r)) {
      melding("Schrijffout bij opmerking", r, forms::vbExclamation);
      return false;
    }
    if (!leesAdmin()) {
      forms::MsgBox("Fatale fout bij bijwerken v.h. Adm.record v.h. Opm.bestand", forms::vbExclamation);
      return false;
    }
    zet(veld::AantalInGebruik, veld(veld::AantalInGebruik) - 1);
    if (r < veld(veld::EersteLege)) zet(veld::EersteLege, r);
    if (!schrijfOpm(1)) {
      forms::MsgBox("Fout bij het schrijven (Admin.record v.h. Opm.bestand)", forms::vbCritical);
      return false;
    }
    return true;
  }

  // Rewrites the line at k; `volgende`, when given, is its new link to the
  // next line. False after a message when it could not be read or written.
  bool herschrijf(int k, std::optional<int16_t> volgende) {
    int16_t r = records_[k];
    // Record 1 is the administration record, never a line.
    if (r == 1 || !lees(r)) {
      melding("Fout bij het lezen van Opmerking", r, forms::vbExclamation);
      return false;
    }
    // A line that reads as its record reads now keeps the record's bytes:
    // the DOS program may have written bytes there that no text of ours
    // writes.
    if (!RegelHoudtBytes(opm_.TekstregelDos(), k > 0 ? tekst_[k - 1] : std::string(), tekst_[k])) {
      zetTekst(tekst_[k]);
    }
    tekst_[k].resize(veld::TekstBreedte, ' ');
    zet(veld::BijProg, prog_);
    if (volgende) zet(veld::VolgRegel, *volgende);
    if (!schrijfOpm(r)) {
      melding("Fout bij het schrijven van Opmerking", r, forms::vbExclamation);
      return false;
    }
    return true;
  }

  // Fills the line at k into a free record, which nothing refers to yet,
  // and stores its number at k; 0 when the writer must stop.
  int16_t neemVrijeRegel(int k) {
    // Without a count the free record could not be told from one past the
    // end, and appending there would overwrite a line in use.
    int aantal = opm_.AantalRecords();
    if (aantal == 0) return 0;
    if (!leesAdmin()) {
      forms::MsgBox("Fatale fout bij het lezen v.h. adm. record v.h. opm-bestand", forms::vbCritical);
      return 0;
    }
    int16_t inGebruik = veld(veld::AantalInGebruik);
    const int16_t eersteLege = veld(veld::EersteLege);
    const int16_t teller = veld(veld::AantalRecords);
    // The first free record is one only among the records that both the
    // counter and the count name: past a counter too low lie records in
    // use, past a count below a counter too high none at all.
    const bool vrijBekend = eersteLege >= 2 && eersteLege <= teller && eersteLege <= aantal;
    int16_t v = eersteLege;
    // No free record among those counted: the line goes after the last
    // record in use. A change that must go in whole or not at all takes no
    // free record (see AllesOfNiets).
    const bool achteraan = !vrijBekend || records::AllesOfNiets::Bezig();
    if (achteraan) {
      v = static_cast<int16_t>(aantal + 1);
      // A record that the administration record does not count must not be
      // linked: readers would take the link for a broken one.
      if (!opm_.Nieuw(v)) return 0;
      ++aantal;
    }
    if (!lees(v) || opm_.Rubriek() != 0) {
      melding("Fout bij het lezen van Opmerking", v, forms::vbExclamation);
      return 0;
    }
    // The line is counted and the next free record named before the line is
    // filled: should the filling fail, the count is one too high and v is
    // not offered again, which the check of the file mends; the other way
    // round a failure would leave a line in use that is counted as free.
    int16_t vrij = achteraan && vrijBekend ? eersteLege : volgendeVrije(v, aantal);
    if (!leesAdmin()) {
      forms::MsgBox("Fatale leesfout (Admin.record v.h. Opm.bestand)", forms::vbCritical);
      return 0;
    }
    zet(veld::AantalInGebruik, inGebruik + 1);
    zet(veld::EersteLege, vrij);
    if (!schrijfOpm(1)) {
      forms::MsgBox("Fout bij het schrijven (Admin.record v.h. Opm.bestand)", forms::vbCritical);
      return 0;
    }
    // Every field of the line is set anew; the reserve is blank, as a read
    // leaves it.
    opm_.LeegOpmBuffer();
    zetTekst(tekst_[k]);
    zet(veld::Rubriek, rubriek_);
    zet(veld::VolgRegel, 0);
    zet(veld::BijZelfde, 0);
    zet(veld::BijProg, prog_);
    zet(veld::BijRecord, eigenaar_.nummer());
    if (!schrijfOpm(v)) {
      melding("Fout bij het schrijven van Opmerking", v, forms::vbExclamation);
      return 0;
    }
    records_[k] = v;
    return v;
  }

  // The lowest free record above v, or aantal + 1 when there is none.
  int16_t volgendeVrije(int16_t v, int aantal) {
    for (int b = v + 1; b <= aantal; ++b) {
      if (!lees(static_cast<int16_t>(b))) {
        melding("Fout bij het lezen van Opmerking", static_cast<int16_t>(b), forms::vbExclamation);
        break;
      }
      if (opm_.Rubriek() == 0) return static_cast<int16_t>(b);
    }
    return static_cast<int16_t>(aantal + 1);
  }

  // Points the link field of record `van` at `naar`.
  bool koppel(int16_t van, size_t link, int16_t naar) {
    if (!lees(van)) {
      melding("Fout bij het lezen van Opmerking", van, forms::vbExclamation);
      return false;
    }
    zet(link, naar);
    if (!schrijfOpm(van)) {
      melding("Fout bij het schrijven van Opmerking", van, forms::vbExclamation);
      return false;
    }
    return true;
  }

  bool maakEersteOpmerking(int16_t v) {
    if (!eigenaar_.lees()) return false;
    int categorie = std::abs(rubriek_);
    eigenaar_.zet("OpmRecord", v);
    eigenaar_.zet("OpmCode", eigenaar_.isPersoon() ? categorie : -categorie);
    return eigenaar_.schrijf("schrijvan");
  }

  bool voegCategorieToe() {
    if (!eigenaar_.lees()) return false;
    int categorie = std::abs(rubriek_);
    int code = eigenaar_.isPersoon() ? (eigenaar_.opmCode() | categorie) : -(std::abs(eigenaar_.opmCode()) | categorie);
    eigenaar_.zet("OpmCode", code);
    return eigenaar_.schrijf("schrijvan");
  }

  OpmMV77& opm_;
  OpmTekstRegels& tekst_;
  OpmRegelRecords& records_;
  int16_t vorigeOpmerking_;
  int16_t eerste_;
  int16_t prog_;
  int16_t rubriek_;
  Eigenaar eigenaar_;
  std::array<bool, 10> nieuw_{};  // the lines that had no record: added
};

bool OpmMV77::SchrijfOpmerking(OpmTekstRegels& tekst_regel, OpmRegelRecords& opm_regel_record, int16_t vorige_opmerking,
                               int16_t persoons_nummer, int16_t relatie_nummer, int16_t eerste_record,
                               int16_t prog_code, int16_t is_rubriek) {
  return OpmSchrijver(*this, tekst_regel, opm_regel_record, vorige_opmerking, persoons_nummer, relatie_nummer,
                      eerste_record, prog_code, is_rubriek)
      .schrijf();
}
