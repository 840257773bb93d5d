// The place lookup: finds a place by name in record order, exactly or by
// prefix, with confirmation questions, and adds a name it does not find.
#include "base/Hoofdmodule.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PlaatsMV77.h"
#include "records/Vlag.h"
#include "records/VraagProvincie.h"

namespace {
const int kVraag = forms::vbYesNo + forms::vbQuestion;
}

std::string PlaatsMV77::Zoeksleutel(const std::string& PltsNaam) { return rt::UCase(rt::Trim(rt::Left(PltsNaam, 25))); }

int16_t PlaatsMV77::Nr(const std::string& PltsNaam, int16_t wild_card, const std::string& provincie,
                       int16_t toevoegen) {
  int16_t aantal = AantalRecords();
  // A file that could not be counted can neither be searched nor added to:
  // a place added after a wrong count would overwrite one in use.
  if (aantal < 1) return -1;
  const std::string zoekGroot = Zoeksleutel(PltsNaam);
  if (zoekGroot.empty()) return -1;

  int nr = 2;
  for (;; ++nr) {
    if (nr > aantal) {
      nr = -1;
      break;
    }
    auto plaatsnr = static_cast<int16_t>(nr);
    if (!Lees(plaatsnr)) {
      forms::MsgBox("Fout bij het lezen van plaatsrecord" + rt::Str(nr), forms::vbExclamation);
      continue;
    }
    std::string naam = Naam(plaatsnr);
    std::string prov = Prov(plaatsnr);
    if (naam.empty()) {
      forms::MsgBox("Plaatsrecord" + rt::Str(nr) + " is incompleet.", forms::vbExclamation);
      continue;
    }
    std::string vergelijk = Zoeksleutel(naam);
    if (wild_card == Waar) vergelijk = rt::Left(vergelijk, static_cast<long>(zoekGroot.size()));
    if (vergelijk != zoekGroot) continue;
    if (wild_card == 0) break;
    if (forms::MsgBox("Gevonden: " + naam + " (" + prov + "). Is deze Plaats bedoeld ?", kVraag) == forms::vbYes) {
      break;
    }
    if (forms::MsgBox("Nog verder zoeken ?", kVraag) == forms::vbNo) {
      nr = -1;
      break;
    }
  }
  if (nr != -1) return static_cast<int16_t>(nr);

  std::string naam = rt::Trim(PltsNaam);
  auto nieuw = static_cast<int16_t>(aantal + 1);
  if (toevoegen == 1) return VoegToe(nieuw, naam, provincie);
  if (toevoegen == -1) {
    forms::MsgBox("Plaatsnaam niet gevonden", forms::vbExclamation);
    return -1;
  }
  if (forms::MsgBox("Plaats \"" + naam + "\" is onbekend.\r\nPlaats toevoegen aan het Plaatsbestand ?", kVraag) ==
      forms::vbNo) {
    return -1;
  }
  if (!Nieuw(nieuw)) return -1;
  Hoofdmodule& hm = HM();
  hm.ProvCode = "  ";
  hm.ProvPlaatsNm = PltsNaam;
  VraagProvincie();
  return voegToe(nieuw, naam, hm.ProvCode);
}
