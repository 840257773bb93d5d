#pragma once
// The second pass of the GEDCOM import: the lines inside INDI and FAM
// records fill the person and relation records the first pass created; a
// person with more than two relations and a family with more than fifteen
// children get a continuation record; what cannot be mapped is logged.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "exchange/GedcomDatum.h"
#include "exchange/GedcomKoppelingen.h"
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
  // At the end of the pass: every family link is made to go both ways
  // (GedcomKoppelingen).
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
  // The log lines of what a field of `breedte` characters loses of a text,
  // and the words of each between the record and the line.
  std::vector<std::string> verlies(const GedcomTekst& tekst, size_t breedte) const;
  std::vector<const char*> verliesSoorten(const GedcomTekst& tekst, size_t breedte) const;
  void meldVerlies(const GedcomTekst& tekst, size_t breedte);
  // The first NAME of the person gives the names, when it ends; a later one
  // is logged with its lines as not taken over.
  void sluitNaam();
  // A NAME without slashes whose pieces gave the names: a word of it that
  // neither name holds is not in the record, and the log says so.
  void meldNaamBuitenDelen(const GedcomTekst& achternaam);
  // A fact of the record (an event, the occupation) ends at the next line of
  // its level: the first one that stored something claims its kind; a later
  // one of that kind is logged with its lines, unless it holds nothing the
  // first did not.
  void sluitFeit();
  // A line of level 1 under INDI or FAM that begins a fact; true when it is
  // a later one of a kind already claimed, whose lines are then gathered.
  bool beginFeit(const std::string& pad, const GedcomRegel& regel);
  // A later value of a field that keeps its first (a religion, a partner, the
  // parents): logged unless it is the same.
  void latereWaarde(const std::string& pad, const std::string& waarde);
  void onbekendeVerwijzing(const std::string& pad, const std::string& waarde);
  // The record number of a cross-reference into a link field that keeps its
  // first value; one that is not in the file leaves the field as it is and
  // is logged. The number stored, or 0.
  template <class Record>
  int16_t verwijzing(Record& record, const char* veld, int16_t& huidig, const GedcomXrefs& xrefs,
                     const std::string& pad, const std::string& waarde);
  // A religion or marriage-kind code into a field that keeps its first; a
  // name the religion table lacks is logged with what was stored.
  template <class Record>
  void zetCode(Record& record, const char* veld, const std::string& pad, const std::string& waarde);
  void relatieVanPersoon(const std::string& waarde);
  void kindVanFamilie(const std::string& waarde);

  void datum(const std::string& waarde, std::string& corr);
  // A date of an event without a qualifier field: a period's upper bound,
  // or any other qualifier, is not stored, and the log says so.
  void zonderKwalificatie(const std::string& corr, const std::string& pad, const std::string& waarde);
  // The date into a field that two events share; a date of the other event
  // that it replaces is logged.
  template <class Record>
  void gedeeldeDatum(Record& record, const char* veld, DatumBron& bron, DatumBron nieuw, const Datum& d);
  // The place code of the value into the field; a place that could not be
  // taken over leaves the field as it is, and is logged and counted. What
  // the place file loses of a name, and a mark read from it that changes
  // it, is logged in every record that uses the value.
  template <class Record>
  void zetPlaats(Record& record, const char* veld, const std::string& pad, const GedcomRegel& regel);
  // Every record whose place holds names that differ, stored alike, is
  // logged: those before the names met, when they do.
  void meldSamengevoegd(const PlaatsCode& plaats, const std::string& pad, const std::string& waarde);

  // The record operations; a failure stops the import.
  void leesPersoon(int16_t nr);
  void schrijfPersoon(int16_t nr);
  void leesRelatie(int16_t nr);
  void schrijfRelatie(int16_t nr);

  GedcomStaat& staat_;
  PersoonMV77 persoon_;
  RelatieMV77 relatie_;
  GedcomKoppelingen koppelingen_;

  // What a person or a family holds already. Its record may stand more than
  // once in the file: a later one goes on where the earlier ones left off,
  // under the same limits, and its first values still count.
  struct Stand {
    int namen = 0;  // NAME lines
    // The kinds of fact the first facts claimed ("INDI-BIRT"), each with the
    // lines that fact held ("DATE 1802").
    std::map<std::string, std::set<std::string>> feiten;
    // The first values of fields that keep them, by field.
    std::map<std::string, std::string> eerste;
    int16_t ouders = 0;
    int16_t man = 0;
    int16_t vrouw = 0;
    DatumBron doop;        // the baptism date, or the upper bound of the birth
    DatumBron begr;        // the burial date, or the upper bound of the death
    DatumBron kerk;        // the church marriage or divorce date, or the upper bound of the marriage
    int16_t relaties = 0;  // FAMS lines that took a slot; 99 after the sixth
    int16_t derde = 0;     // the third relation, kept for the continuation record the fourth makes
    int16_t kinderen = 0;  // CHIL lines that took a slot; 99 after the thirtieth
  };
  std::unordered_map<int16_t, Stand> personen_;  // by record number
  std::unordered_map<int16_t, Stand> families_;
  Stand geen_;             // of a record that is neither
  Stand* stand_ = &geen_;  // of the record being read

  bool naamOpen_ = false;
  GedcomTekst voornaam_;
  GedcomTekst achternaam_;
  GedcomTekst voorvoegsel_;
  std::string naamWaarde_;  // the first NAME's value as read
  bool naamZonderStrepen_ = false;
  bool naamBenaderd_ = false;  // the first NAME holds a character read as a stand-in
  bool givn_ = false;          // the first NAME has a GIVN, a SURN line
  bool surn_ = false;
  // The log line of a later NAME, gathering the lines under it.
  std::string latereNaam_;

  std::string feit_;              // the kind of the fact being read
  std::set<std::string> regels_;  // the lines of the first fact being read
  // The log line of a later fact, gathering its lines, and whether it holds
  // a line its kind's first fact did not.
  std::string later_;
  bool laterAnders_ = false;
  bool bewaard_ = false;        // the first fact being read holds a value the record keeps
  bool geenScheiding_ = false;  // the divorce being read has the value N

  // The log words of what the import changes of each place value
  // (verliesSoorten, and the marks read from it), by the value.
  std::unordered_map<std::string, std::vector<const char*>> plaatsWijzigingen_;
  // The records that found a place under a single name so far, by place
  // number, for when another name joins it. Kept as their parts, short
  // enough to need no memory of their own: nearly every place use is one
  // that no other name ever joins.
  struct PlaatsGebruik {
    std::string recordCode;
    std::string pad;
    std::string waarde;
  };
  std::unordered_map<int16_t, std::vector<PlaatsGebruik>> eerderInPlaats_;

  std::string gebCorr_ = " ";
  std::string ovlCorr_ = " ";
  std::string relCorr_ = " ";
  Datum d1_;
  Datum d2_;
};

}  // namespace gedcom
