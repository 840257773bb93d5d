#pragma once
// What the GEDCOM import shows while it runs; the import dialog shows it,
// a run without a window (tests, benchmarks) ignores it.
#include <cstdint>
#include <string>

namespace gedcom {

class GedcomVoortgang {
 public:
  virtual ~GedcomVoortgang() = default;
  virtual void Regel(int32_t /*nr*/) {}
  virtual void Personen(int16_t /*aantal*/) {}
  virtual void Relaties(int16_t /*aantal*/) {}
  virtual void Bronnen(int16_t /*aantal*/) {}
  virtual void Naam(const std::string& /*voornaam*/, const std::string& /*achternaam*/) {}
  virtual void Bron(const std::string& /*naam*/) {}
  // Pass 1, 2 or 3 has ended.
  virtual void PassKlaar(int /*pass*/) {}
};

}  // namespace gedcom
