#pragma once
// The remark file (number 3, 96-byte records): one line of at most 80
// characters per record. The lines of a remark are chained through
// VolgRegel, an owner's remarks through BijZelfde from the owner's
// OpmRecord; records are freed (Rubriek 0) and reused. Lees and Schrijf work
// on the record named by the module variable OpmNr.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/RecordSoorten.h"

// The up to ten lines of one remark as the remark editor shows them, and the
// records they occupied.
using OpmTekstRegels = std::array<std::string, 10>;
using OpmRegelRecords = std::array<int16_t, 10>;

namespace records {
enum class Gelezen;
enum class Uitkomst;
}  // namespace records

class OpmMV77 {
 public:
  static constexpr int kBestand = 3;
  static constexpr size_t kLengte = RecordSoortVan(kBestand).lengte;

  OpmMV77();

  void ZetTekst(const std::string& NieuweTekst);
  int16_t Nieuw(int16_t n);
  int16_t NieuwAdm();
  void LeegOpmBuffer();
  int16_t Schrijf();
  // Writes the three counters into record 1 as the buffer holds it (read it
  // with LeesAdmin first).
  int16_t SchrijfAdm(int16_t aantal_records, int16_t eerste_lege, int16_t aantal_in_gebruik);
  // Stores one remark of one owner: rewrites the lines that stay, fills new
  // lines into free records, frees the lines that are gone, and keeps the
  // chains, the administration record and the owner's OpmRecord and OpmCode
  // consistent. False when a step failed (after its message): the remark is
  // then not stored whole.
  bool SchrijfOpmerking(OpmTekstRegels& tekst_regel, OpmRegelRecords& opm_regel_record, int16_t vorige_opmerking,
                        int16_t persoons_nummer, int16_t relatie_nummer, int16_t eerste_record, int16_t prog_code,
                        int16_t is_rubriek);
  // The read errors this instance has shown so far: the remark writer goes
  // on past some of them (a free record it could not read is not offered).
  int Leesfouten() const { return leesfouten_; }
  int16_t RecordnrEindeKetting(int16_t opm_record);
  int16_t BepaalOpmCode(int16_t opm_record);
  int16_t Rubriek() const;
  int16_t BijRecord() const;
  int16_t BijProg() const;
  std::string Tekstregel() const;
  // The same with the blanks at its start, which are text where the line
  // begins after a line break (GelezenRegel, OpmOmbreken.h).
  std::string TekstregelMetInspringing() const;
  // The text line as the file holds it, without the spaces at its end but
  // with those at its start: a text keeps the line's bytes when it reads as
  // these (HoudtBytes).
  std::string_view TekstregelDos() const;
  int16_t BijZelfde() const;
  int16_t VolgRegel() const;
  int16_t AlleenHTML() const;
  int16_t Lees();
  // Lees, telling a record that is not there from one that could not be read.
  records::Gelezen LeesMetUitkomst();
  int16_t LeesAdmin();
  int16_t AantalInAdmin();
  int16_t AantalRecords();
  // Line wil_regel of the owner's remarks of category wil_rubriek: 1 to 10
  // for the first such remark, 11 to 20 for the second, and so on.
  std::string OpmerkingTekst(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek, int16_t wil_regel,
                             int16_t voor_html);
  std::string OpmerkingProgs(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek, int16_t wil_regel,
                             int16_t voor_html);
  void OpmRecordNr(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek, int16_t wil_regel, int16_t& recordNr,
                   int16_t& VorigeRecord, int16_t voor_html);
  void Zet(const std::string& Veld, const std::string& NieuweWaarde);

 private:
  friend class OpmSchrijver;

  int16_t veld(size_t positie) const;
  void zetVeld(size_t positie, int16_t waarde);
  // The line in code page 437, left-aligned in its 80 characters.
  void zetRegel(std::string_view dosTekst);
  // Reads record nr; `eigenaar` is the field that tells a stored record
  // whose reserve begins with NUL from a gap.
  records::Gelezen leesRecord(int16_t nr, size_t eigenaar);
  // The walk of the three readers by line number to line wil_regel of the
  // remarks of category wil_rubriek: the record found (or where the walk
  // broke) and the record before it. The buffer holds the line found.
  records::Uitkomst zoek(int16_t opm_code, int16_t opm_record, int16_t wil_rubriek, int16_t wil_regel,
                         int16_t voor_html, int16_t& nr, int16_t& vorige);
  // Every write may change what the count finds.
  static void vergeetTelling();

  std::array<char, kLengte> buffer_;
  int leesfouten_ = 0;
};
