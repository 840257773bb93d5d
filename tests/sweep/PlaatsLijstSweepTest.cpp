// The place list's work (a row edited and saved with OK; paging forward, an
// edit, paging back, an edit, OK) run once for every read and every write it
// makes, with that one failing. Whatever fails, every place record is as it
// was or as the user's edits meant it, whole; no place is added; a failure
// is told; and once nothing fails any more, OK saves the page and closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "browse/ToonPlaatsen.h"
#include "platform/files/Faults.h"
#include "platform/files/NumberedFiles.h"
#include "records/PlaatsMV77.h"
#include "support/ElkeFout.h"
#include "support/ProefSet.h"
#include "support/ProgramFixture.h"

namespace {

using files::faults::Op;

constexpr int kPlaatsen = 20;  // places 2 to 21

struct Plaats {
  std::string naam, prov;
};

std::string PlaatsRecord(const Plaats& p) {
  std::string record = p.prov;
  record.resize(2, ' ');
  record += p.naam;
  record.resize(PlaatsMV77::kLengte, ' ');
  return record;
}

// An edit the user made: the box of the row showing place `nr`.
struct Wijziging {
  int nr;
  bool naam;  // else the province code
  std::string waarde;
};

ToonPlaatsen& Lijst() { return forms::get<ToonPlaatsen>(); }

// The user types into a box of a row and remembers which place it showed.
void Wijzig(std::vector<Wijziging>& gedaan, int rij, bool naam, const std::string& waarde) {
  if (!forms::isLoaded<ToonPlaatsen>()) return;
  ToonPlaatsen& lijst = Lijst();
  int nr = std::stoi("0" + lijst.PlaatsnrTekst(rij).Text());
  (naam ? lijst.PlaatsnaamTekst(rij) : lijst.ProvcodeTekst(rij)).SetText(waarde);
  gedaan.push_back({nr, naam, waarde});
}

void Druk(forms::CommandButton ToonPlaatsen::*knop) {
  if (forms::isLoaded<ToonPlaatsen>()) (Lijst().*knop).Press();
}

struct Werk {
  const char* naam;
  std::function<void(std::vector<Wijziging>&)> doe;
};

const std::vector<Werk>& AlleWerk() {
  static const std::vector<Werk> werk = {
      {"edit a row",
       [](std::vector<Wijziging>& gedaan) {
         Lijst().Show();
         Wijzig(gedaan, 1, false, "UT");
         Druk(&ToonPlaatsen::OKButton);
       }},
      {"page through and edit",
       [](std::vector<Wijziging>& gedaan) {
         Lijst().Show();
         Druk(&ToonPlaatsen::VolgendeButton);
         Wijzig(gedaan, 5, false, "DR");
         Druk(&ToonPlaatsen::VorigeButton);
         Wijzig(gedaan, 0, true, "Leiden-Noord");
         Druk(&ToonPlaatsen::OKButton);
       }},
  };
  return werk;
}

class PlaatsLijstSweep : public testsupport::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    proef::OpenLegeSet();
    for (int nr = 2; nr <= kPlaatsen + 1; ++nr) voor_[nr] = {"Plaats" + std::to_string(nr), "NH"};
    voor_[2] = {"Leiden", "ZH"};
    voor_[3] = {"Delft", "ZH"};
    voor_[17] = {"Laagkerk", "GR"};
    std::string admin(PlaatsMV77::kLengte, ' ');
    admin[0] = static_cast<char>(kPlaatsen);
    admin[1] = 0;
    admin.replace(2, 2, "87");
    bestand_ = admin;
    for (const auto& [nr, plaats] : voor_) bestand_ += PlaatsRecord(plaats);
  }

  void ZetTerug() {
    forms::UnloadAll();
    files::CloseAll();
    dir.write("PROEF.PLT", bestand_);
    ASSERT_TRUE(files::OpenRandom(1, "PROEF.PRS", 128).ok());
    ASSERT_TRUE(files::OpenRandom(2, "PROEF.RLT", 64).ok());
    ASSERT_TRUE(files::OpenRandom(3, "PROEF.OPM", 96).ok());
    ASSERT_TRUE(files::OpenRandom(4, "PROEF.PLT", 27).ok());
    HM().BufPltsNr = -1;
  }

  std::string PlaatsBestand() {
    files::Close(4);
    std::string bytes = dir.read("PROEF.PLT");
    EXPECT_TRUE(files::OpenRandom(4, "PROEF.PLT", 27).ok());
    return bytes;
  }

  // What a run left that it must not have; empty when all is well. Each
  // place is as it was, or has taken some of the user's edits on it, and no
  // place is added.
  std::vector<std::string> Bevindingen(const std::vector<Wijziging>& gedaan, bool& allesBewaard) {
    std::vector<std::string> fout;
    const std::string na = PlaatsBestand();
    const size_t lengte = PlaatsMV77::kLengte;
    auto record = [&](size_t nr) { return nr * lengte <= na.size() ? na.substr((nr - 1) * lengte, lengte) : ""; };
    if (record(1) != bestand_.substr(0, lengte)) fout.push_back("the administration record changed");
    allesBewaard = true;
    for (const auto& [nr, oud] : voor_) {
      std::vector<Wijziging> hier;
      for (const Wijziging& w : gedaan) {
        if (w.nr == nr) hier.push_back(w);
      }
      std::vector<std::string> toegestaan;
      for (unsigned deel = 0; deel < (1u << hier.size()); ++deel) {
        Plaats p = oud;
        for (size_t k = 0; k < hier.size(); ++k) {
          if (deel & (1u << k)) (hier[k].naam ? p.naam : p.prov) = hier[k].waarde;
        }
        toegestaan.push_back(PlaatsRecord(p));
      }
      const std::string nu = record(static_cast<size_t>(nr));
      if (std::find(toegestaan.begin(), toegestaan.end(), nu) == toegestaan.end()) {
        fout.push_back("place " + std::to_string(nr) + " holds '" + nu + "'");
      }
      if (nu != toegestaan.back()) allesBewaard = false;
    }
    // The work types into no empty row: a place past the last one was made
    // of what the user typed into a row that only looked empty.
    if (na.size() != bestand_.size()) fout.push_back("the place file changed its length");
    return fout;
  }

  std::map<int, Plaats> voor_;
  std::string bestand_;
};

TEST_F(PlaatsLijstSweep, NoSingleFailedReadOrWriteLosesAPlace) {
  std::vector<std::string> fout;
  for (const Werk& werk : AlleWerk()) {
    for (Op op : {Op::Read, Op::Write}) {
      const char* soort = op == Op::Read ? "reads" : "writes";
      std::map<std::string, int> uitkomsten;
      int punten = 0;
      std::vector<Wijziging> gedaan;
      testsupport::ElkeFout(
          op, backend, [&] { ZetTerug(); },
          [&] {
            gedaan.clear();
            werk.doe(gedaan);
          },
          [&](const std::string& wat, const testsupport::Bevestiger& gebruiker) {
            ++punten;
            const bool gemeld = !gebruiker.meldingen.empty();
            // Nothing fails any more: a window still open saves on OK.
            const bool bleefOpen = forms::isLoaded<ToonPlaatsen>();
            Druk(&ToonPlaatsen::OKButton);
            bool allesBewaard = false;
            for (const std::string& b : Bevindingen(gedaan, allesBewaard)) {
              fout.push_back(std::string(werk.naam) + ", " + wat + " failing: " + b);
            }
            if (!gemeld) fout.push_back(std::string(werk.naam) + ", " + wat + " failing: the user was not told");
            if (forms::isLoaded<ToonPlaatsen>()) {
              fout.push_back(std::string(werk.naam) + ", " + wat + " failing: OK does not close once nothing fails");
            }
            forms::UnloadAll();
            const bool zonderPlaatsen =
                std::any_of(gedaan.begin(), gedaan.end(), [](const Wijziging& w) { return w.nr == 0; });
            ++uitkomsten[std::string(bleefOpen ? "stayed open for OK again, " : "closed, ") +
                         (zonderPlaatsen ? "typed into a page filled without the count: refused, the user told"
                          : allesBewaard ? "every edit saved"
                                         : "an edit not saved, the user told")];
          });
      std::cout << werk.naam << ", " << soort << ": " << punten << " points";
      for (const auto& [uitkomst, aantal] : uitkomsten) std::cout << "; " << uitkomst << ": " << aantal;
      std::cout << "\n";
      EXPECT_GT(punten, 0) << werk.naam << ", " << soort;
    }
  }
  std::string lijst;
  for (size_t i = 0; i < fout.size() && i < 30; ++i) lijst += fout[i] + "\n";
  EXPECT_TRUE(fout.empty()) << fout.size() << " findings, the first ones:\n" << lijst;
}

}  // namespace
