#pragma once
// The phrases of a person in an ahnentafel or descendant entry, each written
// through the text writer into the open report and each reading its own
// records: the person, and the reference to a partner's parents.
#include <cstdint>
#include <string>
#include <string_view>

class PersoonMV77;

// "[" + n + "]"
std::string NummerTekst(int16_t n);

// Names, number, birth and baptism, occupation, death and burial, each
// followed by its remarks; verwijzing (ready to write) follows the names.
// Not ended: the caller adds what follows.
void PersoonRegel(int16_t persnr, std::string_view verwijzing = {});
// The same for the record of persnr, already read.
void PersoonRegel(const PersoonMV77& persoon, int16_t persnr, std::string_view verwijzing = {});

// ", dr. van" (geslacht 1) or ", zn. van" and the parents of relation relnr.
void OudersVerwijzing(int16_t geslacht, int16_t relnr);
