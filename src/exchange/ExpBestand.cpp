/*
 * Every file operation passes its result through houd, which keeps only the first failure. Once
 * Goed is false, Schrijf and Regel do nothing more. open closes any earlier file first and stores
 * the file number only after the open succeeded.
 */
#include "exchange/ExpBestand.h"

#include "platform/files/NumberedFiles.h"
#include "platform/files/StagedFiles.h"
#include "settings/UitvoerPlaatsing.h"

bool ExpBestand::houd(const files::Error& fout) {
  // A later error never replaces the first one, so the message names what actually stopped the
  // run.
  if (fout.failed() && fout_.ok()) fout_ = fout;
  return fout_.ok();
}

bool ExpBestand::open(const std::string& pad, files::Error (*openen)(int, const std::string&)) {
  Sluit();
  const int nummer = files::FreeFile();
  // FreeFile answering 0 means no number is free.
  if (nummer == 0) return houd(files::MakeError(files::kTooManyFiles));
  if (!houd(openen(nummer, pad))) return false;
  nummer_ = nummer;
  return true;
}

bool ExpBestand::Open(const std::string& pad) { return open(pad, files::OpenOutput); }

bool ExpBestand::OpenVoor(const std::string& doel) { return open(doel, files::OpenStaged); }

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
  // The number is cleared before closing, so a close that fails is not tried again by the
  // destructor.
  nummer_ = 0;
  return houd(files::Close(nummer));
}

std::string ExpZetNeer(const std::vector<std::string>& doelen, std::string& nietVerwijderd) {
  const files::Placement plaatsing = files::PlaceStaged(doelen);
  if (!plaatsing.ok()) return PlaatsingMelding(plaatsing, doelen, "Schrijffout: " + plaatsing.error.description);
  // Leftovers are only reported after a successful placement; a failed one answers its message
  // instead.
  nietVerwijderd = NietVerwijderd(plaatsing.leftBehind);
  return {};
}
