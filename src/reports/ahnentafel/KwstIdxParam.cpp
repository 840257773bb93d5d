/*
 * Fits the shared table options dialog to the ahnentafel index. It renames the numbers question
 * and moves the lower rows down a step to make room for the HTML-file field. It also sets its own
 * tab order and puts the trimmed file name into the options on OK.
 */
#include "reports/ahnentafel/KwstIdxParam.h"

#include "platform/runtime/Text.h"
#include "reports/ahnentafel/KwstParameters.h"

KwstIdxParam::KwstIdxParam()
    : KwstTabelOpties("KwstIdxParam", "Uitvoeropties voor Index op Kwartierstaat in Tekstvorm") {
  OokNrsLabel.SetCaption("Ook Persoonsnummers uitvoeren ?");
  // Repetition and numbers on the left of rows 6 and 7, HTML alone on row 8.
  KwHerhaalLabel.Move(120, 2460, 3255, 255);
  KwHerhaalBox.Move(3480, 2400, 855, 315);
  OokNrsLabel.Move(120, 2880, 3255, 255);
  OokNrsBox.Move(3480, 2820, 855, 315);
  InHTMLLabel.Move(120, 3300, 3255, 255);
  InHTMLBox.Move(3480, 3240, 855, 315);
  TitelLabel.Move(120, 4140, 1095, 255);
  TitelTekst.Move(1320, 4080, 7935, 285);
  InleidingLabel.Move(120, 4560, 1095, 255);
  Inleiding1.Move(1320, 4500, 7935, 285);
  Inleiding2.Move(1320, 4860, 7935, 285);
  Inleiding3.Move(1320, 5220, 7935, 285);
  // A control's place in this list is its tab index, counted from 0.
  int tab = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &BroerZusBox, &KwNrProband, &VanafKwartier, &MaxGen, &KwHerhaalBox, &BackButton, &OKButton, &CopyrightBox,
           &OokMV77Box, &InHTMLBox, &Inleiding3, &Inleiding2, &Inleiding1, &TitelTekst, &OokNrsBox, &HTMLfileTekst}) {
    c->SetTabIndex(tab++);
  }
}

void KwstIdxParam::VulVelden() {
  KwstTabelOpties::VulVelden();
  // This runs after the shared defaults, so every showing starts from KWSTDATA.HTM whatever was
  // typed last time.
  HTMLfileTekst.SetText("KWSTDATA.HTM");
}

void KwstIdxParam::ZetEigenOpties() { KP().KwHTMLfile = rt::Trim(HTMLfileTekst.Text()); }
