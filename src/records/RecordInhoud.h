#pragma once
// What a record count below 2 says about a record file, for the windows that
// stop on it: a file without data records is told as empty; a count that
// could not be read is not, as the record class has shown its read error.
#include <cstdint>

namespace records {

enum class Bestand { Personen, Relaties, Opmerkingen, Plaatsen };

enum class Inhoud { Records, Leeg, Onleesbaar };

// Whether the open file is too short to hold a data record: nothing at all,
// an administration record cut short, or that record alone.
bool ZonderGegevens(Bestand bestand);

// aantal: the file's AantalRecords. From 2 on the file holds data records,
// 1 is an administration record without any; 0 is no count, and means empty
// only for a file without room for a data record.
Inhoud InhoudVan(int16_t aantal, Bestand bestand);

// Whether aantal is no count of the file: it could not be read, and the
// record class has shown why.
bool AantalOnleesbaar(int16_t aantal, Bestand bestand);

}  // namespace records
