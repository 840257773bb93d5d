/*
 * Runs the common dialog through the backend, parses filter strings, and matches file names
 * against their patterns.
 */
#include "platform/forms/FileDialog.h"

#include "platform/forms/Backend.h"
#include "platform/runtime/Text.h"

namespace forms {

void FileDialog::Run(FileDialogRequest::Kind kind) {
  FileDialogRequest request{kind, DialogTitle, Filter, FilterIndex, InitDir, FileName};
  FileName = CurrentBackend().FileDialog(request);
}

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
  // Starting with one empty part, "a|b|" splits into "a", "b" and "", and an empty text gives one
  // empty part.
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

bool matchFrom(const std::string& name, size_t n, const std::string& pattern, size_t p) {
  for (; p < pattern.size(); ++p, ++n) {
    // A "*" tries every remaining tail of the name, the empty one included, so "*.txt" matches
    // "a.txt" and ".txt"; case is ignored by comparing upper-cased characters.
    if (pattern[p] == '*') {
      for (size_t rest = n; rest <= name.size(); ++rest) {
        if (matchFrom(name, rest, pattern, p + 1)) return true;
      }
      return false;
    }
    if (n >= name.size()) return false;
    if (pattern[p] != '?' && rt::UCaseChar(pattern[p]) != rt::UCaseChar(name[n])) return false;
  }
  return n == name.size();
}

}  // namespace

std::vector<FileFilter> ParseFilter(const std::string& filter) {
  std::vector<FileFilter> result;
  if (filter.empty()) return result;
  std::vector<std::string> parts = split(filter, '|');
  // Parts pair up as description then patterns; a description at the end without patterns gets an
  // empty list.
  for (size_t i = 0; i < parts.size(); i += 2) {
    FileFilter choice{parts[i], {}};
    if (i + 1 < parts.size()) choice.patterns = split(parts[i + 1], ';');
    result.push_back(std::move(choice));
  }
  return result;
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
  // "*.*" means every file, also one without an extension.
  if (pattern == "*.*") return true;
  return matchFrom(name, 0, pattern, 0);
}

}  // namespace forms
