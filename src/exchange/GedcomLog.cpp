/*
 * Writes the log of one import to a numbered file while keeping every line in readable form. Calls
 * go Open, Regel as often as needed, then Sluit, and SchrijfNaar when the log must go elsewhere. A
 * `nummer_` of 0 means no file is open. Once a write has failed, `fout_` holds that first failure
 * and later lines are only kept.
 */
#include "exchange/GedcomLog.h"

#include "exchange/GedcomTekenset.h"
#include "platform/files/NumberedFiles.h"

namespace gedcom {

GedcomLog::~GedcomLog() {
  if (nummer_ != 0) files::Close(nummer_);
}

files::Error GedcomLog::Open(const std::string& pad) {
  nummer_ = files::FreeFile();
  files::Error fout = files::OpenOutput(nummer_, pad);
  // Leaving 0 makes `schrijf` and the destructor skip the file.
  if (fout.failed()) nummer_ = 0;
  return fout;
}

void GedcomLog::schrijf(const std::string& regel) {
  if (nummer_ == 0 || fout_.failed()) return;
  fout_ = files::PrintLine(nummer_, regel);
}

void GedcomLog::Regel(const std::string& regel) {
  regels_.push_back(LeesbaarInLog(regel));
  schrijf(regels_.back());
}

files::Error GedcomLog::Sluit(const std::vector<std::string>& slot) {
  // Closing lines are not kept in `regels_`, so SchrijfNaar takes them again through `slot`.
  for (const std::string& regel : slot) schrijf(LeesbaarInLog(regel));
  if (nummer_ != 0) {
    files::Error fout = files::Close(nummer_);
    nummer_ = 0;
    // A write failure is reported over a failure to close.
    if (fout_.ok()) fout_ = fout;
  }
  return fout_;
}

files::Error GedcomLog::SchrijfNaar(const std::string& pad, const std::vector<std::string>& slot) const {
  const int nummer = files::FreeFile();
  files::Error fout = files::OpenFixedScratch(nummer, pad);
  if (fout.failed()) return fout;
  for (const std::string& regel : regels_) {
    if (fout.ok()) fout = files::PrintLine(nummer, regel);
  }
  for (const std::string& regel : slot) {
    if (fout.ok()) fout = files::PrintLine(nummer, LeesbaarInLog(regel));
  }
  files::Error sluiten = files::Close(nummer);
  return fout.failed() ? fout : sluiten;
}

}  // namespace gedcom
