#pragma once
// Shows a file the user chooses in the text viewer. The window only hosts
// the open dialog: it closes itself once the dialog was cancelled or the
// viewer was closed, before its copies of the viewer's controls can be used.
#include "platform/forms/Forms.h"

class BekijkTekst : public forms::Form {
 public:
  BekijkTekst();

  forms::TextBox UitvoerBox{
      *this,
      "UitvoerBox",
      {0, 0, 9370, 5715},
      "De tekst...",
      {.FontName = "Courier New", .FontSize = 8.25, .Locked = true, .MultiLine = true, .ScrollBars = 3}};
  forms::CommandButton BackButton{*this, "BackButton", {0, 5760, 855, 375}, "&Terug", {.Cancel = true}};
  forms::ControlArray<forms::CommandButton> PrintButton{
      *this,
      "PrintButton",
      {{0, {2040, 5760, 1035, 375}, "&Print deze"}, {1, {3120, 5760, 1035, 375}, "Print &Alles"}}};
  forms::Label XY_label{*this, "XY_label", {4200, 5820, 1095, 255}, "pagina 99,99"};
  forms::ControlArray<forms::CommandButton> MoveButton{*this,
                                                       "MoveButton",
                                                       {{0, {5340, 5760, 975, 375}, "naar &Links"},
                                                        {1, {6345, 5760, 975, 375}, "naar &Rechts"},
                                                        {2, {7350, 5760, 975, 375}, "naar &Boven"},
                                                        {3, {8355, 5760, 975, 375}, "naar Bene&den"}}};
  forms::FileDialog VraagFile;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void BackButton_Click();
};
