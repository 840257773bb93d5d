#pragma once
// The record count of an administration record as the counter repairs see
// it: the count record 1 holds, the last record a scan can read, and the
// writing of a new count, for the person, relation and place files alike.
#include <cstdint>
#include <memory>
#include <vector>

class AdminTeller {
 public:
  virtual ~AdminTeller() = default;
  // The number of data records record 1 holds (0 when it cannot be read).
  virtual int16_t InAdmin() = 0;
  // The last record number counting up to the first record that is not
  // there; records that could not be read are counted and listed.
  virtual int16_t Gevonden(std::vector<int16_t>* onleesbaar) = 0;
  // Reads record 1 for a rewrite; false after the record class's message.
  virtual bool LeesAdmin() = 0;
  // Puts the number of data records into the record read and writes it.
  virtual bool SchrijfAantal(int16_t dataRecords) = 0;
};

std::unique_ptr<AdminTeller> PersoonTeller();
std::unique_ptr<AdminTeller> RelatieTeller();
std::unique_ptr<AdminTeller> PlaatsTeller();
