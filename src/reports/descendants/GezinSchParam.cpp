/*
 * Runs the family-sheet options form. On activation it fills the kind and choice boxes from the
 * GEZIN settings and lists up to five relations of the person in PersNr, reading a continuation
 * record when the third slot is negative. OK copies the chosen relation into RelNr and the choices
 * into GZ(), storing them when OpslaanVelden is J. Terug sets PersNr to -1.
 */
#include "reports/descendants/GezinSchParam.h"

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/OpmMV77.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "reports/common/OptieTeksten.h"
#include "reports/descendants/GenOpties.h"
#include "reports/descendants/GezinParameters.h"
#include "settings/IniClass.h"

using genopties::IsJa;
using genopties::VulJaNee;
using genopties::VulLijst;

namespace {

// These are list indexes of SoortBladBox, the same numbers that GezinSoortUitv uses.
constexpr int kCompact = 0;
constexpr int kUitgebreid = 1;
constexpr int kF6 = 2;

}  // namespace

GezinSchParam::GezinSchParam() : Form("GezinSchParam") {
  // Clicking or leaving the kind box both refill the two dependent boxes.
  SoortBladBox.Click = [this] { SoortRegel(); };
  SoortBladBox.LostFocus = [this] { SoortRegel(); };
  OKButton.Click = Bind(&GezinSchParam::OKButton_Click);
  BackButton.Click = Bind(&GezinSchParam::BackButton_Click);
}

void GezinSchParam::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Gezinsblad Uitvoeropties");
}

void GezinSchParam::SoortRegel() {
  const int soort = SoortBladBox.ListIndex();
  // Passes true for numbers unless the kind is Compact, and for remarks only with Uitgebreid; the
  // remarks box is enabled only for Uitgebreid.
  VulJaNee(OokNrsBox, soort != kCompact);
  VulJaNee(OokOpmBox, soort == kUitgebreid);
  OokOpmBox.SetEnabled(soort == kUitgebreid);
}

void GezinSchParam::ToonRij(int k, bool zichtbaar) {
  KiesPartner(k).SetVisible(zichtbaar);
  RelNrPartner(k).SetVisible(zichtbaar);
  NrPartner(k).SetVisible(zichtbaar);
  VoorNaamPartner(k).SetVisible(zichtbaar);
  AchterNaamPartner(k).SetVisible(zichtbaar);
  PeriodePartner(k).SetVisible(zichtbaar);
}

void GezinSchParam::Form_Activate() {
  GezinParameters& gz = GZ();
  VulLijst(SoortBladBox, {"Compact", "Uitgebreid", "F6-Blad"}, kCompact);
  SoortRegel();

  PersoonMV77 persoon;
  std::string voornaam, achternaam, periode;
  persoon.HeleNaam(gz.GezinshoofdNr, voornaam, achternaam, "<onbekend>");
  persoon.Periode(gz.GezinshoofdNr, periode);
  NrGezinshoofd.SetCaption(rt::Trim(rt::CStr(gz.GezinshoofdNr)));
  VoorNaamHoofd.SetCaption(voornaam);
  AchterNaamHoofd.SetCaption(achternaam);
  PeriodeHoofd.SetCaption(periode);

  IniClass ini;
  // Stored choices override what SoortRegel has just set, and any stored value but N passes true.
  VulJaNee(OokNrsBox, ini.IniWaarde("GEZIN", "OokNummers") != "N");
  VulJaNee(OokOpmBox, ini.IniWaarde("GEZIN", "OokOpm") != "N");
  // A stored kind that names no entry counts as Uitgebreid, the default.
  int soort = genopties::Getal(ini.IniWaarde("GEZIN", "SoortUitv"));
  // A stored 5, for example, falls outside 0 to 2 and shows Uitgebreid.
  if (soort < kCompact || soort > kF6) soort = kUitgebreid;
  SoortBladBox.SetListIndex(soort);
  weergave_.Getoond();

  gz.GezinAantalOpm = OpmMV77().AantalRecords();
  // Every row starts hidden with relation 0, so when the head cannot be read, OK finds relation 0
  // in row 0.
  for (int k = 0; k <= 4; ++k) {
    RelNrPartner(k).SetCaption("0");
    ToonRij(k, false);
  }
  // A head that cannot be read offers no relation: OK then takes none.
  if (!persoon.Lees(HM().PersNr)) return;
  // Read before the continuation record can replace the person's fields.
  const std::string geslacht = persoon.Geslacht();
  std::array<int16_t, 5> relaties{};
  relaties[0] = static_cast<int16_t>(rt::Val(persoon.relatie1()));
  relaties[1] = static_cast<int16_t>(rt::Val(persoon.relatie2()));
  relaties[2] = static_cast<int16_t>(rt::Val(persoon.relatie3()));
  // A negative third relation is the negated number of a continuation person record, whose three
  // relations fill slots 2 to 4.
  if (relaties[2] < 0) {
    const auto vervolg = static_cast<int16_t>(-relaties[2]);
    if (persoon.Lees(vervolg)) {
      relaties[2] = static_cast<int16_t>(rt::Val(persoon.relatie1()));
      relaties[3] = static_cast<int16_t>(rt::Val(persoon.relatie2()));
      relaties[4] = static_cast<int16_t>(rt::Val(persoon.relatie3()));
    } else {
      forms::MsgBox("Leesfout bij persoonsrecord " + rt::Str(vervolg), forms::vbCritical);
      relaties[2] = 0;
    }
  }
  int aantal = 0;
  while (aantal < 5 && relaties[static_cast<size_t>(aantal)] >= 1) ++aantal;

  RelatieMV77 relatie;
  for (int k = 0; k <= 4; ++k) {
    const int16_t r = relaties[static_cast<size_t>(k)];
    RelNrPartner(k).SetCaption(rt::Trim(rt::CStr(r)));
    if (r == 0) continue;
    ToonRij(k, true);
    // A relation that cannot be read hides its row again.
    if (!relatie.Lees(r)) {
      ToonRij(k, false);
      continue;
    }
    // For a man the partner is the wife; otherwise it is the husband.
    const int16_t partner = geslacht == "M" ? relatie.VrouwNr() : relatie.ManNr();
    NrPartner(k).SetCaption(partner == 0 ? "" : rt::Trim(rt::CStr(partner)));
    std::string pv, pa, pp;
    if (partner != 0) persoon.HeleNaam(partner, pv, pa, "<onbekend>");
    persoon.Periode(partner, pp);
    VoorNaamPartner(k).SetCaption(pv);
    AchterNaamPartner(k).SetCaption(pa);
    PeriodePartner(k).SetCaption(pp);
  }
  // With fewer than two relations the choice is hidden, but row 0 is still selected.
  if (aantal < 2) KiesPartner(0).SetVisible(false);
  KiesPartner(0).SetValue(true);
}

void GezinSchParam::OKButton_Click() {
  Hoofdmodule& hm = HM();
  GezinParameters& gz = GZ();
  int gekozen = 0;
  for (int k = 0; k <= 4; ++k) {
    // If several rows report checked, the last one wins.
    if (KiesPartner(k).Value()) gekozen = k;
  }
  hm.RelNr = static_cast<int16_t>(rt::Val(rt::Trim(RelNrPartner(gekozen).Caption())));
  gz.GezinSoortUitv = static_cast<int16_t>(SoortBladBox.ListIndex());
  gz.GezinOokNummers = IsJa(OokNrsBox) ? -1 : 0;
  gz.GezinOokOpm = IsJa(OokOpmBox) ? -1 : 0;
  IniClass ini;
  if (ini.IniWaarde("Systeem", "OpslaanVelden") == "J") {
    // The choices are set and written out to the settings file only when OpslaanVelden is J.
    weergave_.Zet();
    ini.IniSchrijf();
  }
  forms::Unload(*this);
}

void GezinSchParam::ZetKeuzes() const {
  IniClass ini;
  ini.IniZet("GEZIN", "OokNummers", JaNee(IsJa(OokNrsBox)));
  ini.IniZet("GEZIN", "OokOpm", JaNee(IsJa(OokOpmBox)));
  ini.IniZet("GEZIN", "SoortUitv", std::to_string(SoortBladBox.ListIndex()));
}

void GezinSchParam::BackButton_Click() {
  HM().PersNr = -1;
  forms::Unload(*this);
}
