#pragma once
// A person and a relation to attach remarks to, and the remark editor's way
// of handing a remark to the writer.
#include <initializer_list>
#include <string>

#include "support/RecordsTest.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"

namespace testsupport {

class OpmSchrijverTest : public RecordsTest {
 protected:
  static constexpr int16_t kPersoon = 2;
  static constexpr int16_t kRelatie = 2;

  void SetUp() override {
    RecordsTest::SetUp();
    PersoonMV77 persoon;
    ASSERT_EQ(persoon.NieuwAdm(), -1);
    ASSERT_EQ(persoon.Nieuw(kPersoon), -1);
    RelatieMV77 relatie;
    ASSERT_EQ(relatie.NieuwAdm(), -1);
    ASSERT_EQ(relatie.Nieuw(kRelatie), -1);
    ASSERT_EQ(opm.NieuwAdm(), -1);
  }

  struct Eigenaar {
    int16_t opmRecord;
    int16_t opmCode;
  };

  Eigenaar persoon() {
    PersoonMV77 p;
    p.Lees(kPersoon);
    return {p.OpmRecord(), p.OpmCode()};
  }

  Eigenaar relatie() {
    RelatieMV77 r;
    r.Lees(kRelatie);
    return {r.OpmRecord(), r.OpmCode()};
  }

  // Writes the welke-th remark of the category (1: the first) with these
  // lines, as the remark editor does: it asks the records of the ten lines
  // and the record before the remark, then hands them over with the texts.
  // Returns the texts as the writer left them.
  OpmTekstRegels schrijf(int16_t rubriek, std::initializer_list<std::string> regels, int16_t prog = 1, int welke = 1) {
    bool isPersoon = rubriek > 0;
    Eigenaar eigenaar = isPersoon ? persoon() : relatie();
    OpmTekstRegels tekst;
    OpmRegelRecords records{};
    int16_t vorige = 0;
    for (int k = 0; k < 10; ++k) {
      int16_t voor = 0;
      opm.OpmRecordNr(eigenaar.opmCode, eigenaar.opmRecord, rubriek, static_cast<int16_t>((welke - 1) * 10 + k + 1),
                      records[k], voor, 0);
      if (k == 0) vorige = voor;
    }
    int k = 0;
    for (const auto& regel : regels) tekst[k++] = regel;
    opm.SchrijfOpmerking(tekst, records, vorige, isPersoon ? kPersoon : 0, isPersoon ? 0 : kRelatie, eigenaar.opmRecord,
                         prog, rubriek);
    laatsteRecords = records;
    return tekst;
  }

  OpmMV77 opm;
  OpmRegelRecords laatsteRecords{};
};

}  // namespace testsupport
