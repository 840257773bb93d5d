#pragma once
// The cross-references of the INDI or FAM records of the file being
// imported, each with the record number the import gave it.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace gedcom {

// A cross-reference (without "@") in the form in which two are the same
// when they name the same record: its first 22 characters without the
// blanks at their end, as comparing them filled with blanks to 22 does.
std::string_view XrefSleutel(std::string_view xref);

class GedcomXrefs {
 public:
  // xref without its "@" signs. The first record of a cross-reference keeps
  // it: every reference finds that one.
  void VoegToe(std::string_view xref, int16_t nr);
  // xref as a value holds it, with its "@" signs (blanks around them are
  // passed over); 0 when it is unknown.
  int16_t Zoek(std::string_view xref) const;
  // The number of a level-0 record's own cross-reference (without "@").
  int16_t ZoekEigen(std::string_view xref) const;

 private:
  std::unordered_map<std::string, int16_t> nummers_;
};

}  // namespace gedcom
