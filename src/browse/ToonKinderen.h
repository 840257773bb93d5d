#pragma once
// "Toon Kinderen": the first page of a relation's children list, children
// 1 to 15, with the way to the second page and the order of the children.
#include <cstdint>

#include "browse/KinderenPagina.h"

class ToonKinderen : public KinderenPagina {
 public:
  ToonKinderen();

  forms::Label GeenKindLabel{*this, "GeenKindLabel", {360, 1200, 1515, 255}, "Geen Kinderen", {.Visible = false}};
  forms::CommandButton MeerButton{
      *this, "MeerButton", {8400, 5400, 915, 255}, "<<M&eer>>", {.TabIndex = 16, .Visible = false}};
  forms::CommandButton KindVolg{*this, "KindVolg", {3600, 5880, 1095, 375}, "Volgor&de", {.TabIndex = 21}};

 protected:
  void ToonKnoppen(int16_t aantal) override;

 private:
  void MeerButton_Click();
  void KindVolg_Click();
  // Orders the children by birth (baptism) date.
  void Automatisch(int16_t relatie);
  // Moves one child to a position the user gives.
  void VerschuifKind(int16_t relatie);
};
