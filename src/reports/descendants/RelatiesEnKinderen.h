#pragma once
// What follows a person in the descendant genealogy: each relation with its
// phrase, the partner and the partner's parents, and the numbered children,
// each pointing to the child's own entry when it has one.
#include <cstdint>
#include <functional>
#include <string>

#include "records/RelatieMV77.h"

// The label of the entry of a person, empty when the person has none.
using EigenEntry = std::function<std::string(int16_t persoon)>;

// vrouw 0 makes the person the man of each relation, any other value the
// woman. Children without an entry of their own are followed by their own
// relations (partners, without the partners' parents and children).
void RelatiesEnKinderen(int16_t persoon, int16_t vrouw, bool metOuders, bool metKinderen, const EigenEntry& entry);

// The first aantal children of the table as a numbered list.
void KinderenLijst(int16_t aantal, const Kindtab& kinderen, const EigenEntry& entry);
