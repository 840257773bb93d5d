#pragma once
// The text viewer through which every report, list, check and log is shown:
// the file named by TekstFile in pages of 70 lines and 80 columns, printed a
// page or all pages at a time, and saved as a copy. A caller sets TekstFile,
// then the caption (which loads the viewer and reads the file), then shows
// it modally. The viewer never changes the file it shows.
#include <string>

#include "platform/forms/Forms.h"

class ToonTekst : public forms::Form {
 public:
  ToonTekst();

  forms::TextBox UitvoerBox{
      *this,
      "UitvoerBox",
      {0, 0, 9370, 5715},
      {.FontName = "Courier New", .FontSize = 8.25, .Locked = true, .MultiLine = true, .ScrollBars = 3}};
  forms::CommandButton BackButton{*this, "BackButton", {0, 5760, 855, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton SaveButton{*this, "SaveButton", {900, 5760, 1095, 375}, "&Opslaan Als"};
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

  // The HTML choice of the report shown, for the file types that Save As
  // offers; without it the ahnentafel's HtmlUitvoer decides.
  void ZetHtmlKeuze(bool html) { htmlKeuze_ = html ? 1 : 0; }

 protected:
  void Form_Load() override;

 private:
  void BackButton_Click();
  void SaveButton_Click();
  void PrintButton_Click(int Index);
  void MoveButton_Click(int Index);

  // Each answers "" when it went well, else the message that says why not.
  // Shows column page kolom_ of page pagina_.
  std::string ToonPagina();
  // Prints the text area as one print job; a print the user cancelled
  // sets afgebroken_ and answers "".
  std::string DrukAf();
  // Prints every column page of every page, each as a job of its own, and
  // shows the page that was shown before again.
  std::string DrukAlles();
  std::string KopieerNaar(const std::string& doel);

  int htmlKeuze_ = -1;  // -1: not given
  int kolom_ = 0;       // the column page shown, from 1; 0 without lines
  int pagina_ = 0;      // the page shown, from 1; 0 without lines
  int kolomPaginas_ = 0;
  int paginas_ = 0;
  bool afgebroken_ = false;  // the user cancelled the print under way
};
