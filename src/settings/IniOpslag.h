#pragma once
// The settings file on the disk: its bytes read and written under the lock
// of its rewrite, so that no crash at any moment leaves the file other than
// whole, or whole again at the next read. The lock is taken where the file
// lies: beside the file a MORIVANT.INI that is a link leads to, so that the
// program folders whose MORIVANT.INI leads to one file share one lock.
//
// A rewrite replaces the file in one step where its folder takes a new
// file. Where it does not, the file is written in place, which is not one
// step: the new bytes are first kept, whole and on the disk, as a copy in
// the lock's file, and the copy is dropped once the file holds them on the
// disk. Whoever holds the lock next and finds such a copy (the writer
// stopped in the middle) puts it in the file first; a reader that cannot
// get the lock (its holder is stuck) takes the copy for what the file holds.
#include <chrono>
#include <optional>
#include <string>

#include "platform/files/Error.h"
#include "platform/files/NamedLock.h"
#include "platform/files/StagedFiles.h"
#include "settings/IniClass.h"

struct IniLezing {
  enum class Soort {
    Gelezen,      // tekst holds the settings
    NietGemaakt,  // no file yet, where one may be made: nothing at the name, or a link to where none is
    NietGeopend,  // fout: why the file cannot be opened
    NietGelezen,  // fout: why the file (or the copy in the lock's file, bestand) cannot be read
    Leeg,         // the file holds nothing: never a settings file written whole
  } soort = Soort::Gelezen;
  files::Error fout;
  const char* bestand = kIniBestand;
  std::string tekst;
  // A copy of a rewrite that broke off in place, found: put in the file, or
  // not (herstelFout says why; tekst is the copy).
  enum class Herstel { Geen, Teruggezet, NietTeruggezet } herstel = Herstel::Geen;
  files::Error herstelFout;
};

struct IniSchrijving {
  enum class Uitkomst {
    Gelukt,
    SlotKwijt,    // the lock's name no longer leads to the file locked: another may hold it
    NietGeopend,  // the new file cannot be made (or the file cannot be written)
    NietBewaard,  // to be written in place, where no copy can be kept: nothing written
    Mislukt,      // writing it or putting it in place failed
  } uitkomst = Uitkomst::Gelukt;
  files::Error fout;
  // Lines for the end of the message: what the file holds when writing it
  // broke off, the files of the rewrite the system did not let it remove.
  std::string nasleep;
};

class IniOpslag {
 public:
  enum class Voor { Lezen, Schrijven };
  // A reader waits for the lock only while its holder may be writing the
  // file itself, and takes no lock where the lock's file is not there (no
  // one can be writing in place then); a writer makes the lock's file.
  IniOpslag(Voor voor, std::chrono::milliseconds wacht);

  // Where the file cannot lie (a loop of links, a folder under its name),
  // no lock is taken: why.
  const files::Error& PlaatsFout() const { return plaatsFout_; }
  const files::NamedLock* Slot() const { return slot_ ? &*slot_ : nullptr; }

  // The settings file's bytes, a copy found put back first.
  IniLezing Lees();
  // Writes tekst as the settings file, under the lock held; vorige, the
  // bytes it held, becomes the backup (none: a file not there yet).
  IniSchrijving Schrijf(const std::string& tekst, const std::string* vorige);

 private:
  IniSchrijving schrijf(const std::string& tekst, const std::string* vorige, bool terugzetten);

  files::Error plaatsFout_;
  files::Target doel_;
  std::string slotPad_;
  std::optional<files::NamedLock> slot_;
};
