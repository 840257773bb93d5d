#pragma once
// The descendant genealogy as text or HTML, written from the descendant
// tree: the page head, the Stamouder's entry, the entries of the other
// nodes per branch (depth first) or per generation (each generation under a
// heading), and the page foot. Every entry starts with the node's label and
// holds the person, the parents, the remarks and the relations with the
// partners and the numbered children.
#include <cstdint>
#include <string>

#include "reports/common/SchrijfUitkomst.h"
#include "reports/common/Voortgang.h"

struct GenBoom;

// Writes the genealogy of the tree GB() into the file at pad (replacing it).
// The text writer's state is restored and the file closed on every way out.
SchrijfUitkomst SchrijfGenealogie(const std::string& pad, Voortgang& voortgang);

// The node after n in depth-first order: n's first child, else the next
// sibling of n or of its nearest ancestor that has one; 0 when none is left.
int16_t VolgendeInTak(const GenBoom& boom, int16_t n);
