/*
 * Fills and moves through the ancestor sheet window. Each position's only state is the slot in its
 * hidden KW_Index caption. Every navigation click changes KW_Index(1) alone and calls VulBlad,
 * which derives positions 2 to 15 from it through index_ouder. Posities hands those captions to
 * the sheet writer. blad::Lijn draws the connecting strokes from the same geometry helpers as the
 * boxes.
 */
#include "reports/ahnentafel/KwstBladen.h"

#include "base/Hoofdmodule.h"
#include "browse/PersInfoForm.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "reports/ahnentafel/KwartierNummer.h"
#include "reports/ahnentafel/Kwartiertabel.h"
#include "reports/ahnentafel/KwstBldParam.h"
#include "reports/ahnentafel/KwstParameters.h"

namespace blad {

forms::Element Lijn(int n) {
  constexpr int kDik = 15;
  const forms::Props lijn{.BackColor = 0};
  // n runs from 0 to 27, and each child position 1 to 7 owns four consecutive elements.
  const int kind = n / 4 + 1;
  const int vader = 2 * kind;
  const int moeder = vader + 1;
  // Worked case for child 1: the parents' bottom Onder(2) is 3000 + 720 + 285 = 4005 and the
  // child's top is 4320, so the bar stands at 4162.
  const int hoogte = (Onder(vader) + Boven(kind)) / 2;
  switch (n % 4) {
    // The added kDik makes the bar reach over the mother's stroke. For child 1 it runs from 2410
    // to 7050, a width of 4655.
    case 0: return {n, {Midden(vader), hoogte, Midden(moeder) - Midden(vader) + kDik, kDik}, "", lijn};
    case 1: return {n, {Midden(vader), Onder(vader), kDik, hoogte - Onder(vader)}, "", lijn};
    case 2: return {n, {Midden(moeder), Onder(moeder), kDik, hoogte - Onder(moeder)}, "", lijn};
    default: return {n, {Midden(kind), hoogte, kDik, Boven(kind) - hoogte}, "", lijn};
  }
}

}  // namespace blad

KwstBladen::KwstBladen() : Form("KwstBladen") {
  Proband.Click = Bind(&KwstBladen::Proband_Click);
  NaarKind.Click = Bind(&KwstBladen::NaarKind_Click);
  InfoPersoon.Click = Bind(&KwstBladen::InfoPersoon_Click);
  UitvoerButton.Click = Bind(&KwstBladen::UitvoerButton_Click);
  OKButton.Click = Bind(&KwstBladen::OKButton_Click);
  BackButton.Click = Bind(&KwstBladen::BackButton_Click);
}

// Every showing starts at the proband, numbered 1.
void KwstBladen::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Kwartierblad");
  // Slot 0 is the proband, and setting KwNrProband to "1" makes KwartierNrVanSlot number this
  // sheet from 1.
  KW_Index(1).SetCaption("0");
  KP().KwNrProband = "1";
}

// Also when the window comes back to the front after the information
// window or the output dialog.
void KwstBladen::Form_Activate() { VulBlad(); }

// The caption is parsed back, so a caption of "0" yields slot 0.
int16_t KwstBladen::slot(int i) const { return static_cast<int16_t>(rt::Val(KW_Index(i).Caption())); }

// Parents always stand after their child in the table; only the slots of
// this build are searched, never older values beyond its last slot.
int16_t KwstBladen::index_ouder(int16_t index_kind, int16_t m_geslacht) const {
  const Kwartiertabel& kt = KT();
  // KwKind holds the child's slot plus 1, so 1 is subtracted before comparing. Returning 0 for
  // "none" cannot clash with a real parent, because slot 0 is the proband.
  for (int j = index_kind + 1; j < kt.AantalKwartieren; ++j) {
    if (kt.KwKind[j] - 1 == index_kind && ((kt.KwGen[j] & kMoederBit) != 0 ? 1 : 0) == m_geslacht) {
      return static_cast<int16_t>(j);
    }
  }
  return 0;
}

void KwstBladen::VulBlad() {
  PersoonMV77 persoon;
  auto toonPersoon = [&](int i, int16_t s) {
    std::string voornaam, achternaam, periode;
    // PersoonVanSlot follows a reference slot, so a repeated ancestor shows the person himself.
    const int16_t p = PersoonVanSlot(s);
    persoon.HeleNaam(p, voornaam, achternaam, "<onbekend>");
    persoon.Periode(p, periode);
    // Only positions 8 to 15 have a Kwartier_A box, so there the surname goes on a second line.
    if (i >= 8) {
      Kwartier(i).SetText(voornaam);
      Kwartier_A(i).SetText(achternaam);
    } else {
      // LTrim drops the space that an empty first name would otherwise leave in front of the
      // surname.
      Kwartier(i).SetText(rt::LTrim(voornaam + " ") + achternaam);
    }
    Periode(i).SetCaption(periode);
    return p;
  };

  const int16_t c = slot(1);
  KW_Nr(1).SetCaption(KwartierNrVanSlot(c));
  NrProband.SetCaption(rt::CStr(toonPersoon(1, c)));
  // Going down a generation is offered only when the sheet does not already start at the proband.
  NaarKind.SetVisible(c > 0);

  for (int i = 2; i <= 15; ++i) {
    const int k = i / 2;
    const int16_t s = slot(k);
    // Position i has its child at i/2, and i%2 selects father (0) or mother (1). Worked case: for
    // i 5, if position 2 is empty its slot reads 0, which would otherwise find the proband's own
    // mother. That is why a slot of 0 means "empty" everywhere except position 1.
    const int16_t t = i > 3 && s == 0 ? int16_t{0} : index_ouder(s, static_cast<int16_t>(i % 2));
    KW_Index(i).SetCaption(rt::CStr(t));
    const bool gevuld = t != 0;
    if (gevuld) {
      KW_Nr(i).SetCaption(KwartierNrVanSlot(t));
      toonPersoon(i, t);
    } else {
      // An empty position still gets its kwartier number, derived from the child's number, which
      // is always set earlier because k is less than i.
      KW_Nr(i).SetCaption(KwstVerdubbel(KW_Nr(k).Caption(), static_cast<int16_t>(i % 2)));
    }
    KW_Nr(i).SetVisible(gevuld);
    Kwartier(i).SetVisible(gevuld);
    if (i >= 8) Kwartier_A(i).SetVisible(gevuld);
    Periode(i).SetVisible(gevuld);
    InfoPersoon(i).SetVisible(gevuld);
    Proband(i).SetVisible(gevuld);
  }
}

BladPosities KwstBladen::Posities() const {
  BladPosities posities;
  for (int i = 1; i <= 15; ++i) {
    posities.nummer[static_cast<size_t>(i)] = KW_Nr(i).Caption();
    posities.slot[static_cast<size_t>(i)] = slot(i);
  }
  return posities;
}

void KwstBladen::Proband_Click(int Index) {
  KW_Index(1).SetCaption(KW_Index(Index).Caption());
  VulBlad();
}

void KwstBladen::NaarKind_Click() {
  // KwKind minus 1 is the child's slot. This button is visible only when slot(1) is above 0.
  KW_Index(1).SetCaption(rt::CStr(KT().KwKind[static_cast<size_t>(slot(1))] - 1));
  VulBlad();
}

void KwstBladen::InfoPersoon_Click(int Index) {
  // When the modal information window closes, Form_Activate refills the sheet.
  HM().PersNr = PersoonVanSlot(slot(Index));
  forms::get<PersInfoForm>().Show(forms::vbModal);
}

void KwstBladen::UitvoerButton_Click() { forms::get<KwstBldParam>().Show(forms::vbModal); }

void KwstBladen::OKButton_Click() {
  // PersNr 0 reports a normal close; BackButton leaves -1 instead.
  HM().PersNr = 0;
  forms::Unload(*this);
}

void KwstBladen::BackButton_Click() {
  HM().PersNr = -1;
  forms::Unload(*this);
}
