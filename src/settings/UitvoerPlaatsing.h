#pragma once
// What the user is told when the outputs of a run could not all take the
// places of the files they replace (files::PlaceStaged).
#include <string>
#include <vector>

#include "platform/files/StagedFiles.h"

// kop, the failure as the caller words it; then, for each of doelen that
// does not hold its earlier content after all (putting it back failed, or
// it was written in place, which cannot be put back), what it holds and
// where its earlier file is now, so that the user can put the group
// together again; then what the run could not remove.
std::string PlaatsingMelding(const files::Placement& plaatsing, const std::vector<std::string>& doelen,
                             const std::string& kop);

// The files a run made beside those it replaces and could not remove, each
// on a line of its own after a line end, for the end of a message; empty
// when there are none.
std::string NietVerwijderd(const std::vector<std::string>& namen);
