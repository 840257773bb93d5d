#include "repair/ControleVenster.h"

#include <string>

#include "settings/IniClass.h"
#include "platform/files/FileSystem.h"
#include "platform/runtime/Number.h"
#include "settings/Uitvoerbestand.h"
#include "viewer/ToonBestand.h"

ControleVenster::ControleVenster(const ControleVensterSoort& soort) : Form(soort.naam), soort_(soort) {
  OKButton.Click = Bind(&ControleVenster::OKButton_Click);
  BackButton.Click = Bind(&ControleVenster::BackButton_Click);
}

void ControleVenster::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption(soort_.titel);
  Teller.SetText("");
  OKButton.SetEnabled(true);
}

void ControleVenster::OKButton_Click() {
  OKButton.SetEnabled(false);
  const ControleSoort& rapport = soort_.rapport;
  std::string pad = files::JoinPath(IniClass().TempDir(), rapport.bestand);
  // The temporary directory is a setting: the report never replaces one of
  // the program's own files (the check has said why).
  if (!UitvoerToegestaan(pad)) return forms::Unload(*this);
  std::unique_ptr<ControleRegels> regels = Regels();
  RapportResultaat resultaat = SchrijfControleRapport(pad, rapport, Opties(), *regels, [this](int gedaan) {
    Teller.SetText(rt::CStr(gedaan));
    Teller.Refresh();
  });
  switch (resultaat.uitkomst) {
    case RapportUitkomst::NietGeopend:
      forms::MsgBox("Kan tijdelijk bestand " + pad + " niet openen", forms::vbCritical);
      break;
    case RapportUitkomst::GeenRecords: forms::MsgBox(rapport.geenData, forms::vbInformation); break;
    case RapportUitkomst::Onleesbaar: break;  // the record class has told the read error
    case RapportUitkomst::Schrijffout:
      // A report cut short must not pass for one without findings.
      forms::MsgBox("Schrijffout: " + resultaat.fout, forms::vbCritical);
      break;
    case RapportUitkomst::Geschreven: ToonBestand(pad, rapport.titel); break;
  }
  forms::Unload(*this);
}

void ControleVenster::BackButton_Click() { forms::Unload(*this); }

std::vector<ControleOptie> LeesOpties(std::initializer_list<OptieVak> vakken) {
  std::vector<ControleOptie> opties;
  for (const OptieVak& v : vakken) opties.emplace_back(v.rapportTekst, v.vak.Value() == 1);
  return opties;
}
