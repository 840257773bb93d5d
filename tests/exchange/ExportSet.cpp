/*
 * Builds the shared export data set through the test family helper: three places, six persons,
 * four relations and four remarks, each field given as name and text, with places passed as their
 * record number in text. Bouw creates the places first so that persons and relations can refer to
 * them. Bouw also creates persons before the relations that join them, and writes remarks last,
 * once their owners exist. Opmerking adds a remark through the same helper; when any line is empty
 * it then walks the new remark's chain of records and rewrites those lines with an empty text.
 */
#include "exchange/ExportSet.h"

#include <gtest/gtest.h>

#include "base/Hoofdmodule.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "platform/runtime/Number.h"
#include "support/Familie.h"

namespace exportset {

void Opmerking(int16_t persoon, int16_t relatie, int16_t rubriek, const std::vector<std::string>& regels) {
  // The remark editor keeps no empty line inside a remark, while a file from
  // elsewhere may hold one: such a line is written with a text first and
  // emptied afterwards.
  std::vector<std::string> geschreven = regels;
  for (std::string& regel : geschreven) {
    if (regel.empty()) regel = "-";
  }
  testsupport::Familie().Opmerking(persoon, relatie, rubriek, 1, geschreven);
  // With no empty line the stored remark already matches and nothing is rewritten.
  if (geschreven == regels) return;
  PersoonMV77 p;
  RelatieMV77 r;
  // A person number other than 0 makes the remark a person's; otherwise the relation is read, so
  // exactly one of the two must be non-zero.
  ASSERT_TRUE(persoon != 0 ? p.Lees(persoon) : r.Lees(relatie));
  const int16_t eerste = persoon != 0 ? p.OpmRecord() : r.OpmRecord();
  OpmMV77 opm;
  int16_t nr = opm.RecordnrEindeKetting(eerste);  // the new remark is the last of the chain
  // Lines and chain records are walked in step, so the n-th line is matched with the n-th record
  // from the start of the new remark.
  for (const std::string& regel : regels) {
    // Lees reads the record whose number is in HM().OpmNr, so that number is set before each read.
    HM().OpmNr = nr;
    ASSERT_TRUE(opm.Lees());
    // The next record's number is taken before any write, so the walk continues along the chain
    // even after a line is emptied.
    const int16_t volgende = opm.VolgRegel();
    if (regel.empty()) {
      opm.ZetTekst("");
      ASSERT_TRUE(opm.Schrijf());
    }
    nr = volgende;
  }
}

void Bouw() {
  // The first two letters of each entry are the codes RK and BS that the baptism, religion and
  // marriage-kind fields below use.
  HM().GezNamen[1] = "RKRooms-Katholiek";
  HM().GezNamen[2] = "BSBurgerlijk";
  testsupport::Familie fam;
  // Leiden's number is kept as a number because OnzekerePlaats takes it below, while the other
  // places only need their text form.
  const int16_t leidenNr = fam.Plaats("Leiden", "ZH");
  const std::string leiden = rt::CStr(leidenNr);
  const std::string delft = rt::CStr(fam.Plaats("Delft", "ZH"));
  const int16_t amsterdamNr = fam.Plaats("Amsterdam", "ZH");
  const int16_t jan = fam.Persoon("Jan", "van den Berg", "M",
                                  {{"Beroep", "smid"},
                                   {"GebDatum", "15-03-1950"},
                                   {"GebPlaats", leiden},
                                   {"DoopDatum", "20-03-1950"},
                                   {"DoopPlaats", delft},
                                   {"DoopReligie", "RK"}});
  const int16_t maria = fam.Persoon("Maria", "Smit", "V",
                                    {{"GebCorr", "C"},
                                     {"GebDatum", "  -  -1952"},
                                     {"OvlCorr", "V"},
                                     {"OvlDatum", "01-05-2000"},
                                     {"OvlPlaats", delft},
                                     {"BegrDatum", "05-05-2000"},
                                     {"BegrPlaats", testsupport::VermoedelijkePlaats(amsterdamNr)},
                                     {"BegrCrem", "1"}});
  const int16_t kees = fam.Persoon("Kees", "van den Berg", "M",
                                   {{"GebCorr", "T"},
                                    {"GebDatum", "  -  -1975"},
                                    {"DoopDatum", "  -  -1976"},
                                    {"DoopPlaats", delft},
                                    {"DoopReligie", "RK"}});
  // A person with no first or last name, still given a sex.
  const int16_t naamloos = fam.Persoon("", "", "V");
  const int16_t piet = fam.Persoon("Piet", "Bos", "M",
                                   {{"GebDatum", "15-03-    "},
                                    {"OvlCorr", "T"},
                                    {"OvlDatum", "  -  -1990"},
                                    {"BegrDatum", "  -  -1991"},
                                    {"BegrPlaats", testsupport::OnzekerePlaats(leidenNr)}});
  // The literal is split because a hex escape takes every hex digit that follows, so "\xE9e" would
  // be read as one escape instead of the letter and an e.
  const int16_t renee = fam.Persoon(
      "Ren\xE9"
      "e",
      "Ree", "V", {{"OvlCorr", "N"}, {"OvlDatum", "  -  -2001"}});
  // The last list gives the children, Kees and the nameless person, who become children of this
  // relation.
  const int16_t huwelijk = fam.Relatie(jan, maria,
                                       {{"HuwSoort", "BS"},
                                        {"WHuwDatum", "01-05-1974"},
                                        {"WHuwPlaats", delft},
                                        {"KHuwDatum", "02-05-1974"},
                                        {"KHuwPlaats", delft},
                                        {"Religie", "RK"}},
                                       {kees, naamloos});
  fam.Relatie(piet, renee, {{"HuwSwPs", "1"}});
  // A partner number of 0 leaves that side of the relation empty.
  fam.Relatie(piet, 0, {{"HuwCorr", "T"}, {"WHuwDatum", "  -  -1990"}, {"KHuwDatum", "  -  -1991"}});
  fam.Relatie(0, renee, {{"KHuwSch", "1"}, {"KHuwDatum", "03-06-1999"}, {"KHuwPlaats", delft}});
  // Two remarks on the same person under different rubrieken each join the owner's chain after the
  // ones before.
  Opmerking(jan, 0, 4096, {"Kwam uit Leiden.", "Was smid van beroep."});
  Opmerking(jan, 0, 2048, {"Smederij aan de Gracht", "tot 1980"});
  Opmerking(naamloos, 0, 8, {"Geboren op zee,", "datum onbekend."});
  // A negative rubriek with person 0 puts the remark on the relation.
  Opmerking(0, huwelijk, -2, {"Ondertrouw niet gevonden."});
}

}  // namespace exportset
