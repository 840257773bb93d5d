#pragma once
// The report of a check over one record file: a header with the options
// chosen, one line per finding ("Persoon 17: Geboorte is na de doop"),
// "Geen fouten gevonden" when there was none, and how many records could not
// be read when there were any (only the first read error is shown to the
// user while the report is made). The rules of each file decide
// what a record's findings are; the report walks the data records 2 to the
// file's count in order and writes them as they come.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "records/RecordInhoud.h"

// The rules of one check.
class ControleRegels {
 public:
  virtual ~ControleRegels() = default;
  // The highest record number of the file checked (below 2: no data).
  virtual int16_t AantalRecords() = 0;
  // The findings of record nr, each the text that follows the record's
  // number on its line. An unreadable record has none.
  virtual void Controleer(int16_t nr, std::vector<std::string>& bevindingen) = 0;
};

// What tells one check's report from another's.
struct ControleSoort {
  const char* titel;        // first line, and the viewer's caption
  const char* bestand;      // the report's name in the temporary directory
  const char* geenData;     // the notice for a file without data records
  const char* recordWoord;  // starts each finding line
  bool metOpties;           // whether the header lists the options
  records::Bestand gecontroleerd;
};

// An option line: its report text (ending in ": ") and whether it is on.
using ControleOptie = std::pair<std::string, bool>;

// Onleesbaar: the file's count could not be read (the record class has
// shown the read error), which says nothing of what the file holds.
enum class RapportUitkomst { Geschreven, NietGeopend, GeenRecords, Onleesbaar, Schrijffout };

struct RapportResultaat {
  RapportUitkomst uitkomst;
  std::string fout;  // the system's description of a failed open or write
};

// Writes the report to pad, rewriting it from scratch; voortgang is told the
// number of records done after each record. A report that could not be
// written whole is not one: the caller shows the failure, not the file.
RapportResultaat SchrijfControleRapport(const std::string& pad, const ControleSoort& soort,
                                        const std::vector<ControleOptie>& opties, ControleRegels& regels,
                                        const std::function<void(int)>& voortgang);
