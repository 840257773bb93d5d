/*
 * Classifies a record count for one of four record files, consulting the file's length through
 * files::Lof only when the count is below 1.
 */
#include "records/RecordInhoud.h"

#include <cstddef>

#include "platform/files/NumberedFiles.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace records {

namespace {

struct Soort {
  int nummer;
  size_t lengte;
};

Soort soort(Bestand bestand) {
  switch (bestand) {
    case Bestand::Personen: return {PersoonMV77::kBestand, PersoonMV77::kLengte};
    case Bestand::Relaties: return {RelatieMV77::kBestand, RelatieMV77::kLengte};
    case Bestand::Opmerkingen: return {OpmMV77::kBestand, OpmMV77::kLengte};
    case Bestand::Plaatsen: break;
  }
  // Plaatsen leaves the switch and takes this return, as does any value the switch does not list.
  return {PlaatsMV77::kBestand, PlaatsMV77::kLengte};
}

}  // namespace

bool ZonderGegevens(Bestand bestand) {
  Soort s = soort(bestand);
  return files::Lof(s.nummer) <= static_cast<long>(s.lengte);
}

Inhoud InhoudVan(int16_t aantal, Bestand bestand) {
  if (aantal >= 2) return Inhoud::Records;
  // A count of 0 or below reaches the length check: from a file holding at most one record's bytes
  // it is empty, otherwise unreadable.
  if (aantal == 1 || ZonderGegevens(bestand)) return Inhoud::Leeg;
  return Inhoud::Onleesbaar;
}

bool AantalOnleesbaar(int16_t aantal, Bestand bestand) { return InhoudVan(aantal, bestand) == Inhoud::Onleesbaar; }

}  // namespace records
