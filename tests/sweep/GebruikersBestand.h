#pragma once
// What the sweeps of an output onto a file the user already has share: that
// file as a link in the program directory to a file in a folder of its own,
// readable by its owner and group only, with a file of the user's beside
// the link named like a staged one; after any run the link, the
// permissions and that file must be as they were, and nothing of the run
// left beside either that the user was not told of (a disk that is gone
// takes no removal either).
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "support/Vervangen.h"

namespace sweep {

class GebruikersBestand {
 public:
  GebruikersBestand(const testsupport::TempDir& dir, std::string naam) : dir_(dir), naam_(std::move(naam)) {}

  // The path the user names: the link.
  std::string Pad() const { return dir_ / naam_; }
  // The file as it was, made anew.
  void Maak(const std::string& inhoud) const {
    std::filesystem::remove_all(map());
    std::filesystem::remove(Pad());
    std::filesystem::create_directory(map());
    std::ofstream(echt(), std::ios::binary) << inhoud;
    std::filesystem::permissions(echt(), kRechten);
    std::filesystem::create_symlink(echt(), Pad());
    dir_.write(naam_ + ".TMP", "eigen");
  }
  std::string Inhoud() const { return dir_.read("ECHT/" + naam_); }
  // What is not as it was, each finding starting with waar; meldingen, what
  // the user was told.
  void Controleer(const std::string& waar, const std::vector<std::string>& meldingen,
                  std::vector<std::string>& fout) const {
    if (!std::filesystem::is_symlink(Pad())) fout.push_back(waar + "the link is gone");
    if ((std::filesystem::status(echt()).permissions() & std::filesystem::perms::all) != kRechten) {
      fout.push_back(waar + "the file lost its permissions");
    }
    if (dir_.read(naam_ + ".TMP") != "eigen") fout.push_back(waar + "the user's " + naam_ + ".TMP changed");
    std::string gezegd;
    for (const std::string& melding : meldingen) gezegd += melding + "\r";
    for (const std::string& plaats : {dir_.path(), map()}) {
      for (const std::string& naam : testsupport::Achtergelaten(plaats)) {
        if (gezegd.find(plaats + "/" + naam) == std::string::npos) fout.push_back(waar + naam + " left behind");
      }
    }
  }

 private:
  static constexpr std::filesystem::perms kRechten =
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read;
  std::string map() const { return dir_ / "ECHT"; }
  std::string echt() const { return dir_ / ("ECHT/" + naam_); }

  const testsupport::TempDir& dir_;
  std::string naam_;
};

}  // namespace sweep
