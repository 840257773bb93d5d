/*
 * Two actions started from the person view, both driven by modal dialogs that answer through the
 * shared state in HM(). NieuweRelatiePersoon gets the partner from VraagPartner through PartnerNr.
 * It writes a new relation record numbered one past the current count and enters it in the
 * relation tables of both persons. OrdenRelaties either sorts the person's relation table by date,
 * or takes a relation from HuwSchuif through RelNr and a position from VolgNrHuw through VolgNr
 * before rewriting the table.
 */
#include "browse/RelatieVolgorde.h"

#include "base/Hoofdmodule.h"
#include "browse/HuwSchuif.h"
#include "browse/VolgNrHuw.h"
#include "browse/VraagPartner.h"
#include "entry/RelatieOpslaan.h"
#include "platform/forms/Forms.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/RelatieMV77.h"
#include "tables/Huwtabel.h"
#include "tables/TabelHulp.h"
#include "tables/TabelLezen.h"
#include "tables/TabelSchrijven.h"
#include "tables/TabelSorteren.h"

namespace {

constexpr const char* kSorterenMislukt = "Het sorteren is mislukt.";

// Puts the new relation into the person's relation table; false, with a
// word to the user, when it could not be read whole or written.
bool Koppel(int16_t persoonNr, int16_t relatieNr) {
  Huwtab tabel{};
  int16_t aantal = 0;
  // The table is read, the relation entered by WijzigHuwtab with mode 1, and the table written
  // back. The chain stops at the first failure.
  if (LeesHuwtab(persoonNr, tabel, aantal) && WijzigHuwtab(relatieNr, tabel, 1) && SchrijfHuwtab(persoonNr, tabel)) {
    return true;
  }
  forms::MsgBox("Relatie " + rt::CStr(relatieNr) + " is aangemaakt, maar kon niet worden opgenomen bij persoon " +
                    rt::CStr(persoonNr),
                forms::vbExclamation);
  return false;
}

}  // namespace

int16_t NieuweRelatiePersoon(int16_t persoonNr) {
  Hoofdmodule& hm = HM();
  if (forms::MsgBox("Nieuwe Relatie voor deze Persoon toevoegen ?", forms::vbYesNo + forms::vbQuestion) !=
      forms::vbYes) {
    return -1;
  }
  // Zeroed before the dialog, so that a dialog that leaves it alone means no partner.
  hm.PartnerNr = 0;
  forms::get<VraagPartner>().Show(forms::vbModal);
  const int16_t partner = hm.PartnerNr;
  PersoonMV77 persoon;
  std::string geslacht;
  // geslacht ends up holding the partner's sex. Without a partner it is the opposite of the
  // person's: "M" gives "V", and both "V" and "O" give "M".
  if (partner == 0) {
    hm.PersNr = persoonNr;
    if (!persoon.Lees(persoonNr)) return -1;
    geslacht = persoon.Geslacht() == "M" ? "V" : "M";
  } else {
    if (partner == persoonNr) {
      forms::MsgBox(RelatieOpslaan::kEigenPartner, forms::vbExclamation);
      return -1;
    }
    hm.PersNr = partner;
    if (!persoon.Lees(partner)) return -1;
    geslacht = persoon.Geslacht();
    if (geslacht == "O") {
      forms::MsgBox("Partner van onbekend geslacht is niet toegestaan", forms::vbOKOnly);
      return -1;
    }
    // A negative third slot points to the partner's continuation record. A positive third slot
    // there means all five relations are in use. Example: -812 reads record 812.
    const auto derde = static_cast<int16_t>(rt::Val(persoon.relatie3()));
    if (derde < 0) {
      hm.PersNr = static_cast<int16_t>(-derde);
      if (!persoon.Lees(hm.PersNr)) return -1;
      if (rt::Val(persoon.relatie3()) > 0) {
        forms::MsgBox("De Partner heeft al 5 relaties.", forms::vbExclamation);
        return -1;
      }
    }
  }

  RelatieMV77 relatie;
  // The new relation takes the number one past the current record count.
  hm.RelNr = static_cast<int16_t>(relatie.AantalRecords() + 1);
  if (!relatie.Nieuw(hm.RelNr)) return -1;
  const int16_t nieuw = hm.RelNr;
  // Example: partner 20 is "V", so person 10 goes into ManNr and 20 into VrouwNr. Without a
  // partner, that side is written as 0.
  const bool persoonIsMan = geslacht == "V";
  relatie.Zet("ManNr", rt::CStr(persoonIsMan ? persoonNr : partner));
  relatie.Zet("VrouwNr", rt::CStr(persoonIsMan ? partner : persoonNr));
  // On a failed write both RelNr and BufRelNr become -1, and nothing is entered in any table.
  if (!relatie.Schrijf()) {
    forms::MsgBox("Fout bij het schrijven van het Relatierecord", forms::vbOKOnly);
    hm.RelNr = -1;
    hm.BufRelNr = -1;
    return -1;
  }
  // Both tables are tried, so that a failure for one person does not keep
  // the relation from the other.
  bool gekoppeld = persoonNr < 1 || Koppel(persoonNr, nieuw);
  // A person number below 1 counts as linked without any table write. The partner's table is
  // written only when a partner was named.
  if (partner >= 1 && !Koppel(partner, nieuw)) gekoppeld = false;
  return gekoppeld ? nieuw : int16_t{-1};
}

bool OrdenRelaties(int16_t persoonNr) {
  Hoofdmodule& hm = HM();
  PersoonMV77 persoon;
  Huwtab tabel{};
  if (forms::MsgBox("Moet de volgorde Automatisch bepaald worden ?", forms::vbYesNo + forms::vbQuestion) ==
      forms::vbYes) {
    hm.PersNr = persoonNr;
    // The automatic path always answers true, even when the read, the sort or the write fails.
    if (!persoon.Lees(persoonNr)) return true;
    int16_t aantal = 0;
    if (!LeesHuwtab(persoonNr, tabel, aantal) || !SorteerHuwtab(persoonNr, tabel, aantal)) {
      forms::MsgBox(kSorterenMislukt, forms::vbExclamation);
      return true;
    }
    hm.PersNr = persoonNr;
    if (!SchrijfHuwtab(hm.PersNr, tabel)) forms::MsgBox(kSorterenMislukt, forms::vbExclamation);
    return true;
  }

  // Set to -1 so that a dialog closed without a choice leaves a value of at most 0 and nothing is
  // changed.
  hm.RelNr = -1;
  forms::get<HuwSchuif>().Show(forms::vbModal);
  if (hm.RelNr <= 0) return true;
  const int16_t relatieNr = hm.RelNr;
  hm.PersNr = persoonNr;
  if (!persoon.Lees(persoonNr)) {
    forms::MsgBox("Het sorteren is mislukt", forms::vbExclamation);
    return false;
  }
  int16_t aantal = 0;
  if (!LeesHuwtab(persoonNr, tabel, aantal)) {
    forms::MsgBox(kSorterenMislukt, forms::vbExclamation);
    return false;
  }
  // Finds the chosen relation's position among the first aantal entries, the last match winning. A
  // result of 0 means the person does not have that relation.
  int van = 0;
  for (int i = 1; i <= aantal; ++i) {
    if (tabel[i] == relatieNr) van = i;
  }
  if (van == 0) {
    forms::MsgBox("Deze Relatie is niet van deze Persoon", forms::vbExclamation);
    return false;
  }
  hm.VolgNr = -1;
  forms::get<VolgNrHuw>().Show(forms::vbModal);
  // -1 means the position dialog gave no position; the table is left unwritten and false is
  // returned.
  if (hm.VolgNr == -1) return false;
  Verschuif(tabel, van, aantal, hm.VolgNr);
  hm.PersNr = persoonNr;
  if (!SchrijfHuwtab(hm.PersNr, tabel)) forms::MsgBox(kSorterenMislukt, forms::vbExclamation);
  return true;
}
