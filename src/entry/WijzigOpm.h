#pragma once
// "Wijzig Opmerking": one page of the remark on one field of a person or a
// relation, edited as one running text of at most 800 characters with its
// output flags. Opslaan cuts the text into lines of 80 characters again and
// hands them to the remark writer, and closes once it has written them; a
// save that failed leaves the window open with its text. Terug closes
// without writing. Characters are counted as the remark file stores them,
// so that a line never passes 80 once written. The page comes from the
// remark context in the shared state; on closing OpmRegelStart is back at
// the first page and BufOpmNr is -1, which tells the remark view that the
// editor has just closed.
#include "base/CodePage.h"
#include "browse/OpmVenster.h"
#include "entry/VeldRegels.h"

class WijzigOpm : public OpmVenster {
 public:
  WijzigOpm();

  forms::TextBox OpmTekst{*this,
                          "OpmTekst",
                          {360, 1560, 8775, 3015},
                          {.MaxLength = 800, .MultiLine = true, .StoredWidth = DosBreedte, .TabIndex = 0}};
  forms::CommandButton BackButton{*this, "BackButton", {0, 5880, 1095, 375}, "&Terug", {.Cancel = true}};
  // Enabled once Load has shown the owner: without one there is nothing
  // the page could be written for.
  forms::CommandButton Opslaan{*this, "Opslaan", {1200, 5880, 1215, 375}, "&Opslaan", {.Enabled = false}};

 protected:
  void Form_Load() override;
  void Form_Unload(int16_t& Cancel) override;

 private:
  void Opslaan_Click();
  void BackButton_Click();
  // The owner shown: a relation (RecordNr (2) shown) or a person.
  bool IsRelatie();
  int16_t EigenaarNr();
  // The owner's first remark line and remark mask as the file now holds
  // them, into the save context; false when the owner cannot be read (the
  // record class has said why).
  bool LeesEigenaarOpnieuw();

  VeldRegels regels_{[this] { BackButton_Click(); }};
  bool opgeslagen_ = false;
  bool nietOpgeslagen_ = false;  // a save failed: the window stays open with its text
  bool paginaGelezen_ = false;   // every line of the page was read when it opened
};
