#include "settings/Uitvoerbestand.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "base/RecordSoorten.h"
#include "platform/files/FileSystem.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Text.h"
#include "settings/IniClass.h"

namespace {

namespace fs = std::filesystem;

// More links in a row than this are a loop, which the writing itself refuses.
constexpr int kMaxKoppelingen = 40;

// The file a name stands for: the file layer's own reading of the name (its
// letter case and ".."), then every link followed, in the path and at its
// end, also a link to a file that does not exist yet. A name that cannot be
// followed to its end is kept as far as it was followed: writing to it fails.
fs::path Werkelijk(const std::string& pad) {
  fs::path p = files::SystemPath(pad);
  std::error_code fout;
  for (int i = 0; i < kMaxKoppelingen; ++i) {
    fs::path vast = fs::weakly_canonical(p, fout);
    if (fout) return p;
    if (!fs::is_symlink(fs::symlink_status(vast, fout))) return vast;
    fs::path doel = fs::read_symlink(vast, fout);
    if (fout) return vast;
    p = doel.is_absolute() ? doel : vast.parent_path() / doel;
  }
  return p;
}

// Names in upper case, so that a spelling in other letters is the same name.
std::string Vergelijkbaar(const fs::path& p) { return rt::UCase(files::ProgramName(p.string())); }

bool ZelfdeNaam(const fs::path& a, const fs::path& b) { return Vergelijkbaar(a) == Vergelijkbaar(b); }

bool OnderMap(const fs::path& bestand, const fs::path& map) {
  std::string m = Vergelijkbaar(map);
  if (m.empty() || m.back() != '/') m += '/';
  return Vergelijkbaar(bestand).starts_with(m);
}

bool IsRecordbestandNaam(const fs::path& p) {
  std::string extensie = Vergelijkbaar(p.extension());
  for (const RecordSoort& soort : kRecordSoorten) {
    if (extensie == soort.extensie) return true;
  }
  return false;
}

// One file under two names (a hard link): the same file on the same device.
bool ZelfdeBestand(const fs::path& a, const fs::path& b) {
  std::error_code fout;
  return fs::equivalent(a, b, fout);
}

// A file with more than one name may be a second name of a record file; the
// data directory is searched for it.
bool TweedeNaamVanRecordbestand(const fs::path& doel, const fs::path& dataMap) {
  struct stat st {};
  if (::stat(doel.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink < 2) return false;
  std::error_code fout;
  for (fs::recursive_directory_iterator it(dataMap, fout), einde; !fout && it != einde; it.increment(fout)) {
    if (it->is_regular_file(fout) && IsRecordbestandNaam(it->path()) && ZelfdeBestand(doel, it->path())) return true;
  }
  return false;
}

}  // namespace

bool IsEigenBestand(const std::string& pad, const std::vector<std::string>& ookGeweigerd) {
  fs::path doel = Werkelijk(pad);
  fs::path dataMap = Werkelijk(IniClass().DataDir());
  if (IsRecordbestandNaam(doel) && OnderMap(doel, dataMap)) return true;

  std::vector<std::string> eigen = {kIniBestand, kIniBackup, kIniSlot};
  eigen.insert(eigen.end(), ookGeweigerd.begin(), ookGeweigerd.end());
  for (const std::string& naam : eigen) {
    fs::path bestand = Werkelijk(naam);
    if (ZelfdeNaam(doel, bestand) || ZelfdeBestand(doel, bestand)) return true;
  }
  return TweedeNaamVanRecordbestand(doel, dataMap);
}

bool UitvoerToegestaan(const std::string& pad, const std::vector<std::string>& ookGeweigerd) {
  if (!IsEigenBestand(pad, ookGeweigerd)) return true;
  const std::string naam = files::NameOf(pad);
  forms::MsgBox("Het bestand " + naam + " is een bestand van het programma zelf en wordt niet overschreven.\r" +
                    "Kies een andere naam.",
                forms::vbExclamation);
  return false;
}
