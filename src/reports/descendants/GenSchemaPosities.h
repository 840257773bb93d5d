#pragma once
// The chart slots of the descendant tree: the leaves take the slots 0, 1,
// 2, ... depth-first, the children of a node in node order; every other
// node stands at the slot of its first child or, centred, halfway between
// its first and last child.
#include "reports/common/Voortgang.h"

// Writes GenPositie of every node; the counter shows the nodes placed.
void BepaalPosities(bool centreren, Voortgang& voortgang);
