/*
 * Declares the relation check window with five option boxes, one per row, each with its label
 * beside it. All five start checked (Value 1), and the tab index equals the row.
 */
#pragma once
// The relation file check "Controleer Relatiebestand".
#include "repair/ControleVenster.h"

class ControleRel : public ControleVenster {
 public:
  ControleRel();

  // Rows 0 to 4 follow the order in which Opties lists the options, so the window and the report
  // header agree.
  forms::CheckBox VerwijsPartners{*this, "VerwijsPartners", VakPlek(0), {.TabIndex = 0, .Value = 1}};
  forms::Label VerwijsPartnersLabel{*this, "VerwijsPartnersLabel", LabelPlek(0), "Verwijzing naar partners"};
  forms::CheckBox OtrTrouw{*this, "OtrTrouw", VakPlek(1), {.TabIndex = 1, .Value = 1}};
  forms::Label OtrTrouwLabel{*this, "OtrTrouwLabel", LabelPlek(1), "Volgorde otr-huw-khuw"};
  forms::CheckBox Leeftijdsverschil{*this, "Leeftijdsverschil", VakPlek(2), {.TabIndex = 2, .Value = 1}};
  // The report text for this option says "meer dan 10 jaar" while the label here abbreviates it as
  // "> 10 jaar".
  forms::Label LeeftijdsverschilLabel{*this, "LeeftijdsverschilLabel", LabelPlek(2),
                                      "Verschil leeftijd partners > 10 jaar"};
  forms::CheckBox LeeftijdPartners{*this, "LeeftijdPartners", VakPlek(3), {.TabIndex = 3, .Value = 1}};
  forms::Label LeeftijdPartnersLabel{*this, "LeeftijdPartnersLabel", LabelPlek(3),
                                     "Leeftijd partners bij huwelijk < 18 jaar"};
  forms::CheckBox VerwijsKinderen{*this, "VerwijsKinderen", VakPlek(4), {.TabIndex = 4, .Value = 1}};
  forms::Label VerwijsKinderenLabel{*this, "VerwijsKinderenLabel", LabelPlek(4), "Verwijzing naar kinderen"};

 protected:
  std::vector<ControleOptie> Opties() const override;
  std::unique_ptr<ControleRegels> Regels() const override;
};
