#pragma once
// Injected failures for tests: a full disk or a device error on the n-th read
// or write from now, or on every one on a given file, so that each write path
// can be shown to report its failure and leave the data consistent.
#include <functional>
#include <optional>
#include <string>

#include "platform/files/Error.h"

namespace files::faults {

// Truncate: cutting a file shorter, which needs no room on the disk: a full
// disk (every write failing) still allows it, a disk that is gone does not.
// Lock: taking a lock by a file's name (NamedLock.h); its failure stands for
// a file system that offers no locks, and a disk that is gone leaves it be.
enum class Op { Open, Read, Write, Truncate, Lock };

// The n-th operation of the kind from now (1 = the next one) fails once.
void FailNth(Op op, int n, int errorNumber);
// The n-th operation of the kind from now and every one after it fail, as
// on a disk that is gone, until Clear().
void FailFrom(Op op, int n, int errorNumber);
// The n-th open, read or write from now, whichever kind, and every one after
// it fail: the whole disk is gone from that point on, until Clear().
void FailAllFrom(int n, int errorNumber);
// Whether a failure set up by FailNth, FailFrom or FailAllFrom has yet to come.
bool Pending();
// Every operation of the kind on a file whose path ends with the given name
// (letter case ignored) fails until Clear(). One "*" in the name stands for
// any characters but "/", so that a name made up at run time (the staged
// file of an output) can be named: "UIT.TXT.*.TMP".
void FailOnFile(const std::string& nameSuffix, Op op, int errorNumber);
// Runs action once, just before the next operation of the kind on a file
// whose path ends with the given name (as FailOnFile names it): what another
// program does at that moment, such as changing a link between two steps.
void BeforeOnFile(const std::string& nameSuffix, Op op, std::function<void()> action);
// A test's look at the file layer, until Clear(): `watcher` is called with
// every operation the layer asks Check about, before a failure set up here
// decides it, and with Op::Read just before the bytes of a file opened for
// random or binary access are read into memory (which nothing set up here
// fails).
void Watch(std::function<void(Op op, const std::string& systemPath)> watcher);
// From now until Clear(), every file system counts as one whose file
// numbers do not outlast a remount (NumbersLast, FileSystem.h): a test
// gives the files new numbers and nothing else, as a remount of a FAT
// volume does.
void LoseNumbersOnRemount();
// Whether LoseNumbersOnRemount is in force.
bool NumbersLostOnRemount();
void Clear();

namespace detail {
// Whether any failure or watch is waiting: asked inline on every read and
// write, which the reports make by the hundred thousand.
inline bool armed = false;
std::optional<Error> Check(Op op, const std::string& systemPath);
void Loading(const std::string& systemPath);
}  // namespace detail

// Called by the file layer before an operation; an error when it must fail.
inline std::optional<Error> Check(Op op, const std::string& systemPath) {
  if (!detail::armed) return std::nullopt;
  return detail::Check(op, systemPath);
}

// Called by the file layer before it reads an opened file's bytes.
inline void Loading(const std::string& systemPath) {
  if (detail::armed) detail::Loading(systemPath);
}

}  // namespace files::faults
