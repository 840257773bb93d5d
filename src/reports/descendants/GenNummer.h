#pragma once
// The labels that name the nodes of the descendant tree in every descendant
// report: the Roman number of the generation followed by letters counting
// the nodes of that generation (I, IIa, IIb, ..., IIz, IIaa, ...).
#include <cstdint>
#include <string>

// The letters of a node's number within its generation: none for 0, then
// a to z, aa to zz, aaa, ... (every number its own letters).
std::string GenLetters(int32_t volgnr);

// The label of a node from its GenKenmerk and GenVolgNr; uitlijnen not 0
// right-aligns the Roman number in 6 positions first.
std::string GenNummer(int16_t kenmerk, int32_t volgnr, int16_t uitlijnen);

// Writes a label at the start of an entry of the genealogy, with its full
// stop, so that the entry text attached after it starts two columns after
// it (at column 11 for a label of up to seven characters) and its
// continuation lines are indented the same.
void GenLabel(const std::string& label);
