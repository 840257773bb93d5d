#include "platform/files/StagedFiles.h"

#include <optional>

#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"

namespace files {

namespace {

// The whole file as it is.
Error readWhole(const std::string& path, std::string& content) {
  const int number = FreeFile();
  if (number == 0) return MakeError(kTooManyFiles);
  Error error = OpenInput(number, path);
  if (error.failed()) return error;
  content.clear();
  if (Lof(number) > 0) error = InputBytes(number, static_cast<size_t>(Lof(number)), content);
  Close(number);
  return error;
}

// Writes content beside path and gives it path's name; on any failure the
// staged file is gone.
Error writeInPlace(const std::string& path, const std::string& content) {
  const std::string staged = StagingPath(path);
  const int number = FreeFile();
  if (number == 0) return MakeError(kTooManyFiles);
  Error error = OpenOutput(number, staged);
  if (error.ok()) error = Print(number, content);
  const Error closing = Close(number);
  if (error.ok()) error = closing;
  if (error.ok()) error = Replace(staged, path);
  if (error.failed() && Exists(staged)) Kill(staged);
  return error;
}

// Puts back what was at path before (nothing: removes it).
bool putBack(const std::string& path, const std::optional<std::string>& earlier) {
  if (!earlier) return Kill(path).ok();
  return writeInPlace(path, *earlier).ok();
}

}  // namespace

std::string StagingPath(const std::string& target) { return target + ".TMP"; }

Placement PlaceStaged(const std::vector<std::string>& targets) {
  Placement placement;
  // The last target is never put back: nothing can fail after it.
  std::vector<std::optional<std::string>> earlier(targets.size());
  for (size_t i = 0; i + 1 < targets.size(); ++i) {
    if (!Exists(targets[i])) continue;
    earlier[i].emplace();
    if (Error error = readWhole(targets[i], *earlier[i]); error.failed()) {
      placement = {Placement::Stage::ReadOld, error, i, true};
      RemoveStaged(targets);
      return placement;
    }
  }
  for (size_t i = 0; i < targets.size(); ++i) {
    if (Error error = Replace(StagingPath(targets[i]), targets[i]); error.failed()) {
      placement = {Placement::Stage::Replace, error, i, true};
      for (size_t j = 0; j < i; ++j) placement.restored = putBack(targets[j], earlier[j]) && placement.restored;
      break;
    }
  }
  RemoveStaged(targets);
  return placement;
}

void RemoveStaged(const std::vector<std::string>& targets) {
  for (const std::string& target : targets) {
    const std::string staged = StagingPath(target);
    if (Exists(staged)) Kill(staged);
  }
}

}  // namespace files
