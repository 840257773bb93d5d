/*
 * Implements the chart options dialog. It places the shared controls in its own layout and adds
 * the column width and two lists. The three number fields are checked when they are left and again
 * on OK. Only when all three pass does OK write the options and, under the storing rule, the KWGR
 * choices, and then unload.
 */
#include "reports/ahnentafel/KwstSchParam.h"

#include "base/Hoofdmodule.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/common/OptieTeksten.h"
#include "settings/IniClass.h"

namespace {

constexpr int16_t kWaar = -1;

// The number at the start of the text when it lies within 2-10 (the range
// the chart writer draws), else 0.
int16_t TweeTotTien(const std::string& tekst) {
  // rt::Val reads the leading number, so "4x" gives 4. The cast truncates, so "10.5" gives 10,
  // while "1" and "11" give 0.
  const double waarde = rt::Val(tekst);
  if (waarde < 2 || waarde >= 11) return 0;
  return static_cast<int16_t>(waarde);
}

}  // namespace

KwstSchParam::KwstSchParam() : KwstOptieVenster("KwstSchParam", "Schema Kwartierstaat Uitvoeropties", "KWGR") {
  KwNrLabel.Move(120, 720, 2295, 255);
  KwNrProband.Move(2520, 660, 1935, 285);
  MaxGenLabel.Move(120, 1140, 2295, 255);
  MaxGen.Move(2520, 1080, 495, 285);
  OokNrsLabel.Move(4560, 720, 3735, 255);
  OokNrsBox.Move(8400, 660, 855, 315);
  // Copyright, made-with line and HTML in a middle column.
  CopyrightLabel.Move(1320, 2040, 3615, 255);
  CopyrightBox.Move(5040, 1980, 855, 315);
  OokMV77Label.Move(1320, 2460, 3615, 255);
  OokMV77Box.Move(5040, 2400, 855, 315);
  InHTMLLabel.Move(1320, 2880, 3615, 255);
  InHTMLBox.Move(5040, 2820, 855, 315);
  TitelLabel.Move(120, 3420, 1095, 255);
  TitelTekst.Move(1320, 3360, 7935, 285);
  InleidingLabel.Move(120, 3840, 1095, 255);
  Inleiding1.Move(1320, 3780, 7935, 285);
  Inleiding2.Move(1320, 4140, 7935, 285);
  Inleiding3.Move(1320, 4500, 7935, 285);
  // As in the index dialog, a control's place in this list is its tab index.
  int tab = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &KwNrProband, &MaxGen, &BreedteGen, &OokNrsBox, &OokJaarBox, &TitelTekst, &Inleiding1, &Inleiding2,
           &Inleiding3, &BackButton, &OKButton, &UitlijnBox, &CopyrightBox, &OokMV77Box, &InHTMLBox}) {
    c->SetTabIndex(tab++);
  }
  // Each of the three number fields gets the shared key and focus handling, with its own check as
  // the leave step.
  NummerVeld(KwNrProband, [this] { KwNrProband_LostFocus(); });
  NummerVeld(MaxGen, [this] { MaxGen_LostFocus(); });
  NummerVeld(BreedteGen, [this] { BreedteGen_LostFocus(); });
}

void KwstSchParam::VulVelden() {
  KwNrProband.SetText("1");
  MaxGen.SetText("4");
  BreedteGen.SetText("8");
  IniClass ini;
  ToonJaTenzijNee(OokNrsBox, ini.IniWaarde("KWGR", "OokNummers"));
  ToonJaTenzijNee(OokJaarBox, ini.IniWaarde("KWGR", "OokJaren"));
  ToonJaTenzijNee(UitlijnBox, ini.IniWaarde("KWGR", "Uitlijnen"));
  ToonJaTenzijNee(CopyrightBox, ini.IniWaarde("KWGR", "OokCopyRt"));
  ToonJaTenzijNee(OokMV77Box, ini.IniWaarde("KWGR", "OokMV77"));
  // HTML is the one list that shows Nee unless the stored value is exactly "J".
  ToonNeeTenzijJa(InHTMLBox, ini.IniWaarde("KWGR", "HTML"));
  KwNrProband.SetFocus();
}

void KwstSchParam::KwNrProband_LostFocus() {
  const std::string tekst = rt::Trim(KwNrProband.Text());
  KwNrProband.SetText(tekst);
  if (tekst.empty()) {
    // The empty field is refilled with the default before the message, so leaving it again passes.
    KwNrProband.SetText("1");
    Weiger(KwNrProband, "Het kwartiernummer van de proband is verplicht");
  } else if (!IsKwartierNummer(tekst)) {
    Weiger(KwNrProband, "Onjuist kwartiernummer (geen getal)");
  }
}

void KwstSchParam::MaxGen_LostFocus() {
  const std::string tekst = rt::Trim(MaxGen.Text());
  MaxGen.SetText(tekst);
  if (tekst.empty()) {
    MaxGen.SetText("4");
    Weiger(MaxGen, "Het maximum aantal generaties is verplicht");
  } else if (TweeTotTien(tekst) == 0) {
    Weiger(MaxGen, "Onjuist aantal generaties (2-10)");
  }
}

void KwstSchParam::BreedteGen_LostFocus() {
  const std::string tekst = rt::Trim(BreedteGen.Text());
  BreedteGen.SetText(tekst);
  if (tekst.empty()) {
    // The empty width is refilled with 6, not the 8 that VulVelden shows.
    BreedteGen.SetText("6");
    Weiger(BreedteGen, "De breedte van een kolom voor een generaties is verplicht");
  } else if (TweeTotTien(tekst) == 0) {
    Weiger(BreedteGen, "Onjuiste breedte voor een kolom (2-10)");
  }
}

// OK checks the three number fields again: the chart is drawn only within
// 2-10 generations and columns of 2-10 characters.
void KwstSchParam::OKButton_Click() {
  // The fields are checked in order, so only the first failing one is reported. Its leave check
  // shows the message and returns the focus, and OK does nothing more.
  if (!IsKwartierNummer(rt::Trim(KwNrProband.Text()))) return KwNrProband_LostFocus();
  if (TweeTotTien(rt::Trim(MaxGen.Text())) == 0) return MaxGen_LostFocus();
  if (TweeTotTien(rt::Trim(BreedteGen.Text())) == 0) return BreedteGen_LostFocus();

  KwstParameters& kp = KP();
  // The kwartier number stays text, so numbers of any length pass through.
  kp.KwNrProband = rt::Trim(KwNrProband.Text());
  kp.KwOokJaren = Ja(OokJaarBox) ? kWaar : 0;
  kp.KwUitlijnen = Ja(UitlijnBox) ? kWaar : 0;
  // Read again through TweeTotTien, so "10.5" is stored as 10.
  kp.KwMaxGen = TweeTotTien(rt::Trim(MaxGen.Text()));
  kp.KwBreedteGen = TweeTotTien(rt::Trim(BreedteGen.Text()));
  // The shared options follow the chart's own. BewaarKeuzes runs before the unload, while the
  // lists still hold their choices.
  ZetGedeeldeOpties();
  BewaarKeuzes();
  forms::Unload(*this);
}

void KwstSchParam::ZetEigenKeuzes() const {
  IniClass ini;
  // Only the two chart lists go here; OokNummers, HTML, OokCopyRt and OokMV77 are written by the
  // shared ZetKeuzes.
  ini.IniZet("KWGR", "OokJaren", JaNee(Ja(OokJaarBox)));
  ini.IniZet("KWGR", "Uitlijnen", JaNee(Ja(UitlijnBox)));
}
