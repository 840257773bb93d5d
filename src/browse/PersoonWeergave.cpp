/*
 * Turns a person record into a PersoonWeergave: its own fields, place and religion names, the
 * first general-remark line, up to five relations with partners, and the parents. Relations 1 to 3
 * come from the record itself. A negative third slot instead points to a continuation record whose
 * three fields become relations 3 to 5. The caller's PersoonMV77 buffer is reused for the
 * continuation, the partners and the parents. After WeergaveVanBuffer it therefore no longer holds
 * the original person.
 */
#include "browse/PersoonWeergave.h"

#include "base/Hoofdmodule.h"
#include "platform/forms/MsgBox.h"
#include "platform/runtime/Number.h"
#include "records/OpmMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "text/Gezindte.h"

namespace {

// The remark category of the general remark, passed to OpmerkingTekst with the person's code and
// first remark record.
constexpr int16_t kAlgemeneOpm = 4096;

// Reads nr into the shared buffer, so each call replaces what it held. Number 0 is never read and
// gives gelezen false with empty names.
GenoemdePersoon Noem(PersoonMV77& persoon, int16_t nr) {
  GenoemdePersoon genoemd;
  genoemd.nr = nr;
  if (nr != 0 && persoon.Lees(nr)) {
    genoemd.gelezen = true;
    genoemd.voornaam = persoon.VoorNaamTrue();
    genoemd.achternaam = persoon.AchterNaamTrue();
  }
  return genoemd;
}

}  // namespace

void NamenMetStandaard(const GenoemdePersoon& persoon, const std::string& standaard, std::string& voornaam,
                       std::string& achternaam) {
  voornaam.clear();
  achternaam.clear();
  // Both names stay empty when the person was not read, even if standaard is set.
  if (!persoon.gelezen) return;
  voornaam = persoon.voornaam.empty() ? standaard : persoon.voornaam;
  achternaam = persoon.achternaam.empty() ? standaard : persoon.achternaam;
}

bool LeesPersoonWeergave(int16_t nr, PersoonWeergave& w) {
  PersoonMV77 persoon;
  if (!persoon.Lees(nr)) return false;
  w = WeergaveVanBuffer(persoon);
  return true;
}

PersoonWeergave WeergaveVanBuffer(PersoonMV77& persoon) {
  PersoonWeergave nieuw;
  nieuw.vervolgrecord = persoon.IsVolgRecord() != 0;
  Huwtab huwtab{};
  // Slot 0 stays 0; slots 1 to 3 take the record's three relation fields.
  huwtab[1] = static_cast<int16_t>(rt::Val(persoon.relatie1()));
  huwtab[2] = static_cast<int16_t>(rt::Val(persoon.relatie2()));
  huwtab[3] = static_cast<int16_t>(rt::Val(persoon.relatie3()));
  nieuw.opmRecord = persoon.OpmRecord();
  nieuw.opmCode = persoon.OpmCode();
  nieuw.achternaam = persoon.AchterNaamTrue();
  nieuw.voornaam = persoon.VoorNaamTrue();
  nieuw.geslacht = persoon.Geslacht();
  nieuw.beroep = persoon.beroep();
  nieuw.relNrOuders = persoon.RelNrOuders();
  nieuw.gebCorr = persoon.GebCorr();
  nieuw.ovlCorr = persoon.OvlCorr();
  nieuw.datum = {persoon.GebDatum10(), persoon.DoopDatum10(), persoon.OvlDatum10(), persoon.BegrDatum10()};
  nieuw.plaatsNr = {persoon.GebPlaatsNr(), persoon.DoopPlaatsNr(), persoon.OvlPlaatsNr(), persoon.BegrPlaatsNr()};
  nieuw.religie = persoon.Religie();
  nieuw.crematie = persoon.BegrCrem() == 1;

  PlaatsMV77 plaats;
  for (int i = 0; i < 4; ++i) nieuw.plaatsNaam[i] = plaats.Naam(nieuw.plaatsNr[i]);
  nieuw.religieNaam = GezindteNaam(nieuw.religie);
  nieuw.algemeneOpm = OpmMV77().OpmerkingTekst(nieuw.opmCode, nieuw.opmRecord, kAlgemeneOpm, 1, 0);

  // Example: a third field of -812 makes record 812 the continuation. Its three fields fill slots
  // 3 to 5, replacing the pointer in slot 3.
  if (huwtab[3] < 0) {
    const auto vervolg = static_cast<int16_t>(-huwtab[3]);
    if (persoon.Lees(vervolg)) {
      huwtab[3] = static_cast<int16_t>(rt::Val(persoon.relatie1()));
      huwtab[4] = static_cast<int16_t>(rt::Val(persoon.relatie2()));
      huwtab[5] = static_cast<int16_t>(rt::Val(persoon.relatie3()));
    } else {
      forms::MsgBox("Leesfout bij persoonsrecord " + rt::Str(vervolg), forms::vbCritical);
      huwtab[3] = huwtab[4] = huwtab[5] = 0;
    }
  }
  while (nieuw.aantalRelaties < 5 && huwtab[nieuw.aantalRelaties + 1] >= 1) ++nieuw.aantalRelaties;

  // A man's partners are the women of his relations; for a woman and for a
  // person of unknown sex they are the men.
  RelatieMV77 relatie;
  // Every row from 1 to 5 is filled, including those beyond aantalRelaties. Only a nonzero slot is
  // read, and a row whose relation is not read gets partner 0.
  for (int i = 1; i <= 5; ++i) {
    RelatieRij& rij = nieuw.relaties[i];
    rij.relatie = huwtab[i];
    int16_t partner = 0;
    if (huwtab[i] != 0 && relatie.Lees(huwtab[i])) {
      rij.gelezen = true;
      partner = nieuw.geslacht == "M" ? relatie.VrouwNr() : relatie.ManNr();
    }
    rij.partner = Noem(persoon, partner);
  }

  // Parents are read only for a parents' relation number of at least 1; otherwise vader and moeder
  // keep number 0 and gelezen false.
  if (nieuw.relNrOuders >= 1 && relatie.Lees(nieuw.relNrOuders)) {
    nieuw.oudersGelezen = true;
    nieuw.vader = Noem(persoon, relatie.ManNr());
    nieuw.moeder = Noem(persoon, relatie.VrouwNr());
  }
  return nieuw;
}
