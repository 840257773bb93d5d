#pragma once
// "Wijzig Opmerking": one page of the remark on one field of a person or a
// relation, edited as one running text of at most 800 characters with its
// output flags. Opslaan cuts a changed text into lines of 80 characters
// again (a text left as it was keeps the lines it was read in) and hands
// them to the remark writer, and closes once it has written them; a save
// that failed leaves the window open with its text. Terug closes without
// writing. Characters are counted as the remark file stores them, so that a
// line never passes 80 once written; characters the DOS program wrote that
// a changed text would store otherwise are asked about first. The page
// comes from the remark context in the shared state; on closing
// OpmRegelStart is back at the first page and BufOpmNr is -1, which tells
// the remark view that the editor has just closed.
#include <vector>

#include "base/CodePage.h"
#include "base/Tekenset.h"
#include "browse/OpmVenster.h"
#include "entry/VeldRegels.h"
#include "records/OpmMV77.h"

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
  // The page's lines as their records hold them, for a text left as it was.
  OpmTekstRegels GelezenRegels() const;
  // The characters of the page as the file holds it that the lines about to
  // be written would store otherwise.
  std::vector<AnderTeken> AndereTekens(const OpmTekstRegels& regels, const OpmRegelRecords& records) const;
  // True when no word of the text is longer than a line (gesplitst: where
  // each such word begins), or when the user saves all the same; otherwise
  // the caret is put at the first such word.
  bool GesplitstToegestaan(const std::vector<size_t>& gesplitst);

  VeldRegels regels_{[this] { BackButton_Click(); }};
  bool opgeslagen_ = false;
  bool nietOpgeslagen_ = false;  // a save failed: the window stays open with its text
  // The page as it was read when the window opened (none read before Load).
  Pagina pagina_;
};
