#include "exchange/ExpBestand.h"

#include "platform/files/NumberedFiles.h"
#include "platform/files/StagedFiles.h"

bool ExpBestand::houd(const files::Error& fout) {
  if (fout.failed() && fout_.ok()) fout_ = fout;
  return fout_.ok();
}

bool ExpBestand::Open(const std::string& pad) {
  Sluit();
  const int nummer = files::FreeFile();
  if (nummer == 0) return houd(files::MakeError(files::kTooManyFiles));
  if (!houd(files::OpenOutput(nummer, pad))) return false;
  nummer_ = nummer;
  return true;
}

bool ExpBestand::OpenVoor(const std::string& doel) { return Open(files::StagingPath(doel)); }

bool ExpBestand::Schrijf(std::string_view tekst) {
  if (!Goed() || nummer_ == 0) return false;
  return houd(files::Print(nummer_, tekst));
}

bool ExpBestand::Regel(std::string_view tekst) {
  if (!Goed() || nummer_ == 0) return false;
  return houd(files::PrintLine(nummer_, tekst));
}

bool ExpBestand::Sluit() {
  if (nummer_ == 0) return Goed();
  const int nummer = nummer_;
  nummer_ = 0;
  return houd(files::Close(nummer));
}

std::string ExpZetNeer(const std::vector<std::string>& doelen) {
  const files::Placement plaatsing = files::PlaceStaged(doelen);
  switch (plaatsing.stage) {
    case files::Placement::Stage::Done: return {};
    case files::Placement::Stage::ReadOld:
      return "Fout bij het lezen van " + doelen[plaatsing.failed] + "\r" + plaatsing.error.description;
    case files::Placement::Stage::Replace: break;
  }
  std::string melding = "Schrijffout: " + plaatsing.error.description;
  if (!plaatsing.restored) {
    // Files of this run beside files of an earlier one: the user must know
    // which.
    melding += "\rAl vervangen door deze export:";
    for (size_t i = 0; i < plaatsing.failed; ++i) melding += "\r" + doelen[i];
  }
  return melding;
}
