#pragma once
// A fresh program directory for a benchmark: the settings file with the
// data directory, the set BENCH and its text directory, and the temporary
// directory, read as the program reads them at its start; the set's four
// files open on 1 to 4, empty. Any message box ends the run. The
// directory is removed with the object.
#include <string>

#include "platform/headless/HeadlessBackend.h"

namespace bench {

class BenchMap {
 public:
  BenchMap();
  ~BenchMap();
  BenchMap(const BenchMap&) = delete;
  BenchMap& operator=(const BenchMap&) = delete;

  const std::string& Pad() const { return pad_; }
  // A file of the temporary directory, and of the set's text directory.
  std::string Tijdelijk(const std::string& naam) const;
  std::string Tekst(const std::string& naam) const;

 private:
  headless::HeadlessBackend gebruiker_;
  std::string pad_;
};

// The set that vul fills with this number of persons into the open, empty
// files; filled anew only when it differs from the last one asked for.
BenchMap& SetVan(int personen, void (*vul)(int));
// The family set of FamilieSet.h.
BenchMap& FamilieSetVan(int personen);

// Closes and removes the set, before the program ends.
void RuimOp();

}  // namespace bench
