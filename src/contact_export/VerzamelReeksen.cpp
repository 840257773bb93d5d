#include "contact_export/VerzamelReeksen.h"

#include <algorithm>

#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/RecordBestand.h"
#include "records/RelatieMV77.h"
#include "records/RecordInhoud.h"
#include "settings/IniClass.h"
#include "tables/TabelLezen.h"

namespace {

std::string jaar(int16_t waarde) { return rt::CStr(waarde); }

// The banns and marriages of one relation, and the births and baptisms of
// its children when they count as the mother's places. A relation or child
// that is not there is passed over; one that cannot be read stops the run,
// as a person does, since its events would be missing from series sent as
// whole.
void relatieGebeurtenissen(Reekstabel& tabel, int16_t relatieNr, const std::string& naam, int16_t persoon,
                           bool kinderenVanMoeder) {
  RelatieMV77 relatie;
  records::Gelezen gelezen = relatie.LeesMetUitkomst(relatieNr);
  if (gelezen == records::Gelezen::Leesfout) return tabel.BreekAf();
  if (gelezen == records::Gelezen::Afwezig) return;
  tabel.VoegToeAanReeks(naam, relatie.OtrPlaatsNr(), jaar(relatie.OtrJaar()), 0, persoon);
  // The relation's getter gives the stored character, a blank for an exact
  // date; the person's qualifier getters come trimmed already.
  if (rt::Trim(relatie.HuwCorr()).empty()) {
    tabel.VoegToeAanReeks(naam, relatie.WetHuwPlaatsNr(), jaar(relatie.WetHuwJaar()), 0, persoon);
    tabel.VoegToeAanReeks(naam, relatie.KHuwPlaatsNr(), jaar(relatie.KHuwJaar()), 0, persoon);
  }
  if (!kinderenVanMoeder) return;
  Kindtab kinderen{};
  int16_t aantal = 0;
  if (!LeesKindtab(relatieNr, kinderen, aantal)) return tabel.BreekAf();
  PersoonMV77 kind;
  for (size_t k = 1; k < kinderen.size(); ++k) {
    if (kinderen[k] <= 0) continue;
    gelezen = kind.LeesMetUitkomst(kinderen[k]);
    if (gelezen == records::Gelezen::Leesfout) return tabel.BreekAf();
    if (gelezen == records::Gelezen::Afwezig || !kind.GebCorr().empty()) continue;
    tabel.VoegToeAanReeks(naam, kind.GebPlaatsNr(), jaar(kind.GebJaar()), 0, persoon);
    tabel.VoegToeAanReeks(naam, kind.DoopPlaatsNr(), jaar(kind.DoopJaar()), 0, persoon);
  }
}

}  // namespace

int ControleerAchternaam(Reekstabel& tabel, const std::string& naam) {
  for (char teken : std::string("<>{}")) {
    if (naam.find(teken) == std::string::npos) continue;
    auto& overgeslagen = tabel.OvergeslagenNamen;
    if (std::find(overgeslagen.begin(), overgeslagen.end(), naam) != overgeslagen.end()) return -1;
    int antwoord = forms::MsgBox(
        std::string("Ongeldig teken \"") + teken + "\" in achternaam: " + naam + "\rAchternaam wordt overgeslagen.",
        forms::vbOKCancel);
    overgeslagen.push_back(naam);
    return antwoord == forms::vbCancel ? -2 : -1;
  }
  return 0;
}

void VerzamelReeksen(Reekstabel& tabel) {
  bool kinderen = IniClass().IniWaarde("TRX", "GebPlaatsKind") == "J";
  PersoonMV77 persoon;
  int16_t laatste = persoon.AantalRecords();
  // A count that could not be read ends the run; a file without a whole
  // administration record holds no persons, and so no series.
  if (records::AantalOnleesbaar(laatste, records::Bestand::Personen)) return tabel.BreekAf();
  int32_t verwerkt = 0;
  for (int32_t nr = 2; nr <= laatste; ++nr) {
    auto i = static_cast<int16_t>(nr);
    if (!persoon.Lees(i)) {
      tabel.BreekAf();
      return;
    }
    if (!persoon.IsVolgRecord()) {
      std::string naam = persoon.AchterNaamTrue();
      int oordeel = ControleerAchternaam(tabel, naam);
      if (oordeel == -2) {
        tabel.BreekAf();
        return;
      }
      if (oordeel == 0) {
        bool vrouw = persoon.Geslacht() == "V";
        if (persoon.GebCorr().empty()) {
          tabel.VoegToeAanReeks(naam, persoon.GebPlaatsNr(), jaar(persoon.GebJaar()), 0, i);
          tabel.VoegToeAanReeks(naam, persoon.DoopPlaatsNr(), jaar(persoon.DoopJaar()), 0, i);
        }
        if (persoon.OvlCorr().empty()) {
          tabel.VoegToeAanReeks(naam, persoon.OvlPlaatsNr(), jaar(persoon.OvJaar()), 0, i);
          tabel.VoegToeAanReeks(naam, persoon.BegrPlaatsNr(), jaar(persoon.BegrJaar()), 0, i);
        }
        Huwtab relaties{};
        int16_t aantal = 0;
        if (!LeesHuwtab(i, relaties, aantal)) {
          tabel.BreekAf();
          return;
        }
        for (size_t r = 1; r < relaties.size() && !tabel.Afgebroken(); ++r) {
          if (relaties[r] > 0) relatieGebeurtenissen(tabel, relaties[r], naam, i, kinderen && vrouw);
        }
      }
    }
    if (tabel.Afgebroken()) return;
    if (tabel.voortgang.Personen) tabel.voortgang.Personen(++verwerkt);
  }
}
