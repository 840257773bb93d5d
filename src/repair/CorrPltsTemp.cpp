/*
 * Replaces a place code in every person record and then every relation record, inside a progress
 * window. A Vervanging walks one file from record 2 to its last record. For each one it compares
 * the fields listed in a PlaatsVeld table with the old code and writes the record back if any
 * field changed. Records that cannot be read are collected per file and listed at the end. The
 * relation pass runs only if the person pass wrote every changed record. One Vervanging carries
 * its running count over both passes.
 */
#include "repair/CorrPltsTemp.h"

#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/LeesfoutMelding.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"
#include "repair/CorrPltsAlg.h"
#include "repair/Leesfout.h"

namespace {

// Pairs a record's numeric getter with the field key that Zet uses to overwrite the same field.
template <class Record>
struct PlaatsVeld {
  int16_t (Record::*waarde)() const;
  const char* sleutel;
};

const PlaatsVeld<PersoonMV77> kPersoonVelden[] = {{&PersoonMV77::GebPlaatsNr, "GebPlaats"},
                                                  {&PersoonMV77::DoopPlaatsNr, "DoopPlaats"},
                                                  {&PersoonMV77::OvlPlaatsNr, "OvlPlaats"},
                                                  {&PersoonMV77::BegrPlaatsNr, "BegrPlaats"}};
const PlaatsVeld<RelatieMV77> kRelatieVelden[] = {{&RelatieMV77::OtrPlaatsNr, "OtrPlaats"},
                                                  {&RelatieMV77::WetHuwPlaatsNr, "WHuwPlaats"},
                                                  {&RelatieMV77::KHuwPlaatsNr, "KHuwPlaats"}};

// One pass over a file. An unreadable record is passed over and listed; a
// record that cannot be written stops the pass and the run.
class Vervanging {
 public:
  // The old code stays numeric to compare with the getters, and the new one stays text because Zet
  // takes text.
  Vervanging(int16_t oud, std::string nieuw, forms::TextBox& teller)
      : oud_(oud), nieuw_(std::move(nieuw)), teller_(teller) {}

  template <class Record, size_t N>
  bool Pas(const PlaatsVeld<Record> (&velden)[N], int16_t Hoofdmodule::*nummer, forms::TextBox& bezig,
           std::vector<int16_t>& overgeslagen) {
    Record record;
    int16_t laatste = record.AantalRecords();
    // Record 1 is never visited.
    for (int i = 2; i <= laatste; ++i) {
      auto nr = static_cast<int16_t>(i);
      bezig.SetText(rt::CStr(nr));
      bezig.Refresh();
      if (!record.Lees(nr)) {
        overgeslagen.push_back(nr);
        continue;
      }
      // Continuation records are not searched for place codes.
      if (record.IsVolgRecord() == Waar) continue;
      bool gewijzigd = false;
      for (const PlaatsVeld<Record>& veld : velden) {
        // Each matching field counts once, so a person born and buried in the old place adds 2 to
        // the count.
        if ((record.*veld.waarde)() != oud_) continue;
        record.Zet(veld.sleutel, nieuw_);
        ++aantal_;
        gewijzigd = true;
      }
      if (!gewijzigd) continue;
      // Only written records move the main module's number for this file (PersNr or RelNr), which
      // is left at the last record written.
      HM().*nummer = nr;
      // A failed write ends the pass at once, and later records keep the old code.
      if (!record.Schrijf()) return false;
      Toon();
    }
    return true;
  }

  void Toon() {
    teller_.SetText(rt::CStr(aantal_));
    teller_.Refresh();
  }

 private:
  int16_t oud_;
  std::string nieuw_;
  forms::TextBox& teller_;
  long aantal_ = 0;
};

// Gives an empty string for no numbers, so a file with no skipped records adds no heading to the
// message.
std::string Lijst(const char* soort, const std::vector<int16_t>& nummers) {
  if (nummers.empty()) return {};
  return std::string("\r\n") + soort + RecordLijst(nummers);
}

}  // namespace

CorrPltsTemp::CorrPltsTemp() : Form("CorrPltsTemp") { OKButton.Click = Bind(&CorrPltsTemp::OKButton_Click); }

void CorrPltsTemp::Form_Load() {
  forms::Place(*this, forms::Placement::Small);
  SetCaption("Vervang Plaatscode");
  SetKeyPreview(true);
  GeduldLabel.SetVisible(true);
}

// The replacement runs once, when the window is first shown.
void CorrPltsTemp::Form_Activate() {
  // The window activates again after each message box, so gedaan_ keeps the run to a single pass.
  if (gedaan_) return;
  gedaan_ = true;
  Vervang();
}

// Escape only gives the shared cancel signal; the replacement never stops
// half-way because of it.
void CorrPltsTemp::Form_KeyDown(int16_t& KeyCode, int16_t) {
  if (KeyCode == forms::vbKeyEscape) HM().PersNr = -1;
}

void CorrPltsTemp::Vervang() {
  OKButton.SetEnabled(false);
  GeduldLabel.SetVisible(true);
  // The counter is emptied first, and Toon runs only after each written record.
  Vervangingen.SetText("");
  Vervangingen.Refresh();
  CorrPltsAlg& invoer = forms::get<CorrPltsAlg>();
  // The old code goes through the same number conversion as the getters' int16_t values, so the
  // comparison is like for like.
  auto oud = static_cast<int16_t>(rt::Val(rt::Trim(invoer.PlaatsNrOud.Text())));
  Vervanging vervanging(oud, rt::Trim(invoer.PlaatsNrNieuw.Text()), Vervangingen);

  std::vector<int16_t> personen;
  std::vector<int16_t> relaties;
  bool geschreven;
  {
    // The guard lives only inside this block and is gone before the message boxes below.
    const records::BeperkLeesfoutMeldingen beperkt(records::kGetoondeLeesfouten);
    // The && means a failed person write skips the whole relation pass.
    geschreven = vervanging.Pas(kPersoonVelden, &Hoofdmodule::PersNr, PersoonsNr, personen) &&
                 vervanging.Pas(kRelatieVelden, &Hoofdmodule::RelNr, RelatieNr, relaties);
  }

  // Shows the final count, even 0 when nothing was replaced.
  vervanging.Toon();
  GeduldLabel.SetVisible(false);
  OKButton.SetEnabled(true);
  OKButton.SetFocus();
  if (!geschreven) {
    forms::MsgBox("De vervanging is niet volledig: niet alle records met de oude Plaatscode zijn bijgewerkt",
                  forms::vbCritical);
  }
  // Skipped records are reported even after a successful run, since their fields may still hold
  // the old code.
  if (!personen.empty() || !relaties.empty()) {
    forms::MsgBox("Deze records konden niet worden gelezen en zijn overgeslagen:" +
                      Lijst("Persoonsrecords:", personen) + Lijst("Relatierecords:", relaties),
                  forms::vbExclamation);
  }
}

void CorrPltsTemp::OKButton_Click() { forms::Unload(*this); }
