/*
 * Stores each record's cross-reference under its XrefSleutel key, and both lookups search by that
 * same key, so adding and finding agree on when two references are the same.
 */
#include "exchange/GedcomXref.h"

namespace gedcom {

std::string_view XrefSleutel(std::string_view xref) {
  // For example, "I1   " and "I1" give the same key "I1".
  xref = xref.substr(0, 22);
  while (!xref.empty() && xref.back() == ' ') xref.remove_suffix(1);
  return xref;
}

void GedcomXrefs::VoegToe(std::string_view xref, int16_t nr) {
  // try_emplace leaves a key that is already present untouched, so a duplicate keeps the first
  // record's number.
  nummers_.try_emplace(std::string(XrefSleutel(xref)), nr);
}

int16_t GedcomXrefs::Zoek(std::string_view xref) const {
  // Blanks around the value are no part of the reference.
  while (!xref.empty() && xref.front() == ' ') xref.remove_prefix(1);
  while (!xref.empty() && xref.back() == ' ') xref.remove_suffix(1);
  // A value of "@@" or shorter, or one that does not start and end with "@", gives 0.
  if (xref.size() < 3 || xref.front() != '@' || xref.back() != '@') return 0;
  return ZoekEigen(xref.substr(1, xref.size() - 2));
}

int16_t GedcomXrefs::ZoekEigen(std::string_view xref) const {
  auto plek = nummers_.find(std::string(XrefSleutel(xref)));
  return plek == nummers_.end() ? 0 : plek->second;
}

}  // namespace gedcom
