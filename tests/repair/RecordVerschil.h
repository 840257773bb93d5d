#pragma once
// The raw bytes of one record, to see exactly which bytes a repair changed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/NumberedFiles.h"

namespace repairtest {

inline std::string RecordBytes(int bestand, int16_t nr, size_t lengte) {
  std::string bytes(lengte, '\0');
  files::Get(bestand, nr, bytes.data());
  return bytes;
}

// The positions at which two records differ.
inline std::vector<size_t> Verschil(const std::string& voor, const std::string& na) {
  std::vector<size_t> posities;
  for (size_t i = 0; i < voor.size() && i < na.size(); ++i) {
    if (voor[i] != na[i]) posities.push_back(i);
  }
  return posities;
}

}  // namespace repairtest
