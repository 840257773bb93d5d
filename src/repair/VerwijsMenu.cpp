/*
 * Menu entries that show a record-number prompt modally and, when it leaves a positive number in
 * the shared variable, open the matching repair window modally; one template carries all five.
 */
#include "repair/VerwijsMenu.h"

#include <cstdint>

#include "base/Hoofdmodule.h"
#include "repair/CorrOpmAlg.h"
#include "repair/CorrPrsAlg.h"
#include "repair/CorrPrsVlg.h"
#include "repair/CorrRelAlg.h"
#include "repair/CorrRelVlg.h"
#include "repair/VraagOpmRecord.h"
#include "repair/VraagPersRecord.h"
#include "repair/VraagPersVervolg.h"
#include "repair/VraagRelRecord.h"
#include "repair/VraagRelVervolg.h"

namespace {

// The person and relation prompts serve other callers too: the caption is
// set for each showing.
template <class Vraag, class Herstel>
void VraagEnHerstel(int16_t Hoofdmodule::*antwoord, const char* titel = nullptr) {
  Vraag& vraag = forms::get<Vraag>();
  if (titel) vraag.SetCaption(titel);
  vraag.Show(forms::vbModal);
  // The prompt writes -1 on cancel and 0 when no number was given, so only a positive answer opens
  // the repair window.
  if (HM().*antwoord > 0) forms::get<Herstel>().Show(forms::vbModal);
}

}  // namespace

void VerwijsPersoonsrecord() {
  VraagEnHerstel<VraagPersRecord, CorrPrsAlg>(&Hoofdmodule::PersNr, "Corrigeren van een normaal Persoonsrecord");
}

void VerwijsRelatierecord() {
  VraagEnHerstel<VraagRelRecord, CorrRelAlg>(&Hoofdmodule::RelNr, "Corrigeren van een normaal Relatierecord");
}

// No caption here: the prompt keeps the one its own description carries.
void VerwijsOpmerkingenrecord() { VraagEnHerstel<VraagOpmRecord, CorrOpmAlg>(&Hoofdmodule::OpmNr); }

void VerwijsPersVervolgrecord() { VraagEnHerstel<VraagPersVervolg, CorrPrsVlg>(&Hoofdmodule::PersNr); }

void VerwijsRelVervolgrecord() { VraagEnHerstel<VraagRelVervolg, CorrRelVlg>(&Hoofdmodule::RelNr); }
