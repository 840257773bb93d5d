#pragma once
// Positions of the fields of a remark record and of the remark file's
// administration record.
#include <cstddef>

namespace records::opmveld {

constexpr size_t Rubriek = 0, BijRecord = 2, BijProg = 4, VolgRegel = 6, BijZelfde = 8, Tekstregel = 10,
                 OpmReserve = 90;
constexpr size_t TekstBreedte = 80, ReserveBreedte = 6;

// Administration record: the last record number, the records in use, the
// lowest free record, the marker and the label.
constexpr size_t AantalRecords = 0, AantalInGebruik = 2, EersteLege = 4, Merkteken = 6, Label = 10;

}  // namespace records::opmveld
