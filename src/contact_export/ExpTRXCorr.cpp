/*
 * Lets the user pick a service place for one own place and returns the pick through
 * TRX().GekozenTRXPlaats. Form_Load reads the own place's number from that field and sets the
 * field to -1 at once. Form_Load also fills the own place's details and proposes filter values
 * from its name or record. The list stays empty until FilterButton turns the filter on; after
 * that, VulLijst walks TRX().Plaatsen from PaginaStart and shows up to kRijen matches. A row click
 * writes that row's table index back and unloads the form; Terug writes -1.
 */
#include "contact_export/ExpTRXCorr.h"

#include "base/Opmaak.h"
#include "base/ZoekVorm.h"
#include "contact_export/TRXNamen.h"
#include "contact_export/TRXTabellen.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PlaatsMV77.h"

namespace {
// Matches the 0..9 control arrays. VulLijst, ToonRij and both paging buttons count with it.
constexpr int kRijen = 10;
}

ExpTRXCorr::ExpTRXCorr() : Form("ExpTRXCorr") {
  FilterPlaatsnaam.KeyDown = [this](int16_t& k, int16_t s) { Filter_KeyDown(FilterPlaatsnaam, k, s); };
  FilterLand.KeyDown = [this](int16_t& k, int16_t s) { Filter_KeyDown(FilterLand, k, s); };
  FilterProv.KeyDown = [this](int16_t& k, int16_t s) { Filter_KeyDown(FilterProv, k, s); };
  FilterPlaatsnaam.LostFocus = Bind(&ExpTRXCorr::FilterPlaatsnaam_LostFocus);
  FilterLand.LostFocus = Bind(&ExpTRXCorr::FilterLand_LostFocus);
  FilterProv.LostFocus = Bind(&ExpTRXCorr::FilterProv_LostFocus);
  FilterButton.Click = Bind(&ExpTRXCorr::FilterButton_Click);
  TRXCodeKnop.Click = Bind(&ExpTRXCorr::TRXCodeKnop_Click);
  VorigeButton.Click = Bind(&ExpTRXCorr::VorigeButton_Click);
  VolgendeButton.Click = Bind(&ExpTRXCorr::VolgendeButton_Click);
  BackButton.Click = Bind(&ExpTRXCorr::BackButton_Click);
}

void ExpTRXCorr::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Corrigeer Plaatsnamen voor Export in PWR Contactdienst formaat (TRX)");
  int16_t nr = TRX().GekozenTRXPlaats;
  // Resetting at once means any way out other than a row click reports "no choice".
  TRX().GekozenTRXPlaats = -1;
  PaginaStart = 0;

  PlaatsMV77 plaatsen;
  std::string eigenNaam = plaatsen.Naam(nr);
  std::string eigenProv = plaatsen.Prov(nr);
  MV77Pltscode.SetText(rt::CStr(nr));
  MV77PltsNm.SetCaption(eigenNaam);
  MV77ProvCode.SetCaption(eigenProv);

  // The filter proposed from the own place: its name, and the province and
  // country written into the name or kept in the record.
  std::string naam = eigenNaam, prov, land;
  SplitsNaamDelen(naam, prov, land);
  std::string provNaam;
  std::string landCode = land;
  // A country written in the name is kept only when the province is known in it. Otherwise the
  // country code is dropped and the filter shows no country.
  if (!land.empty()) {
    provNaam = ProvincieNaam(prov, land);
    if (provNaam.empty()) landCode.clear();
  } else {
    // Without a country in the name, the record's province is used. An empty province assumes NL,
    // and a short value is tried as a Dutch province code. For example, "XY" that is no Dutch
    // province is then tried as a country code, and the code is kept only if a country name is
    // found for it. A longer value leaves country and province empty.
    if (prov.empty()) prov = eigenProv;
    if (prov.empty()) {
      landCode = "NL";
    } else if (prov.size() <= 3) {
      landCode = "NL";
      provNaam = ProvincieNaam(prov, "NL");
      if (provNaam.empty()) {
        std::string landNaam = ZoekLandNaam(prov);
        landCode = landNaam.empty() ? "" : ZoekLandCode(landNaam);
      }
    }
  }
  FilterPlaatsnaam.SetText(naam);
  FilterProv.SetText(provNaam);
  FilterProvAfk.SetCaption(ZoekProvincieCode(provNaam));
  FilterLand.SetText(ZoekLandNaam(landCode));
  FilterLandAfk.SetCaption(landCode);

  // All rows start hidden; FilterAan 0 keeps the list empty until the filter is started.
  for (int k = 0; k < kRijen; ++k) ToonRij(k, {});
  GeenPlaatsGevondenLabel.SetVisible(false);
  FilterAan = 0;
  FilterButton.SetCaption("Start Filter");
}

// The list is refilled each time the window becomes active. With the filter off, this only hides
// the rows.
void ExpTRXCorr::Form_Activate() { VulLijst(); }

void ExpTRXCorr::Filter_KeyDown(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift) {
  std::string tekst = veld.Text();
  int16_t actie = kActieGeen;
  // VerwerkToets works on a copy of the text and reports an action. Cancel acts as Terug, and
  // confirm runs the box's leave check at once.
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) return BackButton_Click();
  if (tekst != veld.Text()) veld.SetText(tekst);
  if (actie == kActieBevestigen && veld.LostFocus) veld.LostFocus();
}

void ExpTRXCorr::FilterPlaatsnaam_LostFocus() { FilterPlaatsnaam.SetText(rt::Trim(FilterPlaatsnaam.Text())); }

void ExpTRXCorr::FilterLand_LostFocus() {
  FilterLand.SetText(rt::Trim(FilterLand.Text()));
  // Three cases: an empty box clears the code. Up to three characters are read as a code, and
  // longer text as a country name. Only an unknown name warns and keeps the focus.
  const std::string gezocht = ZoekVorm(FilterLand.Text());
  if (gezocht.empty()) {
    FilterLandAfk.SetCaption("");
  } else if (gezocht.size() <= 3) {
    // A code the service does not know stays in the box; the filter keeps
    // the country it had.
    std::string naam = ZoekLandNaam(gezocht);
    if (!naam.empty()) {
      FilterLand.SetText(naam);
      FilterLandAfk.SetCaption(ZoekLandCode(naam));
    }
  } else {
    std::string code = ZoekLandCode(gezocht);
    if (code.empty()) {
      forms::MsgBox("Onbekend land", forms::vbExclamation);
      FilterLandAfk.SetCaption("");
      FilterLand.SetFocus();
      return;
    }
    FilterLandAfk.SetCaption(code);
    FilterLand.SetText(ZoekLandNaam(code));
  }
}

void ExpTRXCorr::FilterProv_LostFocus() {
  FilterProv.SetText(rt::Trim(FilterProv.Text()));
  const std::string gezocht = ZoekVorm(FilterProv.Text());
  if (gezocht.empty()) {
    FilterProvAfk.SetCaption("");
    return;
  }
  auto onbekend = [this] {
    forms::MsgBox("Onbekende provincienaam", forms::vbExclamation);
    FilterProvAfk.SetCaption("");
    FilterProv.SetFocus();
  };
  if (gezocht.size() <= 3) {
    // A short province code is looked up within the filter country, so the country should be set
    // first. An unknown short code clears the abbreviation silently and leaves the text as typed.
    std::string naam = ProvincieNaam(gezocht, FilterLandAfk.Caption());
    if (!naam.empty()) {
      FilterProv.SetText(naam);
      FilterProvAfk.SetCaption(ZoekProvincieCode(naam));
    } else {
      FilterProvAfk.SetCaption("");
    }
  } else {
    std::string code = ZoekProvincieCode(gezocht);
    if (code.empty()) return onbekend();
    FilterProvAfk.SetCaption(code);
    FilterProv.SetText(ProvincieNaam(code, FilterLandAfk.Caption()));
  }
  // With no country chosen, the province must resolve by name alone, or it is refused. The country
  // box is then emptied, so it cannot show a country the filter does not use.
  if (FilterLandAfk.Caption().empty() && !FilterProv.Text().empty()) {
    if (FilterProvAfk.Caption().empty()) {
      std::string code = ZoekProvincieCode(ZoekVorm(FilterProv.Text()));
      if (code.empty()) return onbekend();
      FilterProvAfk.SetCaption(code);
    }
    FilterLand.SetText("");
  }
}

ExpTRXCorr::Criteria ExpTRXCorr::FilterCriteria() const {
  Criteria criteria{FilterLandAfk.Caption(), FilterProvAfk.Caption(), rt::UCase(ZoekVorm(FilterPlaatsnaam.Text()))};
  // A trailing "*" asks for a prefix match: "AMST*" gives naam "AMST", which matches AMSTERDAM. A
  // lone "*" gives an empty prefix, which matches every name.
  if (!criteria.naam.empty() && criteria.naam.back() == '*') {
    criteria.naam.pop_back();
    criteria.prefix = true;
  }
  return criteria;
}

// An empty country or province criterion accepts any entry. An empty name without "*" accepts
// every name too.
bool ExpTRXCorr::Past(const std::string& entry, const Criteria& criteria) {
  if (!criteria.land.empty() && criteria.land != TRXPlaatsLand(entry)) return false;
  if (!criteria.prov.empty() && criteria.prov != TRXPlaatsProv(entry)) return false;
  const std::string naam = rt::UCase(TRXPlaatsNaam(entry));
  if (criteria.prefix) return naam.compare(0, criteria.naam.size(), criteria.naam) == 0;
  return criteria.naam.empty() || naam == criteria.naam;
}

void ExpTRXCorr::VulLijst() {
  int gevuld = 0;
  if (FilterAan) {
    const auto& plaatsen = TRX().Plaatsen;
    const Criteria criteria = FilterCriteria();
    // Starts at PaginaStart, or at 1 while it is still 0, so entry 0 of the table is never listed.
    for (size_t i = PaginaStart > 0 ? static_cast<size_t>(PaginaStart) : 1; i < plaatsen.size() && gevuld < kRijen;
         ++i) {
      const std::string& entry = plaatsen[i];
      if (!Past(entry, criteria)) continue;
      // The button caption carries the table index. TRXCodeKnop_Click and the paging buttons read
      // it back with Val.
      ToonRij(gevuld++,
              {rt::CStr(static_cast<long long>(i)), TRXPlaatsNaam(entry),
               ProvincieNaam(TRXPlaatsProv(entry), TRXPlaatsLand(entry)), ZoekLandNaam(TRXPlaatsLand(entry))});
    }
  }
  for (int k = gevuld; k < kRijen; ++k) ToonRij(k, {});
  if (!FilterAan) {
    GeenPlaatsGevondenLabel.SetVisible(false);
    return;
  }
  GeenPlaatsGevondenLabel.SetVisible(gevuld == 0);
  // Volgende is enabled only when the page is full, which guarantees that row 9 holds an index for
  // VolgendeButton_Click.
  VorigeButton.SetEnabled(PaginaStart > 1);
  VolgendeButton.SetEnabled(gevuld == kRijen);
}

void ExpTRXCorr::ToonRij(int k, const Rij& rij) {
  bool zichtbaar = !rij.index.empty();
  TRXCodeKnop(k).SetCaption(rij.index);
  TRXPltsNm(k).SetCaption(rij.naam);
  TRXProvNm(k).SetCaption(rij.provincie);
  TRXLandNm(k).SetCaption(rij.land);
  TRXCodeKnop(k).SetVisible(zichtbaar);
  TRXPltsNm(k).SetVisible(zichtbaar);
  TRXProvNm(k).SetVisible(zichtbaar);
  TRXLandNm(k).SetVisible(zichtbaar);
}

void ExpTRXCorr::FilterButton_Click() {
  // Toggles between 0 and -1; any nonzero value counts as on.
  FilterAan = FilterAan ? 0 : -1;
  FilterButton.SetCaption(FilterAan ? "Filter Uit" : "Start Filter");
  VulLijst();
}

void ExpTRXCorr::TRXCodeKnop_Click(int Index) {
  // The table index shown on the clicked row becomes the choice.
  TRX().GekozenTRXPlaats = static_cast<int16_t>(rt::Val(TRXCodeKnop(Index).Caption()));
  forms::Unload(*this);
}

void ExpTRXCorr::VolgendeButton_Click() {
  auto n = static_cast<int32_t>(rt::Val(TRXCodeKnop(kRijen - 1).Caption()));
  // The n > 0 guard leaves the page unchanged when the last row's caption gives no index.
  if (n > 0) PaginaStart = n;
  VulLijst();
}

void ExpTRXCorr::VorigeButton_Click() {
  const auto& plaatsen = TRX().Plaatsen;
  const Criteria criteria = FilterCriteria();
  int32_t index = PaginaStart;
  int teller = 0;
  // Walks back from PaginaStart and counts matching entries until ten are found or index 0 is
  // reached; indexes past the table end are skipped. For example, with PaginaStart 50 and every
  // entry matching, it counts 50..41 and stops at index 40, which becomes the new start. Reaching
  // 0 gives start 1.
  while (teller < kRijen && index >= 1) {
    if (static_cast<size_t>(index) < plaatsen.size() && Past(plaatsen[static_cast<size_t>(index)], criteria)) ++teller;
    --index;
  }
  PaginaStart = index == 0 ? 1 : index;
  VulLijst();
}

void ExpTRXCorr::BackButton_Click() {
  // -1 tells the caller that no service place was chosen.
  TRX().GekozenTRXPlaats = -1;
  forms::Unload(*this);
}
