#pragma once
// The only reader and writer of the settings file MORIVANT.INI. It holds no
// state of its own: the settings live in the shared variables (Hoofdmodule),
// so any number of instances may exist.
#include <cstdint>
#include <string>

// The settings file and its companions, by their bare names in the current
// directory (the program directory).
inline constexpr const char* kIniBestand = "MORIVANT.INI";
inline constexpr const char* kIniBackup = "MV77_INI.BAK";
// Held while the file is rewritten or read, so that copies of the program
// that share it rewrite it one at a time; it lies beside the file the name
// MORIVANT.INI leads to, and keeps the copy of a rewrite in place
// (IniOpslag.h).
inline constexpr const char* kIniSlot = "MV77_INI.LCK";

class IniClass {
 public:
  std::string IniWaarde(const std::string& sectie, const std::string& sleutel) const;
  // A file that cannot be opened or read, or holds nothing, is not taken as
  // the defaults: the run starts on them only when the user says so, and
  // writes nothing. A file left unfinished by a rewrite in place is put back
  // from its copy first, and the user told.
  void IniLees() const;
  // Writes nothing in a run whose IniLees could not open or read the file
  // that is there.
  // Another copy of the program may have changed settings in the file
  // meanwhile: what is written is the file's settings with this program's
  // own changes since it last read or wrote the file applied, and becomes
  // this program's settings (InstellingenSamenvoegen.h).
  // A rewrite that does not get the lock (another copy holds it past the
  // wait, the lock's file cannot be opened) or cannot read the file writes
  // nothing and says so; its changes stay and are written by the next
  // rewrite that can. A file that cannot be written ends the program.
  void IniSchrijf() const;
  void IniZet(const std::string& sectie, const std::string& sleutel, const std::string& waarde) const;

  std::string DataDir() const;
  std::string bestandenset(int16_t index) const;
  std::string BestandenSetOms(int16_t index) const;
  std::string ActieveSet() const;
  std::string ActieveSetOms() const;
  std::string SetOmschrijving(int16_t index) const;
  std::string ToonTrouw() const;
  int16_t BestandenSetIndex(const std::string& naam) const;
  int16_t AantalBestandenSets() const;
  // Takes in the changes another copy of the program made to the list of
  // sets in the file, keeping this program's own; nothing changes when the
  // file cannot be read.
  void SetLijstBijwerken() const;
  std::string ProgDir() const;
  std::string TekstDir() const;
  std::string IndexDir() const;
  std::string TempDir() const;
  std::string TekstF(int16_t index) const;
  std::string separator() const;
};
