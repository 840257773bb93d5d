#include "exchange/GedcomXref.h"

namespace gedcom {

namespace {

// Cross-references are compared in 22 characters: longer ones are cut.
std::string sleutel(std::string_view xref) {
  std::string s(xref.substr(0, 22));
  s.resize(22, ' ');
  return s;
}

}  // namespace

void GedcomXrefs::VoegToe(std::string_view xref, int16_t nr) { nummers_.try_emplace(sleutel(xref), nr); }

int16_t GedcomXrefs::Zoek(std::string_view xref) const {
  if (xref.size() < 3 || xref.front() != '@' || xref.back() != '@') return 0;
  return ZoekEigen(xref.substr(1, xref.size() - 2));
}

int16_t GedcomXrefs::ZoekEigen(std::string_view xref) const {
  auto plek = nummers_.find(sleutel(xref));
  return plek == nummers_.end() ? 0 : plek->second;
}

}  // namespace gedcom
