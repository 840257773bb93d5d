#pragma once
// The content of an exported GEDCOM 5.5 file: the header with the submission
// and the submitter, one INDI record per selected person, the trailer, and
// what every record uses: the date text and the remarks as NOTE/CONT lines
// (the text values are in GedcomWaarden). A record refers to another only when that one is
// selected too. The FAM records are in GedcomFam.
#include <cstdint>
#include <string>
#include <string_view>

class ExpBestand;
class ExpVerslag;
class OpmEigenaar;

// A date given as YYYYMMDD (fewer digits: zeros in front) as GEDCOM writes
// it: "15 MAR 1950", "MAR 1950", "1950"; the empty text for an empty date.
std::string GedcomDatum(const std::string& datum);
// "BEF ", "ABT ", "AFT " or "BET " for the qualifiers V, C, N and T.
std::string GedcomDatumPrefix(const std::string& corr);
// A dated event's DATE value with its qualifier; the date 0 counts as none,
// and between (T) takes its upper bound from the next event's date. A range
// with one bound unknown is written as what is known of it: after its lower
// bound, or before its upper bound. A qualifier without any date is a date
// phrase of its word alone ("(ABT)"), which the import reads back as it.
std::string GedcomDatumMet(const std::string& corr, int32_t datum, int32_t bovengrens);
// Whether that DATE value holds anything: a date, or a qualifier.
bool GedcomHeeftDatum(const std::string& corr, int32_t datum);
// What that DATE value does not carry of the date as stored, in the log
// under the record's label: a range with one bound unknown, which the import
// reads back as after or before, and a qualifier GEDCOM has no word for.
void MeldGedcomDatum(ExpVerslag& log, const std::string& label, const std::string& corr, int32_t datum,
                     int32_t bovengrens);

// The name part and the prefix of a surname, from the surname as stored and
// the sorted form that PersoonMV77::AchterNaamVVC gives ("Berg, van den"):
// the name part is the text before the last comma followed by a blank,
// where a recognised prefix was put, and the prefix is what stands before
// the name part in the surname ("Van den"). A surname whose sorted form is
// the surname itself has no prefix ("Spencer,", "Dijk, van", "van"); nor has one that the
// prefix, a blank and the name part do not spell ("de  Lacy").
struct GedcomNaamDelen {
  std::string naamdeel;
  std::string voorvoegsel;
};
GedcomNaamDelen SplitsGedcomAchternaam(const std::string& achternaam, const std::string& vvc);

// Whether the owner's remark code holds the category (relations use
// negative ones).
bool GedcomRubriekAanwezig(int16_t code, int16_t rubriek);

// The remarks of one category of one owner (label "P12", "R7"): each remark
// a NOTE line at the level with CONT lines one deeper, one per further
// remark line (an empty line an empty CONT), and one more for each line
// break inside a remark line. A broken chain goes to the log.
void SchrijfGedcomNotes(ExpBestand& ged, ExpVerslag& log, const std::string& label, int niveau, int16_t rubriek,
                        OpmEigenaar& opmerkingen);

// The header, the submission and the submitter (from the user's settings);
// bestandsnaam is the output file's name as the window shows it.
void SchrijfGedcomKop(ExpBestand& ged, ExpVerslag& log, const std::string& bestandsnaam);
// The INDI record of person nr; an unreadable one, and each place,
// remark or continuation record it could not read, is logged as missing.
// A continuation record is no person and writes nothing: answers whether a
// record was written.
bool SchrijfGedcomPersoon(int16_t nr, ExpBestand& ged, ExpVerslag& log);
void SchrijfGedcomTrailer(ExpBestand& ged);

// Writes the level-1 line of an event once, before the first of its lines.
class GedcomGebeurtenis {
 public:
  GedcomGebeurtenis(ExpBestand& ged, std::string kop) : ged_(ged), kop_(std::move(kop)) {}
  void Regel(const std::string& regel);
  // The event line even without lines of its own.
  void Kop();

 private:
  ExpBestand& ged_;
  std::string kop_;
  bool geschreven_ = false;
};
