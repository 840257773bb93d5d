/*
 * Declares the read-only person view as a form whose controls are members, each built from the
 * form, its name and a fixed rectangle, followed by the handlers and helpers behind its buttons.
 * The number box, the stepping buttons and the father, mother, partner and relation buttons all
 * lead to another person or relation. Each of the thirteen remark buttons is described by an
 * OpmVeld entry in opmVelden_, so one Opmerking routine can serve them all. The view works on
 * shared working numbers such as PersNr, and NeemPersoon puts PersNr back to the person shown
 * after routines that reuse it.
 */
#pragma once
// "Toon Persoon": one person read-only, with parents and up to five
// relations, and the ways on: another person by number or by stepping, the
// father, mother or a partner, a relation, the edit window, and the remarks
// of each field. PersNr is the person to show (-1: enter a new one) and,
// after every Load, the person shown.
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"

// Labels given a caption here are fixed headings; value labels get none here and stay empty until
// a person is shown.
class ToonPersoon : public forms::Form {
 public:
  ToonPersoon();

  // Element 0 heads the number box at the top. Element 1 heads the person-number column at height
  // 3420 and sits at x 2640, the same as RecordNrPa. VoorNmLabel and AchterNmLabel use element 1
  // the same way, at x 3480 and 6360 above the name columns.
  forms::ControlArray<forms::Label> PersNrLabel{
      *this, "PersNrLabel", {{0, {360, 120, 1335, 255}, "Persoons Nr"}, {1, {2640, 3420, 735, 255}, "Pers Nr"}}};
  // The only text box on the view; it takes at most five characters, and TabIndex 0 puts the focus
  // in it first.
  forms::TextBox RecordNr{*this, "RecordNr", {1800, 120, 735, 285}, {.MaxLength = 5, .TabIndex = 0}};
  forms::ControlArray<forms::Label> VoorNmLabel{
      *this, "VoorNmLabel", {{0, {2580, 120, 1335, 255}, "Voornaam"}, {1, {3480, 3420, 1335, 255}, "Voornaam"}}};
  forms::Label PltsNmLabel{*this, "PltsNmLabel", {4020, 120, 1335, 255}, "Plaats"};
  forms::ControlArray<forms::Label> AchterNmLabel{
      *this, "AchterNmLabel", {{0, {5460, 120, 1335, 255}, "Achternaam"}, {1, {6360, 3420, 1335, 255}, "Achternaam"}}};

  forms::Label NaamLabel{*this, "NaamLabel", {360, 480, 1335, 255}, "Naam"};
  // Geslacht shares the narrow column at x 2220 with GebCorr and OvlCorr, just left of the values
  // that start at 2580.
  forms::Label Geslacht{*this, "Geslacht", {2220, 480, 255, 255}};
  forms::Label VoorNm{*this, "VoorNm", {2580, 480, 2775, 255}};
  forms::Label AchterNm{*this, "AchterNm", {5460, 480, 2715, 255}};

  forms::Label GebLabel{*this, "GebLabel", {360, 840, 1335, 255}, "Geboorte"};
  forms::Label GebCorr{*this, "GebCorr", {2220, 840, 255, 255}};
  forms::Label GebDatum{*this, "GebDatum", {2580, 840, 975, 255}};
  forms::Label GebPltsNm{*this, "GebPltsNm", {4020, 840, 2775, 255}};
  forms::Label GebPltsNr{*this, "GebPltsNr", {6900, 840, 615, 255}};

  forms::Label DoopLabel{*this, "DoopLabel", {360, 1200, 1335, 255}, "Doop"};
  forms::Label DoopDatum{*this, "DoopDatum", {2580, 1200, 975, 255}};
  forms::Label DoopPltsNm{*this, "DoopPltsNm", {4020, 1200, 2775, 255}};
  forms::Label DoopPltsNr{*this, "DoopPltsNr", {6900, 1200, 615, 255}};

  forms::Label ReligieLabel{*this, "ReligieLabel", {360, 1560, 1335, 255}, "Religie"};
  // ReligieCode starts further left (2040) but is wider, so it ends at 2475 like the other labels
  // in that column.
  forms::Label ReligieCode{*this, "ReligieCode", {2040, 1560, 435, 255}};
  forms::Label ReligieTekst{*this, "ReligieTekst", {2580, 1560, 3375, 255}};

  forms::Label OvLabel{*this, "OvLabel", {360, 1920, 1335, 255}, "Overlijden"};
  forms::Label OvlCorr{*this, "OvlCorr", {2220, 1920, 255, 255}};
  forms::Label OvlDatum{*this, "OvlDatum", {2580, 1920, 975, 255}};
  forms::Label OvlPltsNm{*this, "OvlPltsNm", {4020, 1920, 2775, 255}};
  forms::Label OvlPltsNr{*this, "OvlPltsNr", {6900, 1920, 615, 255}};

  forms::Label BegrLabel{*this, "BegrLabel", {360, 2280, 1335, 255}, "Begraven"};
  forms::Label BegrDatum{*this, "BegrDatum", {2580, 2280, 975, 255}};
  forms::Label BegrPltsNm{*this, "BegrPltsNm", {4020, 2280, 2775, 255}};
  forms::Label BegrPltsNr{*this, "BegrPltsNr", {6900, 2280, 615, 255}};

  forms::Label BeroepLabel{*this, "BeroepLabel", {360, 2640, 1335, 255}, "Beroep"};
  forms::Label BeroepTekst{*this, "BeroepTekst", {2580, 2640, 2835, 255}};
  // The general remark takes a whole row, from 360 to 8175, under the occupation.
  forms::Label AlgPersOpmTekst{*this, "AlgPersOpmTekst", {360, 3000, 7815, 255}};

  // This column at x 1800 heads the relation buttons: RelNrOuders for the parents and RelNrP for
  // each partner.
  forms::Label RelNrLabel{*this, "RelNrLabel", {1800, 3420, 735, 255}, "Rel Nr"};
  forms::Label VaderLabel{*this, "VaderLabel", {360, 3720, 1335, 255}, "Vader"};
  forms::CommandButton RecordNrPa{*this, "RecordNrPa", {2640, 3720, 735, 255}, {.TabIndex = 1}};
  forms::Label VoorNmPa{*this, "VoorNmPa", {3480, 3720, 2775, 255}};
  forms::Label AchterNmPa{*this, "AchterNmPa", {6360, 3720, 2775, 255}};
  // Placed at height 3900, halfway between the father row (3720) and the mother row (4080), and
  // given TabIndex 2 between RecordNrPa (1) and RecordNrMa (3).
  forms::CommandButton RelNrOuders{*this, "RelNrOuders", {1800, 3900, 735, 255}, {.TabIndex = 2}};
  forms::Label MoederLabel{*this, "MoederLabel", {360, 4080, 1335, 255}, "Moeder"};
  forms::CommandButton RecordNrMa{*this, "RecordNrMa", {2640, 4080, 735, 255}, {.TabIndex = 3}};
  forms::Label VoorNmMa{*this, "VoorNmMa", {3480, 4080, 2775, 255}};
  forms::Label AchterNmMa{*this, "AchterNmMa", {6360, 4080, 2775, 255}};

  // Partner rows run from i = 1 to 5 at y = 4560 + 240 * (i - 1), so row 1 is at 4560 and row 5 at
  // 5520, above the button row at 5880.
  forms::ControlArray<forms::Label> PartnerLabel{
      *this, "PartnerLabel", 1, 5, [](int i) {
        return forms::Element{i, {360, 4560 + 240 * (i - 1), 1335, 255}, "Partner " + std::to_string(i)};
      }};
  forms::ControlArray<forms::CommandButton> RelNrP{
      *this, "RelNrP", 1, 5, [](int i) {
        // Tab indices alternate by partner: RelNrP gets 2 + 2i and RecordNrP 3 + 2i. Partner 1
        // therefore has 4 and 5 and partner 5 has 12 and 13, so BackButton follows at 14 with no
        // gap.
        return forms::Element{i, {1800, 4560 + 240 * (i - 1), 735, 255}, "", {.TabIndex = 2 + 2 * i}};
      }};
  forms::ControlArray<forms::CommandButton> RecordNrP{
      *this, "RecordNrP", 1, 5, [](int i) {
        return forms::Element{i, {2640, 4560 + 240 * (i - 1), 735, 255}, "", {.TabIndex = 3 + 2 * i}};
      }};
  forms::ControlArray<forms::Label> VoorNmP{*this, "VoorNmP", 1, 5, [](int i) {
                                              return forms::Element{i, {3480, 4560 + 240 * (i - 1), 2775, 255}};
                                            }};
  forms::ControlArray<forms::Label> AchterNmP{*this, "AchterNmP", 1, 5, [](int i) {
                                                return forms::Element{i, {6360, 4560 + 240 * (i - 1), 2775, 255}};
                                              }};

  forms::CommandButton BackButton{
      *this, "BackButton", {0, 5880, 1095, 375}, "&Terug", {.Cancel = true, .TabIndex = 14}};
  forms::CommandButton VorigPersoon{*this, "VorigPersoon", {1200, 5880, 1215, 375}, "&Vorige", {.TabIndex = 15}};
  forms::CommandButton VolgendPersoon{*this, "VolgendPersoon", {2520, 5880, 1215, 375}, "Volgend&e", {.TabIndex = 16}};
  forms::CommandButton OpmButton{*this, "OpmButton", {3840, 5880, 1215, 375}, "&Opmerkingen", {.TabIndex = 17}};
  forms::CommandButton WijzigButton{*this, "WijzigButton", {5160, 5880, 1215, 375}, "&Wijzig", {.TabIndex = 18}};
  forms::CommandButton NieuwButton{*this, "NieuwButton", {6480, 5880, 1215, 375}, "&Nieuw", {.TabIndex = 19}};

  // The remark button of each field; disabled until Load finds a remark.
  forms::CommandButton VoorNmOpm{*this, "VoorNmOpm", {8280, 480, 255, 255}, "-", {.Enabled = false, .TabIndex = 20}};
  // Remark buttons sit in two columns: x 8280 for a row's first field and x 8520 for its second
  // (mostly the place). Their tab indices, 20 to 32, come after the bottom buttons.
  forms::CommandButton AchterNmOpm{
      *this, "AchterNmOpm", {8520, 480, 255, 255}, "-", {.Enabled = false, .TabIndex = 21}};
  forms::CommandButton GebDatumOpm{
      *this, "GebDatumOpm", {8280, 840, 255, 255}, "-", {.Enabled = false, .TabIndex = 22}};
  forms::CommandButton GebPltsOpm{*this, "GebPltsOpm", {8520, 840, 255, 255}, "-", {.Enabled = false, .TabIndex = 23}};
  forms::CommandButton DoopDatumOpm{
      *this, "DoopDatumOpm", {8280, 1200, 255, 255}, "-", {.Enabled = false, .TabIndex = 24}};
  forms::CommandButton DoopPltsOpm{
      *this, "DoopPltsOpm", {8520, 1200, 255, 255}, "-", {.Enabled = false, .TabIndex = 25}};
  forms::CommandButton ReligieOpm{*this, "ReligieOpm", {8280, 1560, 255, 255}, "-", {.Enabled = false, .TabIndex = 26}};
  forms::CommandButton OvDatumOpm{*this, "OvDatumOpm", {8280, 1920, 255, 255}, "-", {.Enabled = false, .TabIndex = 27}};
  forms::CommandButton OvPltsOpm{*this, "OvPltsOpm", {8520, 1920, 255, 255}, "-", {.Enabled = false, .TabIndex = 28}};
  forms::CommandButton BegrDatumOpm{
      *this, "BegrDatumOpm", {8280, 2280, 255, 255}, "-", {.Enabled = false, .TabIndex = 29}};
  forms::CommandButton BegrPltsOpm{
      *this, "BegrPltsOpm", {8520, 2280, 255, 255}, "-", {.Enabled = false, .TabIndex = 30}};
  forms::CommandButton BeroepOpm{*this, "BeroepOpm", {8280, 2640, 255, 255}, "-", {.Enabled = false, .TabIndex = 31}};
  forms::CommandButton AlgPersOpm{*this, "AlgPersOpm", {8280, 3000, 255, 255}, "-", {.Enabled = false, .TabIndex = 32}};
  // Starts hidden; with TabIndex 33 it is last in the tab order.
  forms::CommandButton HuwVolg{
      *this, "HuwVolg", {7800, 5880, 1215, 375}, "Volgor&de", {.TabIndex = 33, .Visible = false}};

 protected:
  void Form_Load() override;
  // However the view closes, the record classes read afresh afterwards.
  void Form_Unload(int16_t& Cancel) override;

 private:
  // A field's remark button: the field code, the remark heading and the
  // label whose caption is the field's value (none for the general remark).
  struct OpmVeld {
    forms::CommandButton* knop;
    int16_t code;
    const char* kop;
    forms::Label* waarde;
  };

  void RecordNr_GotFocus();
  void RecordNr_KeyDown(int16_t& KeyCode, int16_t Shift);
  void RecordNr_KeyPress(int16_t& KeyAscii);
  void NaarNummer();
  void VolgendPersoon_Click();
  void VorigPersoon_Click();
  // Steps from the person shown to the next ordinary person in stap's
  // direction; the end gives its message and shows the same person again.
  void Stap(int16_t stap);
  void NaarPersoon(forms::CommandButton& knop, const char* geenMelding);
  void RelNrOuders_Click();
  // Index is the element of RelNrP that was clicked, 1 to 5.
  void RelNrP_Click(int Index);
  void OpenRelatie(int16_t relatieNr);
  void HuwVolg_Click();
  void WijzigButton_Click();
  void Wijzig();
  void NieuwButton_Click();
  void Opmerking(const OpmVeld& veld);
  void OpmButton_Click();
  void BackButton_Click();
  // PersNr back to the person this view shows: the routines called from
  // its handlers use PersNr as their working number.
  void NeemPersoon();

  // One entry for each remark button; there are thirteen, from VoorNmOpm to AlgPersOpm.
  OpmVeld opmVelden_[13];
  int16_t getoond_ = 0;  // the person shown, 0 before the first
};
