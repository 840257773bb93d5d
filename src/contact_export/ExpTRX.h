/*
 * Declares the progress window of the export: six pass rows, three table counters and three result
 * counters, laid out in twips. Each pass row is a label pair (element 0 the "busy" arrow, element
 * 1 the pass caption) with a check box between them. The counters are locked text boxes that sit
 * outside the tab order. The form keeps the series table and the place-link cache as members, so
 * they live exactly as long as the window.
 */
#pragma once
// The contact-service series export: reads the service's tables, gathers
// and reshapes the series, writes the sender and series files and the log
// TRX.LOG, and shows the log. It runs by itself when first shown and closes
// when done; only its questions can stop it.
#include <string>
#include <vector>

#include "contact_export/ReeksBewerking.h"
#include "contact_export/Reekstabel.h"
#include "platform/forms/Forms.h"

class ExpTRX : public forms::Form {
 public:
  ExpTRX();

  // The pass rows are 480 twips apart (y 360, 840 … 2760). The arrow sits at x 240, the check box
  // at x 2280 and the caption at x 2640. The next row must follow the same pattern.
  forms::ControlArray<forms::Label> Pass1Label{
      *this,
      "Pass1Label",
      {{0, {240, 360, 1935, 255}, "Bezig met ... ==>"}, {1, {2640, 360, 3855, 255}, "Inlezen TRX-Plaatsenbestand"}}};
  forms::ControlArray<forms::Label> Pass2Label{
      *this,
      "Pass2Label",
      {{0, {240, 840, 1935, 255}, "Bezig met ... ==>"}, {1, {2640, 840, 3855, 255}, "Inlezen TRX-Provinciebestand"}}};
  forms::ControlArray<forms::Label> Pass3Label{
      *this,
      "Pass3Label",
      {{0, {240, 1320, 1935, 255}, "Bezig met ... ==>"}, {1, {2640, 1320, 3855, 255}, "Inlezen TRX-Landenbestand"}}};
  forms::ControlArray<forms::Label> Pass4Label{
      *this,
      "Pass4Label",
      {{0, {240, 1800, 1935, 255}, "Bezig met ... ==>"},
       {1, {2640, 1800, 3855, 255}, "Reeksen bepalen en controleren plaatsnamen"}}};
  forms::ControlArray<forms::Label> Pass5Label{
      *this,
      "Pass5Label",
      {{0, {240, 2280, 1935, 255}, "Bezig met ... ==>"}, {1, {2640, 2280, 3855, 255}, "Reeksen Schrijven"}}};
  forms::ControlArray<forms::Label> Pass6Label{
      *this,
      "Pass6Label",
      {{0, {240, 2760, 1935, 255}, "Bezig met ... ==>"}, {1, {2640, 2760, 3855, 255}, "Verslag schrijven"}}};
  // The check boxes only mark a pass as done. With TabStop false, the Tab key never lands on them.
  forms::CheckBox Pass1box{*this, "Pass1box", {2280, 360, 255, 255}, "", {.TabStop = false}};
  forms::CheckBox Pass2box{*this, "Pass2box", {2280, 840, 255, 255}, "", {.TabStop = false}};
  forms::CheckBox Pass3box{*this, "Pass3box", {2280, 1320, 255, 255}, "", {.TabStop = false}};
  forms::CheckBox Pass4box{*this, "Pass4box", {2280, 1800, 255, 255}, "", {.TabStop = false}};
  forms::CheckBox Pass5box{*this, "Pass5box", {2280, 2280, 255, 255}, "", {.TabStop = false}};
  forms::CheckBox Pass6box{*this, "Pass6box", {2280, 2760, 255, 255}, "", {.TabStop = false}};
  // The three table counters stand level with the first three passes, which read those tables.
  // Locked means they show numbers but take no typing.
  forms::TextBox PlaatsenGedaan{*this, "PlaatsenGedaan", {6600, 300, 855, 315}, {.Locked = true, .TabStop = false}};
  forms::Label PlaatsenLabel{*this, "PlaatsenLabel", {7560, 360, 1335, 255}, "Plaatsen"};
  forms::TextBox ProvinciesGedaan{*this, "ProvinciesGedaan", {6600, 780, 855, 315}, {.Locked = true, .TabStop = false}};
  forms::Label ProvinciesLabel{*this, "ProvinciesLabel", {7560, 840, 1335, 255}, "Provincies"};
  forms::TextBox LandenGedaan{*this, "LandenGedaan", {6600, 1260, 855, 315}, {.Locked = true, .TabStop = false}};
  forms::Label LandenLabel{*this, "LandenLabel", {7560, 1320, 1335, 255}, "Landen"};
  forms::Label PersonenLabel{*this, "PersonenLabel", {240, 3600, 3255, 255}, "Aantal Personen verwerkt"};
  forms::TextBox PersonenGedaan{*this, "PersonenGedaan", {3600, 3540, 1095, 315}, {.Locked = true, .TabStop = false}};
  forms::Label NamenLabel{*this, "NamenLabel", {240, 4080, 3255, 255}, "Aantal Namen ge\xEBxporteerd"};
  forms::TextBox NamenGedaan{*this, "NamenGedaan", {3600, 4020, 1095, 315}, {.Locked = true, .TabStop = false}};
  forms::Label ReeksenLabel{*this, "ReeksenLabel", {240, 4560, 3255, 255}, "Aantal Reeksen ge\xEBxporteerd"};
  forms::TextBox ReeksenGedaan{*this, "ReeksenGedaan", {3600, 4500, 1095, 315}, {.Locked = true, .TabStop = false}};
  forms::CommandButton BackButton{*this, "BackButton", {120, 5640, 1455, 375}, "&Terug"};
  forms::CommandButton OKButton{*this, "OKButton", {1695, 5640, 1455, 375}, "&OK"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void OKButton_Click();
  void BackButton_Click();

  // The rows of the six passes: arrow, check box and caption.
  struct Pass {
    // Points at a label array that is a member of this form, so the form owns it.
    forms::ControlArray<forms::Label>* labels;
    forms::CheckBox* box;
  };
  Pass pass(int nr);
  void ToonPass(int nr);
  void VinkAf(int nr);
  void ToonGetal(forms::TextBox& teller, int32_t getal);
  // The lines of the log after the series file was written.
  std::vector<std::string> Verslag();

  // Starts at 0 when the form is built.
  int16_t ExportGestart = 0;
  Reekstabel tabel;
  std::vector<PlaatsKoppeling> cache;
};
