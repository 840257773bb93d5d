#pragma once
// The log of one GEDCOM import. Its lines are kept as they are written, so
// that a log that could not be written whole (the disk of the set is full)
// can still be written elsewhere for the user to read.
#include <string>
#include <vector>

#include "platform/files/Error.h"

namespace gedcom {

class GedcomLog {
 public:
  GedcomLog() = default;
  GedcomLog(const GedcomLog&) = delete;
  GedcomLog& operator=(const GedcomLog&) = delete;
  ~GedcomLog();

  // Opens the log at `pad`, replacing an earlier one.
  files::Error Open(const std::string& pad);
  // A line as the user reads it (LeesbaarInLog), written and kept; after a
  // failed write the lines are only kept.
  void Regel(const std::string& regel);
  // The closing lines written, as Regel writes them, and the file closed: the first failure of any
  // write or of the closing, or nothing when the file is whole.
  files::Error Sluit(const std::vector<std::string>& slot);
  // The whole log, the lines before the closing lines and then `slot`, in a
  // new file at `pad`.
  files::Error SchrijfNaar(const std::string& pad, const std::vector<std::string>& slot) const;

 private:
  void schrijf(const std::string& regel);

  int nummer_ = 0;
  files::Error fout_;
  std::vector<std::string> regels_;
};

}  // namespace gedcom
