/*
 * Declares the About form with its controls as members at fixed positions. Form_Load replaces the
 * version label's caption and sets the description box's text.
 */
#pragma once
// The About window: the program's name, version and a short description.
#include "platform/forms/Forms.h"

class OverMV77Form : public forms::Form {
 public:
  OverMV77Form();

  forms::PictureBox MV77Logo{*this, "MV77Logo", {240, 240, 1215, 1215}, {.TabStop = false}};
  forms::Label MV77_titel{
      *this, "MV77_titel", {1680, 360, 4695, 255}, "MV77 voor windows", {.Bold = true, .FontSize = 9.75}};
  forms::Label MV77_versie{*this, "MV77_versie", {1680, 840, 4695, 255}, "Versie", {.Bold = true, .FontSize = 9.75}};
  forms::TextBox OverMv77Txt{*this, "OverMv77Txt", {240, 1680, 6135, 2175}, {.MultiLine = true, .ScrollBars = 2}};
  forms::CommandButton ButtonOK{*this, "ButtonOK", {240, 4080, 1215, 375}, "&Terug"};

 protected:
  void Form_Load() override;

 private:
  void ButtonOK_Click();
};
