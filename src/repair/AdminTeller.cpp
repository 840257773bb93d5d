#include "repair/AdminTeller.h"

#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"

namespace {

// The person and relation files keep the count in a number field of
// record 1, set by its field key.
template <class Record>
class VeldTeller : public AdminTeller {
 public:
  explicit VeldTeller(const char* sleutel) : sleutel_(sleutel) {}
  int16_t InAdmin() override { return Record().AantalInAdmin(); }
  int16_t Gevonden(std::vector<int16_t>* onleesbaar) override { return Record().MaxRecordNr(onleesbaar); }
  bool LeesAdmin() override { return record_.LeesAdmin() != 0; }
  bool SchrijfAantal(int16_t dataRecords) override {
    record_.Zet(sleutel_, rt::CStr(dataRecords));
    return record_.SchrijfAdmin() != 0;
  }

 private:
  const char* sleutel_;
  Record record_;
};

// The place file keeps it in the two bytes of the province code.
class PlaatsAdminTeller : public AdminTeller {
 public:
  int16_t InAdmin() override { return PlaatsMV77().AantalInAdmin(); }
  int16_t Gevonden(std::vector<int16_t>* onleesbaar) override { return PlaatsMV77().MaxRecordNr(onleesbaar); }
  bool LeesAdmin() override { return plaats_.LeesAdmin() != 0; }
  bool SchrijfAantal(int16_t dataRecords) override {
    plaats_.ZetTeller(dataRecords);
    return plaats_.SchrijfAdmin() != 0;
  }

 private:
  PlaatsMV77 plaats_;
};

}  // namespace

std::unique_ptr<AdminTeller> PersoonTeller() { return std::make_unique<VeldTeller<PersoonMV77>>("GebPlaats"); }
std::unique_ptr<AdminTeller> RelatieTeller() { return std::make_unique<VeldTeller<RelatieMV77>>("ManNr"); }
std::unique_ptr<AdminTeller> PlaatsTeller() { return std::make_unique<PlaatsAdminTeller>(); }
