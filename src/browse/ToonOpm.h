#pragma once
// "Toon Opmerking": one page of the remark on one field of a person or a
// relation, read-only, with its output flags; from here the page is edited,
// a page is added after it, or the next page is shown. The field and the
// page come from the remark context in the shared state.
#include "browse/OpmVenster.h"

class ToonOpm : public OpmVenster {
 public:
  ToonOpm();

  forms::Label OpmTekst{*this,
                        "OpmTekst",
                        {360, 1560, 8775, 3015},
                        "Volledige tekst van de opmerking.... (max. 800 tekens)",
                        {.BorderStyle = 1, .WordWrap = true}};
  forms::CommandButton MeerOpm{*this, "MeerOpm", {7200, 4680, 1575, 375}, ">> M&eer   "};
  forms::CommandButton BackButton{*this, "BackButton", {0, 5880, 1095, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton WijzigButton{*this, "WijzigButton", {1200, 5880, 1215, 375}, "&Wijzig"};
  forms::CommandButton MaakMeer{*this, "MaakMeer", {2520, 5880, 1215, 375}, "&Meer"};

 protected:
  void Form_Load() override;
  void Form_Unload(int16_t& Cancel) override;

 private:
  void WijzigButton_Click();
  void MaakMeer_Click();
  void MeerOpm_Click();
  void BackButton_Click();
};
