#pragma once
// The second pass of the GEDCOM import: the lines inside INDI and FAM
// records fill the person and relation records the first pass created; a
// person with more than two relations and a family with more than fifteen
// children get a continuation record; what cannot be mapped is logged.
#include <cstdint>
#include <string>

#include "exchange/GedcomDatum.h"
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

 private:
  enum class Soort { Persoon, Familie, Overig };

  void persoon(const std::string& pad, const GedcomRegel& regel);
  void familie(const std::string& pad, const GedcomRegel& regel);
  void overig(std::string ouder, const GedcomRegel& regel);
  void onbekend(Soort soort, const std::string& ouder, const GedcomRegel& regel);
  // A value longer than its field loses its end, and the log says so.
  void ingekort(const std::string& pad, const std::string& waarde);
  std::string inkorten(const std::string& pad, const std::string& waarde, size_t breedte);
  void onbekendeVerwijzing(const std::string& pad, const std::string& waarde);
  // The record number of a cross-reference into the field; one that is not
  // in the file leaves the field as it is and is logged.
  template <class Record>
  void verwijzing(Record& record, const char* veld, const GedcomXrefs& xrefs, const std::string& pad,
                  const std::string& waarde);
  void relatieVanPersoon(const std::string& waarde);
  void kindVanFamilie(const std::string& waarde);

  void datum(const std::string& waarde, std::string& corr);
  // The place code of the value into the field; a place that could not be
  // taken over leaves the field as it is, and is logged and counted.
  template <class Record>
  void zetPlaats(Record& record, const char* veld, const std::string& pad, const std::string& waarde);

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
  std::string gebCorr_ = " ";
  std::string ovlCorr_ = " ";
  std::string relCorr_ = " ";
  Datum d1_;
  Datum d2_;
};

}  // namespace gedcom
