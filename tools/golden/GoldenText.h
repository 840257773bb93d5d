#pragma once
// Comparing an output (a report, a log, an export, a record file) with the
// golden file that holds what it must be. The tests and the scenario runner
// share it, so both show a difference the same way and both rewrite their
// golden files when MV77_UPDATE_GOLDEN=1 is set.
#include <filesystem>
#include <string>

namespace golden {

// Whether golden files are rewritten from the outputs instead of compared
// (MV77_UPDATE_GOLDEN=1 in the environment).
bool UpdateMode();

// Empty when the two are equal; otherwise where they differ: for text, the
// first differing lines with their numbers and a few lines around them; for
// bytes that are no text, the first differing byte offset.
std::string Difference(const std::string& got, const std::string& want);

// Compares got with the golden file; in update mode writes got into it
// instead. Empty when they agree (or after an update); otherwise the
// difference, or why the golden file could not be read or written.
std::string Compare(const std::string& got, const std::filesystem::path& goldenFile);

}  // namespace golden
