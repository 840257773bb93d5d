#pragma once
// A small data set built record by record in a fresh directory: persons,
// relations and places appended through the record classes, as the tests of
// the shared routines over record files need them.
#include <initializer_list>
#include <string>
#include <utility>

#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "support/RecordsTest.h"

namespace testsupport {

// Field keys of Zet with their values.
using Velden = std::initializer_list<std::pair<std::string, std::string>>;

class FamilieTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    ASSERT_EQ(PersoonMV77().NieuwAdm(), -1);
    ASSERT_EQ(RelatieMV77().NieuwAdm(), -1);
    ASSERT_EQ(PlaatsMV77().NieuwAdm(), -1);
  }

  int16_t persoon(Velden velden) { return voegToe<PersoonMV77>(&Hoofdmodule::PersNr, velden); }
  int16_t relatie(Velden velden) { return voegToe<RelatieMV77>(&Hoofdmodule::RelNr, velden); }
  void wijzigPersoon(int16_t nr, Velden velden) { wijzig<PersoonMV77>(&Hoofdmodule::PersNr, nr, velden); }
  void wijzigRelatie(int16_t nr, Velden velden) { wijzig<RelatieMV77>(&Hoofdmodule::RelNr, nr, velden); }

  int16_t plaats(const std::string& naam) {
    PlaatsMV77 record;
    auto nr = static_cast<int16_t>(record.AantalRecords() + 1);
    EXPECT_EQ(record.Nieuw(nr), -1);
    record.Zet("Plaatsnaam", naam);
    EXPECT_EQ(record.Schrijf(nr), -1);
    return nr;
  }

 private:
  template <class Record>
  int16_t voegToe(int16_t Hoofdmodule::*nrVariabele, Velden velden) {
    Record record;
    auto nr = static_cast<int16_t>(record.AantalRecords() + 1);
    EXPECT_EQ(record.Nieuw(nr), -1);
    wijzig<Record>(nrVariabele, nr, velden);
    return nr;
  }

  template <class Record>
  void wijzig(int16_t Hoofdmodule::*nrVariabele, int16_t nr, Velden velden) {
    Record record;
    ASSERT_EQ(record.Lees(nr), -1) << nr;
    for (const auto& [sleutel, waarde] : velden) record.Zet(sleutel, waarde);
    HM().*nrVariabele = nr;
    ASSERT_EQ(record.Schrijf(), -1) << nr;
  }
};

}  // namespace testsupport
