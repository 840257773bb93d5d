#pragma once
// "Kwartierblad": one ahnentafel sheet of the table just built: the person
// in position 1 at the foot and his or her ancestors over four generations
// above, 15 positions numbered like an ahnentafel of the sheet (the father
// of position p at 2p, the mother at 2p + 1). "Ga" at an ancestor makes
// that ancestor position 1, "Ga" at position 1 goes one generation back
// down towards the proband; "i" shows a person's information. The whole
// state is the slot of each position (KW_Index, hidden) and its kwartier
// number (KW_Nr), from which the sheet writer reads the sheet.
#include <array>
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"

// The positions of the sheet now shown: the kwartier number of each (also
// of an empty one) and its slot in the Kwartiertabel (0: empty, but for
// position 1, where 0 is the proband).
struct BladPosities {
  std::array<std::string, 16> nummer;
  std::array<int16_t, 16> slot{};
};

namespace blad {

// Where each position stands: the oldest generation on top, fathers left
// of mothers, every child centred under its parents.
constexpr int Generatie(int i) { return i >= 8 ? 4 : i >= 4 ? 3 : i >= 2 ? 2 : 1; }
constexpr int Breedte(int i) {
  constexpr int breedte[] = {0, 4580, 4580, 2260, 1100};
  return breedte[Generatie(i)];
}
constexpr int Links(int i) {
  if (i == 1) return 2440;
  const int stap = Breedte(i) + 60;
  return 120 + (i - (1 << (Generatie(i) - 1))) * stap;
}
constexpr int Boven(int i) {
  constexpr int boven[] = {0, 4320, 3000, 1680, 60};
  return boven[Generatie(i)];
}
// The row of the "i" and "Ga" buttons.
constexpr int Knoppen(int i) { return Boven(i) + (Generatie(i) == 4 ? 1020 : 720); }
constexpr int Onder(int i) { return Knoppen(i) + 285; }
constexpr int Midden(int i) { return Links(i) + Breedte(i) / 2; }

// The connecting lines: for each child k (1-7) the bar between its
// parents (element 4k - 4), the stroke down from the father (4k - 3) and
// from the mother (4k - 2), and the stroke down to the child (4k - 1).
forms::Element Lijn(int n);

}  // namespace blad

class KwstBladen : public forms::Form {
 public:
  KwstBladen();

  forms::ControlArray<forms::Label> KW_Index{
      *this, "KW_Index", 1, 15, [](int i) {
        return forms::Element{i, {blad::Links(i), blad::Boven(i), 615, 195}, "0", {.Visible = false}};
      }};
  forms::ControlArray<forms::Label> KW_Nr{
      *this, "KW_Nr", 1, 15, [](int i) {
        return forms::Element{
            i, {blad::Links(i), blad::Boven(i), i == 1 ? 2175 : blad::Breedte(i), 195}, "", {.Bold = true}};
      }};
  forms::Label NrProband{*this, "NrProband", {4680, 4320, 2340, 195}};
  forms::ControlArray<forms::TextBox> Kwartier{
      *this, "Kwartier", 1, 15, [](int i) {
        return forms::Element{
            i, {blad::Links(i), blad::Boven(i) + 210, blad::Breedte(i), 285}, "", {.Locked = true, .TabStop = false}};
      }};
  forms::ControlArray<forms::TextBox> Kwartier_A{
      *this, "Kwartier_A", 8, 15, [](int i) {
        return forms::Element{
            i, {blad::Links(i), blad::Boven(i) + 510, blad::Breedte(i), 285}, "", {.Locked = true, .TabStop = false}};
      }};
  forms::ControlArray<forms::Label> Periode{
      *this, "Periode", 1, 15, [](int i) {
        return forms::Element{i, {blad::Links(i), blad::Knoppen(i) - 225, blad::Breedte(i), 195}};
      }};
  forms::ControlArray<forms::CommandButton> InfoPersoon{
      *this, "InfoPersoon", 1, 15, [](int i) {
        return forms::Element{i, {blad::Links(i), blad::Knoppen(i), 375, 285}, "i", {.FontName = "Arial"}};
      }};
  forms::ControlArray<forms::CommandButton> Proband{
      *this, "Proband", 2, 15, [](int i) {
        return forms::Element{i, {blad::Links(i) + 420, blad::Knoppen(i), 495, 285}, "Ga"};
      }};
  forms::CommandButton NaarKind{*this, "NaarKind", {blad::Links(1) + 420, blad::Knoppen(1), 495, 285}, "Ga"};
  forms::ControlArray<forms::Label> Lijn{*this, "Lijn", 0, 27, blad::Lijn};

  forms::CommandButton BackButton{*this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK"};
  forms::CommandButton UitvoerButton{*this, "UitvoerButton", {7080, 5880, 2295, 375}, "Opslaan / Afdrukken"};

  // The slot of the father (m_geslacht 0) or mother (1) of the person in
  // slot index_kind; 0 when the table holds none.
  int16_t index_ouder(int16_t index_kind, int16_t m_geslacht) const;
  // The sheet now shown.
  BladPosities Posities() const;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void VulBlad();
  void Proband_Click(int Index);
  void NaarKind_Click();
  void InfoPersoon_Click(int Index);
  void UitvoerButton_Click();
  void OKButton_Click();
  void BackButton_Click();

  int16_t slot(int i) const;
};
