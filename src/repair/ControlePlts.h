/*
 * Declares the place check window with two option boxes, each with its label in the same row.
 * VakPlek and LabelPlek take the row index. Both boxes start checked (Value 1), and the tab order
 * follows the rows.
 */
#pragma once
// The place file check "Controleer Plaatsbestand".
#include "repair/ControleVenster.h"

class ControlePlts : public ControleVenster {
 public:
  ControlePlts();

  forms::CheckBox DubbelePlaatsen{*this, "DubbelePlaatsen", VakPlek(0), {.TabIndex = 0, .Value = 1}};
  forms::Label DubbelePlaatsenLabel{*this, "DubbelePlaatsenLabel", LabelPlek(0), "Dubbele plaatsen"};
  forms::CheckBox OngebruiktePlaatsen{*this, "OngebruiktePlaatsen", VakPlek(1), {.TabIndex = 1, .Value = 1}};
  forms::Label OngebruiktePlaatsenLabel{*this, "OngebruiktePlaatsenLabel", LabelPlek(1), "Ongebruikte Plaatsnamen"};

 protected:
  std::vector<ControleOptie> Opties() const override;
  std::unique_ptr<ControleRegels> Regels() const override;
};
