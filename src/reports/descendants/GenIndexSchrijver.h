#pragma once
// The index of the descendant genealogy: every person the genealogy names,
// in the order of the tree's nodes, each with the label of the entry that
// names it; in text as fixed columns, in HTML as table rows whose label
// links into the genealogy's HTML file.
#include <string>

#include "reports/common/SchrijfUitkomst.h"
#include "reports/common/Voortgang.h"

// Writes the index of the tree GB() into the file at pad (replacing it).
SchrijfUitkomst SchrijfGenIndex(const std::string& pad, Voortgang& voortgang);
