#pragma once
// Outputs that replace files the user keeps: each is written beside its
// target under a staging name and takes the target's name in one step only
// when it is complete, so that a run that fails leaves the earlier file as
// it was. A run that writes several files puts them in place together: all
// of them, or none.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/files/Error.h"

namespace files {

// The name an output is written under until it is complete: beside the
// target, in the same directory, so that taking the target's name is one
// rename.
std::string StagingPath(const std::string& target);

struct Placement {
  enum class Stage {
    Done,
    ReadOld,  // an earlier target could not be read to be kept; nothing was replaced
    Replace,  // a staged file could not take its target's name
  };
  Stage stage = Stage::Done;
  Error error;
  size_t failed = 0;  // the index of the target that failed
  // After a failed Replace: whether the targets already replaced got their
  // earlier contents back (or were removed again where there was none).
  bool restored = true;

  bool ok() const { return stage == Stage::Done; }
};

// Gives the complete staged files their targets' names, in order, each in
// one step over the earlier file. The earlier contents of every target but
// the last are kept in memory first, so that when a later one cannot take
// its name the ones already replaced are put back: the targets are then the
// earlier group or the new one. The staged files are gone afterwards,
// whatever happened.
Placement PlaceStaged(const std::vector<std::string>& targets);

// Removes what a run that stopped left beside its targets.
void RemoveStaged(const std::vector<std::string>& targets);

}  // namespace files
