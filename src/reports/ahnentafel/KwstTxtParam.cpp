/*
 * Adds the remarks question to the shared ahnentafel options: a fixed tab order over the base and
 * own fields, and the remarks choice read from KWST OokOpm, put into KP() and stored there again.
 */
#include "reports/ahnentafel/KwstTxtParam.h"

#include "reports/ahnentafel/KwstParameters.h"
#include "reports/common/OptieTeksten.h"
#include "settings/IniClass.h"

KwstTxtParam::KwstTxtParam() : KwstTabelOpties("KwstTxtParam", "Kwartierstaat Uitvoeropties") {
  int tab = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &BroerZusBox, &KwNrProband, &VanafKwartier, &MaxGen, &OokNrsBox, &OokOpmBox, &KwHerhaalBox, &CopyrightBox,
           &OokMV77Box, &InHTMLBox, &TitelTekst, &Inleiding1, &Inleiding2, &Inleiding3, &BackButton, &OKButton}) {
    c->SetTabIndex(tab++);
  }
}

void KwstTxtParam::VulVelden() {
  KwstTabelOpties::VulVelden();
  ToonJaTenzijNee(OokOpmBox, IniClass().IniWaarde("KWST", "OokOpm"));
}

// Stores -1 or 0, and HuidigeZinOpties reads any nonzero value as remarks wanted.
void KwstTxtParam::ZetEigenOpties() { KP().KwOokOpm = Ja(OokOpmBox) ? -1 : 0; }

void KwstTxtParam::BewaarEigenKeuze() const { IniClass().IniZet("KWST", "OokOpm", JaNee(Ja(OokOpmBox))); }
