#include "browse/ZoekPrs.h"

#include <algorithm>
#include <string>

#include "base/Hoofdmodule.h"
#include "base/ZoekVorm.h"
#include "browse/PersInfoForm.h"
#include "browse/VraagFilter.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "records/Vlag.h"
#include "repair/VraagPersRecord.h"

namespace {

constexpr int kEersteRecord = 2;

// Record numbers are 16-bit: past the last possible record the cursor
// stays on it.
void ZetCursor(int nr) { HM().PersNr = static_cast<int16_t>(std::min(nr, 32767)); }

// One name pattern of the filter, as a save would store it: empty passes
// every name; a trailing "*" compares the name's first characters (the name
// padded with blanks), otherwise the whole name; upper and lower case
// differ.
class NaamPatroon {
 public:
  explicit NaamPatroon(const std::string& filter) : tekst_(ZoekVorm(filter)) {
    if (!tekst_.empty() && tekst_.back() == '*') {
      tekst_.pop_back();
      prefix_ = true;
    }
  }
  bool Past(const std::string& naam) const {
    if (tekst_.empty()) return true;
    if (!prefix_) return naam == tekst_;
    std::string begin = naam.substr(0, tekst_.size());
    begin.resize(tekst_.size(), ' ');
    return begin == tekst_;
  }

 private:
  std::string tekst_;
  bool prefix_ = false;
};

class NaamFilter {
 public:
  NaamFilter() : voornaam_(HM().FilterVoorNm), achternaam_(HM().FilterAchterNm) {}
  // Continuation records never pass.
  bool Past(const PersoonMV77& persoon) const {
    return persoon.IsVolgRecord() != Waar && voornaam_.Past(persoon.VoorNaamTrue()) &&
           achternaam_.Past(persoon.AchterNaamTrue());
  }

 private:
  NaamPatroon voornaam_;
  NaamPatroon achternaam_;
};

void ToonOuder(forms::CommandButton& knop, int16_t nr) {
  knop.SetVisible(nr != 0);
  knop.SetCaption(rt::CStr(nr));
}

}  // namespace

ZoekPrs::ZoekPrs() : Form("ZoekPrs") {
  RecordNrPrs.Click = Bind(&ZoekPrs::RecordNrPrs_Click);
  InfoPersoon.Click = Bind(&ZoekPrs::InfoPersoon_Click);
  NaarPa.Click = Bind(&ZoekPrs::NaarPa_Click);
  NaarMa.Click = Bind(&ZoekPrs::NaarMa_Click);
  FilterButton.Click = Bind(&ZoekPrs::FilterButton_Click);
  BackButton.Click = Bind(&ZoekPrs::BackButton_Click);
  Vorige.Click = Bind(&ZoekPrs::Vorige_Click);
  Volgende.Click = Bind(&ZoekPrs::Volgende_Click);
  NaarNr.Click = Bind(&ZoekPrs::NaarNr_Click);
}

void ZoekPrs::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Zoek Persoon");
  // The go-to-number prompt exists once: when the picker was opened from
  // it (F2 there), it cannot be shown a second time.
  NaarNr.SetEnabled(!forms::isLoaded<VraagPersRecord>());

  Hoofdmodule& hm = HM();
  int laatste = PersoonMV77().AantalRecords();
  if (hm.PersNr < kEersteRecord || hm.PersNr > laatste) hm.PersNr = kEersteRecord;
  int start = hm.PersNr;
  Vorige.SetEnabled(start > kEersteRecord);
  bool gefilterd = hm.FilterAan != Onwaar;
  VaderLabel.SetVisible(!gefilterd);
  MoederLabel.SetVisible(!gefilterd);
  if (gefilterd ? VulGefilterd(start, laatste) : VulOngefilterd(start, laatste)) {
    Volgende.SetEnabled(hm.PersNr <= laatste);
  }
}

// Records start to start + 14 a row each; a continuation record gets a
// disabled number and nothing else. The cursor ends on the last row.
bool ZoekPrs::VulOngefilterd(int start, int laatste) {
  PersoonMV77 persoon;
  RelatieMV77 relatie;
  for (int rij = 0; rij < kRijen; ++rij) {
    int nr = start + rij;
    ZetCursor(nr);
    if (nr > laatste) {
      LeegRij(rij);
      continue;
    }
    if (!persoon.Lees(static_cast<int16_t>(nr))) {
      HM().PersNr = 0;
      return false;
    }
    ToonRij(rij, nr, persoon);
    if (persoon.IsVolgRecord() == Waar) {
      RecordNrPrs(rij).SetEnabled(false);
      InfoPersoon(rij).SetEnabled(false);
      VoorNmPrs(rij).SetVisible(false);
      AchterNmPrs(rij).SetVisible(false);
      Periode(rij).SetVisible(false);
      continue;
    }
    // The parents' relation is read without RelNr: the caller's relation
    // number survives the picker.
    int16_t vader = 0;
    int16_t moeder = 0;
    int16_t ouders = persoon.RelNrOuders();
    if (ouders != 0 && relatie.Lees(ouders)) {
      vader = relatie.ManNr();
      moeder = relatie.VrouwNr();
    }
    ToonOuder(NaarPa(rij), vader);
    ToonOuder(NaarMa(rij), moeder);
  }
  ZetCursor(start + kRijen - 1);
  return true;
}

// The persons from start on that pass the filter, without their parents.
// The cursor ends on the last person listed, so that the next page starts
// right after it, or one past the last record when the file ran out.
bool ZoekPrs::VulGefilterd(int start, int laatste) {
  NaamFilter filter;
  PersoonMV77 persoon;
  int nr = start;
  for (int rij = 0; rij < kRijen; ++nr) {
    if (nr > laatste) {
      for (; rij < kRijen; ++rij) LeegRij(rij);
      ZetCursor(nr);
      return true;
    }
    if (!persoon.Lees(static_cast<int16_t>(nr))) {
      HM().PersNr = 0;
      return false;
    }
    if (filter.Past(persoon)) {
      ToonRij(rij, nr, persoon);
      ++rij;
    }
  }
  ZetCursor(nr - 1);
  return true;
}

// A person row: number and "i" enabled, names and life period shown; the
// parents' buttons are hidden until their numbers are known.
void ZoekPrs::ToonRij(int rij, int nr, PersoonMV77& persoon) {
  RecordNrPrs(rij).SetVisible(true);
  RecordNrPrs(rij).SetEnabled(true);
  RecordNrPrs(rij).SetCaption(rt::CStr(nr));
  InfoPersoon(rij).SetVisible(true);
  InfoPersoon(rij).SetEnabled(true);
  std::string periode;
  persoon.Periode(static_cast<int16_t>(nr), periode);
  VoorNmPrs(rij).SetCaption(persoon.VoorNaamTrue());
  AchterNmPrs(rij).SetCaption(persoon.AchterNaamTrue());
  Periode(rij).SetCaption(periode);
  VoorNmPrs(rij).SetVisible(true);
  AchterNmPrs(rij).SetVisible(true);
  Periode(rij).SetVisible(true);
  NaarPa(rij).SetVisible(false);
  NaarMa(rij).SetVisible(false);
}

void ZoekPrs::LeegRij(int rij) {
  RecordNrPrs(rij).SetVisible(false);
  InfoPersoon(rij).SetVisible(false);
  VoorNmPrs(rij).SetVisible(false);
  AchterNmPrs(rij).SetVisible(false);
  Periode(rij).SetVisible(false);
  NaarPa(rij).SetVisible(false);
  NaarMa(rij).SetVisible(false);
}

int16_t ZoekPrs::RijNr(int rij) const { return static_cast<int16_t>(rt::Val(rt::Trim(RecordNrPrs(rij).Caption()))); }

void ZoekPrs::Sluit(int16_t PersNr) {
  HM().PersNr = PersNr;
  gesloten_ = true;
  forms::Unload(*this);
}

void ZoekPrs::RecordNrPrs_Click(int Index) { Sluit(RijNr(Index)); }

void ZoekPrs::BackButton_Click() { Sluit(-1); }

// The close box chooses nobody: the cursor is a page position, not a
// person the user picked.
void ZoekPrs::Form_Unload(int16_t&) {
  if (!gesloten_) HM().PersNr = 0;
}

// The page is not rebuilt: the next page move starts from this person.
void ZoekPrs::InfoPersoon_Click(int Index) {
  HM().PersNr = RijNr(Index);
  forms::get<PersInfoForm>().Show(forms::vbModal);
}

void ZoekPrs::NaarPa_Click(int Index) {
  HM().PersNr = static_cast<int16_t>(rt::Val(NaarPa(Index).Caption()));
  Form_Load();
}

void ZoekPrs::NaarMa_Click(int Index) {
  HM().PersNr = static_cast<int16_t>(rt::Val(NaarMa(Index).Caption()));
  Form_Load();
}

void ZoekPrs::Volgende_Click() {
  int laatste = PersoonMV77().AantalRecords();
  int nr = HM().PersNr + 1;
  if (nr > laatste) nr = laatste - (kRijen - 1);
  ZetCursor(nr);
  Form_Load();
}

// Unfiltered: the fifteen records before the current first row. Filtered:
// back over the file from the first listed person to the fifteenth person
// before it that passes the filter.
void ZoekPrs::Vorige_Click() {
  Hoofdmodule& hm = HM();
  if (hm.FilterAan == Onwaar) {
    hm.PersNr = static_cast<int16_t>(std::max(hm.PersNr - 2 * kRijen + 1, kEersteRecord));
    Form_Load();
    return;
  }
  int nr = RecordNrPrs(0).Visible() ? RijNr(0) : hm.PersNr;
  int begin = kEersteRecord;
  NaamFilter filter;
  PersoonMV77 persoon;
  for (int gevonden = 0; gevonden < kRijen && --nr >= kEersteRecord;) {
    if (!persoon.Lees(static_cast<int16_t>(nr))) {
      hm.PersNr = 0;
      return;
    }
    if (filter.Past(persoon)) {
      ++gevonden;
      begin = nr;
    }
  }
  hm.PersNr = static_cast<int16_t>(begin);
  Form_Load();
}

void ZoekPrs::NaarNr_Click() {
  Hoofdmodule& hm = HM();
  int cursor = hm.PersNr;
  VraagPersRecord& vraag = forms::get<VraagPersRecord>();
  vraag.SetCaption("Ga naar Persoonsrecord");
  vraag.Show(forms::vbModal);
  int laatste = PersoonMV77().AantalRecords();
  if (hm.PersNr < kEersteRecord) hm.PersNr = static_cast<int16_t>(std::max(cursor - (kRijen - 1), kEersteRecord));
  if (hm.PersNr > laatste) ZetCursor(laatste - (kRijen - 1));
  Form_Load();
}

void ZoekPrs::FilterButton_Click() {
  Hoofdmodule& hm = HM();
  hm.FilterAan = hm.FilterAan == Onwaar ? Waar : Onwaar;
  hm.FilterVoorNm.clear();
  hm.FilterAchterNm.clear();
  if (hm.FilterAan == Onwaar) {
    FilterButton.SetCaption("Start Filter");
  } else {
    forms::get<VraagFilter>().Show(forms::vbModal);
    if (!hm.FilterVoorNm.empty() || !hm.FilterAchterNm.empty()) {
      FilterButton.SetCaption("Filter Uit");
      hm.PersNr = kEersteRecord;
    } else {
      hm.FilterAan = Onwaar;
    }
  }
  Form_Load();
}
