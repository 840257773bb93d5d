#include "records/RecordInhoud.h"

#include <cstddef>

#include "platform/files/NumberedFiles.h"

namespace records {

namespace {

struct Soort {
  int nummer;
  size_t lengte;
};

Soort soort(Bestand bestand) {
  switch (bestand) {
    case Bestand::Personen: return {1, 128};
    case Bestand::Relaties: return {2, 64};
    case Bestand::Opmerkingen: return {3, 96};
    case Bestand::Plaatsen: break;
  }
  return {4, 27};
}

}  // namespace

bool ZonderGegevens(Bestand bestand) {
  Soort s = soort(bestand);
  return files::Lof(s.nummer) <= static_cast<long>(s.lengte);
}

Inhoud InhoudVan(int16_t aantal, Bestand bestand) {
  if (aantal >= 2) return Inhoud::Records;
  if (aantal == 1 || ZonderGegevens(bestand)) return Inhoud::Leeg;
  return Inhoud::Onleesbaar;
}

}  // namespace records
