#pragma once
// Outputs that replace files the user keeps. Each is written beside the file
// it replaces, under a name of the program's own made for this run, and
// takes the file's place in one step only when it is complete, so that a run
// that fails leaves the earlier file as it was. A run that writes several
// files puts them in place together: all of them, or none.
//
// What the user had stays theirs:
// - the file replaced is the one the system opens for the name: every link
//   on the way is followed by the system, under its own rules (its "..",
//   its refusal to follow a link another user left in a shared folder), and
//   the output is made beside that file;
// - a file the user may not write is refused before anything is written, as
//   a direct write would be, and so is anything but a plain file (a folder,
//   a pipe, a device);
// - the new file keeps the earlier one's permission bits, and its owner and
//   group where the system allows; its bytes are on the disk before it
//   takes the earlier file's name;
// - a symbolic link is written through: the file it names is replaced and
//   the link stays (a file with several hard links is split from its other
//   names);
// - only files this run made are renamed or removed, never a file that
//   merely has a name like them; what cannot be removed is named to the
//   caller;
// - where the folder takes no new file, or keeps others from replacing the
//   file (a sticky folder), but the file itself may be written, the output
//   is written into the file directly, as a direct write would: into the
//   file found, through the descriptor on which it was found writable, and
//   only once the run's outputs are complete (they wait in memory till
//   then), over its earlier bytes, and cut to the new length once those
//   are on the disk; a failure while it is written leaves it unfinished;
// - every step acts in the folder where the target was found, held open,
//   and none needs /proc.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/files/Error.h"

namespace files {

// Where an output for target goes, found as OpenStaged finds it: the full
// name of the file it replaces, or, where there is none yet, of the file it
// makes (a link to a file not made yet leads to where it would be made);
// exists says which. Anything but a plain file there is refused, as
// OpenStaged refuses it.
struct Target {
  std::string path;
  bool exists = false;
};
Error LocateTarget(const std::string& target, Target& found);

// Opens number for sequential output that is to replace target (which need
// not exist yet). Until PlaceStaged or RemoveStaged, the layer remembers the
// file it made for target, also when the open failed after making it.
Error OpenStaged(int number, const std::string& target);

// The full name of the file the output opened for target replaces or
// makes, as LocateTarget gives it; empty when none is open for target.
std::string StagedTarget(const std::string& target);
// Whether the output opened for target is to be written into the file
// itself (its folder takes no new file), which is then not in one step.
bool StagedInPlace(const std::string& target);

struct Placement {
  Error error;        // why a file could not take its place
  size_t failed = 0;  // the index of that target

  // A target that does not hold its earlier file after all, because
  // putting it back failed too or because it was written in place, which
  // cannot be put back.
  struct NotRestored {
    size_t target;  // its index
    enum class Holds {
      New,          // this run's file
      Nothing,      // no file
      Overwritten,  // written in place, whole: this run's content, the earlier gone
      Unfinished,   // written in place, broken off: part of this run's content, the earlier gone
    } holds;
    std::string earlier;  // New and Nothing: where its earlier file is now; empty: it had none
  };
  std::vector<NotRestored> notRestored;

  // Files this run made, or earlier files it set aside and no longer needs,
  // that it could not remove (their full names).
  std::vector<std::string> leftBehind;

  bool ok() const { return error.ok(); }
  bool restored() const { return notRestored.empty(); }
};

// Gives the complete staged files of targets their targets' places, in
// order, those written in place last. Each earlier file but the last is
// first set aside under a name of its own, so that when a later target
// fails the ones already replaced get their earlier files back by
// renaming: the targets are then the earlier group or the new one, but for
// the files written in place before the failure, and the one it met.
// The staged files and the earlier files set aside are gone afterwards,
// whatever happened, but for an earlier file that could not be put back
// and the files named in leftBehind.
Placement PlaceStaged(const std::vector<std::string>& targets);

// Removes what a run that stopped made for its targets; answers the full
// names of the files it could not remove.
std::vector<std::string> RemoveStaged(const std::vector<std::string>& targets);

// Gives the file at replacement, about to take earlier's name by a rename of
// the caller's own, earlier's permission bits, and its owner and group where
// the system allows; nothing when there is no earlier file. A replacement
// that is a link is refused, and so is an earlier file whose protection
// cannot be read.
Error KeepProtection(const std::string& earlier, const std::string& replacement);

}  // namespace files
