#pragma once
// The check behind the leave handlers of record-number fields: it shows its
// own messages and answers True (-1) or False (0).
#include <cstdint>
#include <string>

// Which file a record number belongs to (Soort).
inline constexpr int16_t kPersoonsbestand = 1;
inline constexpr int16_t kRelatiebestand = 2;
inline constexpr int16_t kOpmerkingenbestand = 3;
inline constexpr int16_t kPlaatsbestand = 4;

// Which record a number must name (Vervolg).
inline constexpr int16_t kElkRecord = 0;
inline constexpr int16_t kNormaalRecord = -1;
inline constexpr int16_t kVervolgRecord = 1;

// A typed record number (its first five characters, trimmed) checked
// against the file: digits only, from 2 up to the file's last record, and
// for persons and relations a readable record of the kind Vervolg demands.
// An empty text is refused without a message.
int16_t ControleerRecordNr(std::string Tekst, int16_t Soort, int16_t Vervolg);
