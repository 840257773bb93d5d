#include "exchange/ExpBestand.h"

#include "platform/files/NumberedFiles.h"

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
