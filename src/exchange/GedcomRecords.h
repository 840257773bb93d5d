#pragma once
// The second pass of the GEDCOM import: the lines inside INDI and FAM
// records fill the person and relation records the first pass created; a
// person with more than two relations and a family with more than fifteen
// children get a continuation record; what cannot be mapped is logged.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "exchange/GedcomDatum.h"
#include "exchange/GedcomNaam.h"
#include "exchange/GedcomStaat.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

namespace gedcom {

class GedcomRecords {
 public:
  explicit GedcomRecords(GedcomStaat& staat) : staat_(staat) {}

  // At a level-0 line: the record being filled is written.
  void SchrijfHuidig();
  // The INDI or FAM record of staat.persoon or staat.relatie begins.
  void BeginPersoon();
  void BeginRelatie();
  // Every level-0 line: the date qualifiers start afresh.
  void NieuwRecord();
  // A line of a level above 0, after the tag path took it.
  void Regel(GedcomRegel& regel);
  // At the end of the pass: a child that did not fit in its relation no
  // longer names that relation as its parents, and a relation that did not
  // fit in a person no longer names that person as a partner.
  void Afronden();

 private:
  enum class Soort { Persoon, Familie, Overig };

  // What last set a date field that two events share: the upper bound of
  // one's period, or the other's own date.
  struct DatumBron {
    std::string soort;  // the event that set it
    std::string pad;
    std::string waarde;
    bool bovengrens = false;
    bool leeg = true;
  };

  void persoon(const std::string& pad, const GedcomRegel& regel);
  void familie(const std::string& pad, const GedcomRegel& regel);
  void overig(std::string ouder, const GedcomRegel& regel);
  void onbekend(Soort soort, const std::string& ouder, const GedcomRegel& regel);
  // The converted value of a line, to be stored as text.
  GedcomTekst tekst(const std::string& pad, const GedcomRegel& regel) const;
  // The log lines of what a field of `breedte` characters loses of a text.
  std::vector<std::string> verlies(const GedcomTekst& tekst, size_t breedte) const;
  void meldVerlies(const GedcomTekst& tekst, size_t breedte);
  // The first NAME of the person gives the names, when it ends; a later one
  // is logged with its lines as not taken over.
  void sluitNaam();
  void onbekendeVerwijzing(const std::string& pad, const std::string& waarde);
  // The record number of a cross-reference into the field; one that is not
  // in the file leaves the field as it is and is logged.
  template <class Record>
  void verwijzing(Record& record, const char* veld, const GedcomXrefs& xrefs, const std::string& pad,
                  const std::string& waarde);
  void relatieVanPersoon(const std::string& waarde);
  void kindVanFamilie(const std::string& waarde);

  void datum(const std::string& waarde, std::string& corr);
  // A period whose upper bound the event has no field for: the log says so.
  void zonderBovengrens(const std::string& corr, const std::string& pad, const std::string& waarde);
  // The date into a field that two events share; a date of the other event
  // that it replaces is logged.
  template <class Record>
  void gedeeldeDatum(Record& record, const char* veld, DatumBron& bron, DatumBron nieuw, const Datum& d);
  // A place with no field to go to, beside a date that holds an upper bound.
  void plaatsBijBovengrens(const std::string& pad, const std::string& waarde);
  // The place code of the value into the field; a place that could not be
  // taken over leaves the field as it is, and is logged and counted. What
  // the place file loses of a name is logged once per place.
  template <class Record>
  void zetPlaats(Record& record, const char* veld, const std::string& pad, const GedcomRegel& regel);

  // The record operations; a failure stops the import.
  void leesPersoon(int16_t nr);
  void schrijfPersoon(int16_t nr);
  void leesRelatie(int16_t nr);
  void schrijfRelatie(int16_t nr);

  GedcomStaat& staat_;
  PersoonMV77 persoon_;
  RelatieMV77 relatie_;
  int16_t relaties_ = 0;  // FAMS lines of the person; 99 after the sixth
  int16_t derde_ = 0;
  int16_t vierde_ = 0;
  int16_t kinderen_ = 0;  // CHIL lines of the family; 99 after the thirtieth
  // The links stored, as relation and person, and the ones that did not fit.
  std::unordered_set<int32_t> kindGezet_;
  std::unordered_set<int32_t> relatieGezet_;
  std::vector<std::pair<int16_t, int16_t>> kindTeVeel_;
  std::vector<std::pair<int16_t, int16_t>> relatieTeVeel_;

  int namen_ = 0;  // NAME lines of the person
  bool naamOpen_ = false;
  GedcomTekst voornaam_;
  GedcomTekst achternaam_;
  GedcomTekst voorvoegsel_;
  // The log line of a later NAME, gathering the lines under it.
  std::string latereNaam_;

  DatumBron doop_;  // the baptism date, or the upper bound of the birth
  DatumBron begr_;  // the burial date, or the upper bound of the death
  DatumBron kerk_;  // the church marriage or divorce date, or the upper bound of the marriage
  std::unordered_set<std::string> gemeldePlaatsen_;

  std::string gebCorr_ = " ";
  std::string ovlCorr_ = " ";
  std::string relCorr_ = " ";
  Datum d1_;
  Datum d2_;
};

}  // namespace gedcom
