/*
 * Shows the first page of a relation's children and offers to order them, either automatically or
 * by moving one child by hand. Automatic ordering reads the relation's child table, sorts it and
 * writes it back, each step only after the one before it succeeded. Moving by hand asks for the
 * child in KindSchuif and for its new place in VolgnrKind. Both answer through the shared state,
 * where a value left at -1 means nothing was chosen.
 */
#include "browse/ToonKinderen.h"

#include "base/Hoofdmodule.h"
#include "browse/KindSchuif.h"
#include "browse/MeerKinderen.h"
#include "browse/VolgnrKind.h"
#include "records/RelatieMV77.h"
#include "tables/TabelHulp.h"
#include "tables/TabelLezen.h"
#include "tables/TabelSchrijven.h"
#include "tables/TabelSorteren.h"

namespace {

constexpr const char* kSorterenMislukt = "Het sorteren is mislukt.";

}  // namespace

ToonKinderen::ToonKinderen() : KinderenPagina("ToonKinderen", true) {
  MeerButton.Click = Bind(&ToonKinderen::MeerButton_Click);
  KindVolg.Click = Bind(&ToonKinderen::KindVolg_Click);
}

// From the 16th child on, children are added on the second page, which
// holds their place; Toevoegen stays in sight here, switched off.
void ToonKinderen::ToonKnoppen(int16_t aantal) {
  GeenKindLabel.SetVisible(aantal == 0);
  // With 16 children the second-page button appears and adding here is disabled; with one child
  // the ordering button is hidden.
  MeerButton.SetVisible(aantal > 15);
  MeerButton.SetEnabled(aantal > 15);
  ErbijButton.SetEnabled(aantal <= 15);
  ErafButton.SetVisible(aantal > 0);
  KindVolg.SetVisible(aantal > 1);
}

void ToonKinderen::MeerButton_Click() {
  NeemRelatie();
  forms::get<MeerKinderen>().Show(forms::vbModal);
}

void ToonKinderen::KindVolg_Click() {
  const int16_t relatie = NeemRelatie();
  if (relatie == 0) return;
  if (forms::MsgBox("Moet de volgorde Automatisch bepaald worden ?", forms::vbYesNo + forms::vbQuestion) ==
      forms::vbYes) {
    Automatisch(relatie);
  } else {
    VerschuifKind(relatie);
  }
}

void ToonKinderen::Automatisch(int16_t relatie) {
  Hoofdmodule& hm = HM();
  RelatieMV77 record;
  if (!record.Lees(relatie)) {
    // Load then says the relation cannot be shown.
    hm.RelNr = -1;
    return Form_Load();
  }
  Kindtab tabel{};
  int16_t aantal = 0;
  // The sort runs only when the read succeeded, and the write below runs only when the sort did.
  const bool gesorteerd = LeesKindtab(relatie, tabel, aantal) && SorteerKindtab(relatie, tabel, aantal);
  NeemRelatie();
  if (!gesorteerd || !SchrijfKindtab(relatie, tabel)) forms::MsgBox(kSorterenMislukt, forms::vbExclamation);
  NeemRelatie();
  Form_Load();
}

void ToonKinderen::VerschuifKind(int16_t relatie) {
  Hoofdmodule& hm = HM();
  // Set to -1 before the picker opens, so a value still at or below 0 afterwards means no child
  // was picked.
  hm.PersNr = -1;
  forms::get<KindSchuif>().Show(forms::vbModal);
  NeemRelatie();
  const int16_t kind = hm.PersNr;
  if (kind <= 0) return Form_Load();
  RelatieMV77 record;
  if (!record.Lees(relatie)) {
    forms::MsgBox("Het sorteren is mislukt", forms::vbExclamation);
    return;
  }
  Kindtab tabel{};
  int16_t aantal = 0;
  const bool heel = LeesKindtab(relatie, tabel, aantal);
  NeemRelatie();
  if (!heel) {
    forms::MsgBox(kSorterenMislukt, forms::vbExclamation);
    return;
  }
  int van = 0;
  // The table counts from 1; a child found nowhere leaves van at 0.
  for (int i = 1; i <= aantal; ++i) {
    if (tabel[i] == kind) van = i;
  }
  if (van == 0) {
    forms::MsgBox("Deze Persoon is geen Kind in deze Relatie", forms::vbExclamation);
    return;
  }
  hm.VolgNr = -1;
  forms::get<VolgnrKind>().Show(forms::vbModal);
  NeemRelatie();
  if (hm.VolgNr == -1) return;
  Verschuif(tabel, van, aantal, hm.VolgNr);
  if (!SchrijfKindtab(relatie, tabel)) forms::MsgBox(kSorterenMislukt, forms::vbExclamation);
  NeemRelatie();
  Form_Load();
}
