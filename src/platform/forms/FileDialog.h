#pragma once
// The common file dialog as a window holds it: set its properties, show the
// open or save dialog, read FileName ("" when the user cancelled). The open
// dialog also accepts a name that does not exist yet.
#include <string>
#include <vector>

namespace forms {

struct FileDialogRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  std::string title;
  std::string filter;   // "description|pattern|description|pattern..."
  int filterIndex = 1;  // from 1
  std::string initDir;
  std::string fileName;
};

class FileDialog {
 public:
  std::string DialogTitle;
  std::string Filter;
  int FilterIndex = 1;
  std::string InitDir;
  std::string FileName;

  void ShowOpen() { Run(FileDialogRequest::Kind::Open); }
  void ShowSave() { Run(FileDialogRequest::Kind::Save); }

 private:
  void Run(FileDialogRequest::Kind kind);
};

// One choice of a filter string: its description and its patterns (a
// pattern may list several, separated by ";").
struct FileFilter {
  std::string description;
  std::vector<std::string> patterns;
};

std::vector<FileFilter> ParseFilter(const std::string& filter);
// Whether a file name matches a pattern with "*" and "?", regardless of case.
bool MatchesPattern(const std::string& name, const std::string& pattern);

}  // namespace forms
