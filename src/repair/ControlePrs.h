/*
 * Declares the person check window with five option boxes, one per row, each with its label beside
 * it. All five start checked (Value 1), and the tab index equals the row, so tabbing moves down
 * the rows.
 */
#pragma once
// The person file check "Controleer Persoonsbestand".
#include "repair/ControleVenster.h"

class ControlePrs : public ControleVenster {
 public:
  ControlePrs();

  // Rows 0 to 4 follow the order in which Opties lists the boxes, so the window and the report
  // header show the options in the same order.
  forms::CheckBox VerwijsOuders{*this, "VerwijsOuders", VakPlek(0), {.TabIndex = 0, .Value = 1}};
  forms::Label VerwijsOudersLabel{*this, "VerwijsOudersLabel", LabelPlek(0), "Verwijzing naar ouders"};
  forms::CheckBox GebDoop{*this, "GebDoop", VakPlek(1), {.TabIndex = 1, .Value = 1}};
  forms::Label GebDoopLabel{*this, "GebDoopLabel", LabelPlek(1), "Volgorde geb-doop-ov-begr"};
  forms::CheckBox MaxLeeftijd{*this, "MaxLeeftijd", VakPlek(2), {.TabIndex = 2, .Value = 1}};
  forms::Label MaxLeeftijdLabel{*this, "MaxLeeftijdLabel", LabelPlek(2), "Leeftijd meer dan 100 jaar"};
  forms::CheckBox LeeftijdOuders{*this, "LeeftijdOuders", VakPlek(3), {.TabIndex = 3, .Value = 1}};
  forms::Label LeeftijdOudersLabel{*this, "LeeftijdOudersLabel", LabelPlek(3), "Leeftijd ouders bij geboorte"};
  forms::CheckBox VerwijsRelaties{*this, "VerwijsRelaties", VakPlek(4), {.TabIndex = 4, .Value = 1}};
  forms::Label VerwijsRelatiesLabel{*this, "VerwijsRelatiesLabel", LabelPlek(4), "Verwijzing naar relaties"};

 protected:
  std::vector<ControleOptie> Opties() const override;
  std::unique_ptr<ControleRegels> Regels() const override;
};
