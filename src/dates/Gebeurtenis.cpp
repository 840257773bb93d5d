/*
 * Builds the short place-and-date suffix of an event, each part led by a blank, from the place
 * table and DatumAlleenTekst.
 */
#include "dates/Gebeurtenis.h"

#include "dates/Datum.h"
#include "records/PlaatsMV77.h"

std::string PlaatsEnDatum(const Gebeurtenis& gebeurtenis, bool metPlaats, std::string_view corr) {
  std::string tekst;
  if (metPlaats) tekst += " " + PlaatsMV77().Naam2(gebeurtenis.plaats);
  if (gebeurtenis.heeftDatum()) tekst += " " + DatumAlleenTekst(gebeurtenis.dagMaand, gebeurtenis.jaar, corr);
  return tekst;
}
