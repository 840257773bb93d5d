#include "settings/IniOpslag.h"

#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "settings/UitvoerPlaatsing.h"

namespace {

using Kopie = files::NamedLock::Copy;
using Soort = IniLezing::Soort;
using Uitkomst = IniSchrijving::Uitkomst;

// Whether the file is not there and may be made: nothing under its name,
// or a link to where no file is yet, which leads to where it is made.
bool nietGemaakt(const files::Error& fout) {
  if (fout.number != files::kFileNotFound && fout.number != files::kPathNotFound) return false;
  files::Target doel;
  return files::LocateTarget(kIniBestand, doel).ok() && !doel.exists;
}

IniLezing leesBestand() {
  IniLezing lezing;
  const int nr = files::FreeFile();
  lezing.fout = files::OpenInput(nr, kIniBestand);
  if (lezing.fout.failed()) {
    lezing.soort = nietGemaakt(lezing.fout) ? Soort::NietGemaakt : Soort::NietGeopend;
    return lezing;
  }
  if (files::Lof(nr) > 0) lezing.fout = files::InputBytes(nr, static_cast<size_t>(files::Lof(nr)), lezing.tekst);
  files::Close(nr);
  if (lezing.fout.failed()) {
    lezing.soort = Soort::NietGelezen;
    lezing.tekst.clear();
  } else if (lezing.tekst.empty()) {
    // What a write that cut the file short left: no settings of the user's
    // are in it, and no defaults may take their place.
    lezing.soort = Soort::Leeg;
    lezing.fout = {files::kInputPastEnd, "Het bestand is leeg"};
  }
  return lezing;
}

// The old file becomes the backup as a copy, made beside it under a name of
// its own and renamed over the backup in one step: the settings file keeps
// its name all along. A backup that cannot be made leaves the earlier one as
// it was; the settings are in the new file.
void maakBackup(const std::string& bytes) {
  const int nr = files::FreeFile();
  std::string kopie;
  if (files::OpenUniqueScratch(nr, kIniBackup, kopie).failed()) return;
  // The user's name and address are in it: it gets the settings file's
  // protection before a byte is written, whatever the backup it replaces had.
  files::Error fout = files::KeepProtection(kIniBestand, kopie);
  if (fout.ok()) fout = files::Print(nr, bytes);
  const files::Error sluiten = files::Close(nr);
  if (fout.ok()) fout = sluiten;
  if (fout.ok()) fout = files::Replace(kopie, kIniBackup);
  if (fout.failed()) files::Kill(kopie);
}

}  // namespace

IniOpslag::IniOpslag(Voor voor, std::chrono::milliseconds wacht) {
  plaatsFout_ = files::LocateTarget(kIniBestand, doel_);
  if (plaatsFout_.failed()) return;
  slotPad_ = files::JoinPath(files::FolderOf(doel_.path), kIniSlot);
  if (voor == Voor::Schrijven) {
    slot_.emplace(slotPad_, wacht);
    return;
  }
  // A whole copy is what the file is to hold, whoever holds the lock:
  // there is nothing to wait for then. (It is looked at again in Lees.)
  Kopie kopie = Kopie::None;
  std::string bytes;
  files::NamedLock::ReadCopy(slotPad_, kopie, bytes);
  slot_.emplace(slotPad_, kopie == Kopie::Whole ? std::chrono::milliseconds(0) : wacht,
                files::NamedLock::Open::IfThere);
}

IniLezing IniOpslag::Lees() {
  if (!slot_ || slot_->state() == files::NamedLock::State::NotOpened) return leesBestand();
  Kopie kopie = Kopie::None;
  std::string bytes;
  const files::Error fout =
      slot_->Held() ? slot_->KeptCopy(kopie, bytes) : files::NamedLock::ReadCopy(slotPad_, kopie, bytes);
  IniLezing lezing;
  if (fout.failed()) {
    // The file may be unfinished, and what it is to hold is not known.
    lezing.soort = Soort::NietGelezen;
    lezing.fout = fout;
    lezing.bestand = kIniSlot;
    return lezing;
  }
  if (kopie == Kopie::Whole) {
    lezing.tekst = bytes;
    // Its holder is at it still, or stuck: the copy is what the file is to
    // hold, and its holder puts it there.
    if (!slot_->Held()) return lezing;
    const IniSchrijving terug = schrijf(bytes, nullptr, true);
    if (terug.uitkomst != Uitkomst::Gelukt) {
      lezing.herstel = IniLezing::Herstel::NietTeruggezet;
      lezing.herstelFout = terug.fout;
      return lezing;
    }
    lezing.herstel = IniLezing::Herstel::Teruggezet;
  } else if (kopie == Kopie::Torn && slot_->Held()) {
    // Its holder stopped while it kept it, before it touched the file.
    slot_->DropCopy();
  }
  IniLezing gelezen = leesBestand();
  gelezen.herstel = lezing.herstel;
  return gelezen;
}

IniSchrijving IniOpslag::Schrijf(const std::string& tekst, const std::string* vorige) {
  return schrijf(tekst, vorige, false);
}

IniSchrijving IniOpslag::schrijf(const std::string& tekst, const std::string* vorige, bool terugzetten) {
  const auto nietGeschreven = [](Uitkomst uitkomst, const files::Error& fout) {
    return IniSchrijving{uitkomst, fout, NietVerwijderd(files::RemoveStaged({kIniBestand}))};
  };
  const int nr = files::FreeFile();
  files::Error fout = files::OpenStaged(nr, kIniBestand);
  if (fout.failed()) return nietGeschreven(Uitkomst::NietGeopend, fout);
  // The name leads elsewhere than when the lock was taken: the lock is not
  // that of the file it leads to now.
  if (files::StagedTarget(kIniBestand) != doel_.path) {
    files::Close(nr);
    return nietGeschreven(Uitkomst::SlotKwijt, files::Ok());
  }
  fout = files::Print(nr, tekst);
  const files::Error sluiten = files::Close(nr);
  if (fout.ok()) fout = sluiten;
  if (fout.failed()) return nietGeschreven(Uitkomst::Mislukt, fout);
  const bool opZijnPlaats = files::StagedInPlace(kIniBestand);
  // A copy put back is kept already; kept again, a failure would cut it away.
  if (opZijnPlaats && !terugzetten) {
    if (fout = slot_->KeepCopy(tekst); fout.failed()) return nietGeschreven(Uitkomst::NietBewaard, fout);
  }
  if (vorige) maakBackup(*vorige);
  // The last moment before the file changes: a lock whose name was given
  // another file meanwhile may be another program's now.
  if (slot_->Held() && !slot_->StillHeld()) return nietGeschreven(Uitkomst::SlotKwijt, files::Ok());
  const files::Placement plaatsing = files::PlaceStaged({kIniBestand});
  if (plaatsing.ok()) {
    // A copy that cannot be dropped holds what the file holds now: putting
    // it back later changes nothing.
    slot_->DropCopy();
    return {};
  }
  if (opZijnPlaats && !plaatsing.restored()) {
    return {Uitkomst::Mislukt, plaatsing.error,
            std::string("\r") + kIniBestand + " is onvolledig; de volgende start zet het terug uit " + kIniSlot +
                NietVerwijderd(plaatsing.leftBehind)};
  }
  // The file as it was: the copy kept for it is of no use. (One put back
  // stays: the file may still be unfinished.)
  if (!terugzetten) slot_->DropCopy();
  return {Uitkomst::Mislukt, plaatsing.error, PlaatsingMelding(plaatsing, {kIniBestand}, "")};
}
