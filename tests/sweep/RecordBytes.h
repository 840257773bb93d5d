#pragma once
// A record file's bytes as a sweep compares them: its records one by one and
// the 16-bit numbers in them.
#include <cstddef>
#include <cstdint>
#include <string>

namespace sweep {

inline int16_t getal(const std::string& bytes, size_t positie) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[positie]) | static_cast<uint8_t>(bytes[positie + 1]) << 8);
}

// Record nr (from 1) of the file; empty beyond its end.
inline std::string record(const std::string& bestand, size_t lengte, int nr) {
  size_t begin = static_cast<size_t>(nr - 1) * lengte;
  return begin >= bestand.size() ? std::string() : bestand.substr(begin, lengte);
}

inline int aantalRecords(const std::string& bestand, size_t lengte) {
  return static_cast<int>(bestand.size() / lengte);
}

}  // namespace sweep
