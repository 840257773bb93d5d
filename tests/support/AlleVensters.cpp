/*
 * Lists the program's windows, each as a class name paired with a factory that first sets the
 * shared numbers in HM() and then returns the form that forms::get gives for that class. Most
 * entries use venster, which points person, relation and remark fields at the records of the test
 * set. Five repair windows use achterDeBestanden, which sets the record numbers past the end of
 * the files instead. AlleVensters builds the list once and hands out the same list on every call.
 * Because each factory writes HM() only when it runs, a caller that changes the shared state
 * between windows still gets each window on its own values.
 */
#include "support/AlleVensters.h"

#include "base/Hoofdmodule.h"
#include "browse/HuwSchuif.h"
#include "browse/KindEraf.h"
#include "browse/KindErbij.h"
#include "browse/KindSchuif.h"
#include "browse/MeerKinderen.h"
#include "browse/OKPersoon.h"
#include "browse/PersInfoForm.h"
#include "browse/StartRecord.h"
#include "browse/ToonKinderen.h"
#include "browse/ToonOpm.h"
#include "browse/ToonPersOpm.h"
#include "browse/ToonPersoon.h"
#include "browse/ToonPlaatsen.h"
#include "browse/ToonRelatie.h"
#include "browse/VolgNrHuw.h"
#include "browse/VolgnrKind.h"
#include "browse/VraagFilter.h"
#include "browse/VraagPartner.h"
#include "browse/VraagPlaatsnm.h"
#include "browse/VraagPlaatsnr.h"
#include "browse/VraagProv.h"
#include "browse/ZoekPrs.h"
#include "contact_export/ExpTRX.h"
#include "contact_export/ExpTRXCorr.h"
#include "contact_export/ExpTRXParam.h"
#include "entry/WijzigOpm.h"
#include "entry/WijzigPersoon.h"
#include "entry/WijzigRelatie.h"
#include "exchange/ExpAscii.h"
#include "exchange/ExpDumpOpm.h"
#include "exchange/ExpDumpPers.h"
#include "exchange/ExpDumpPlts.h"
#include "exchange/ExpDumpRel.h"
#include "exchange/ExpGedcom.h"
#include "exchange/ExpMaakLyst.h"
#include "exchange/ExpSelPers.h"
#include "exchange/ExpSelRel.h"
#include "exchange/ImpGedcom.h"
#include "repair/ControleOpm.h"
#include "repair/ControlePlts.h"
#include "repair/ControlePrs.h"
#include "repair/ControleRel.h"
#include "repair/CorrOpmAdm.h"
#include "repair/CorrOpmAlg.h"
#include "repair/CorrPltsAdm.h"
#include "repair/CorrPltsAlg.h"
#include "repair/CorrPltsTemp.h"
#include "repair/CorrPrsAdm.h"
#include "repair/CorrPrsAlg.h"
#include "repair/CorrPrsVlg.h"
#include "repair/CorrRelAdm.h"
#include "repair/CorrRelAlg.h"
#include "repair/CorrRelVlg.h"
#include "repair/VraagOpmRecord.h"
#include "repair/VraagPersRecord.h"
#include "repair/VraagPersVervolg.h"
#include "repair/VraagRelRecord.h"
#include "repair/VraagRelVervolg.h"
#include "reports/ahnentafel/KwHTMLParam.h"
#include "reports/ahnentafel/KwidxHTMLParam.h"
#include "reports/ahnentafel/KwstBereken.h"
#include "reports/ahnentafel/KwstBladen.h"
#include "reports/ahnentafel/KwstBldParam.h"
#include "reports/ahnentafel/KwstBldPrs.h"
#include "reports/ahnentafel/KwstIdxParam.h"
#include "reports/ahnentafel/KwstIdxPrs.h"
#include "reports/ahnentafel/KwstIdxTemp.h"
#include "reports/ahnentafel/KwstMaakTemp.h"
#include "reports/ahnentafel/KwstSchParam.h"
#include "reports/ahnentafel/KwstSchPrs.h"
#include "reports/ahnentafel/KwstSchTemp.h"
#include "reports/ahnentafel/KwstTxtParam.h"
#include "reports/ahnentafel/KwstTxtPrs.h"
#include "reports/descendants/GenBereken.h"
#include "reports/descendants/GenHTMLParam.h"
#include "reports/descendants/GenIdxParam.h"
#include "reports/descendants/GenIdxPrs.h"
#include "reports/descendants/GenIdxUitsluit.h"
#include "reports/descendants/GenMaakIdxTemp.h"
#include "reports/descendants/GenMaakTemp.h"
#include "reports/descendants/GenSchBlok.h"
#include "reports/descendants/GenSchParam.h"
#include "reports/descendants/GenSchPrs.h"
#include "reports/descendants/GenSchTemp.h"
#include "reports/descendants/GenSchUitsluit.h"
#include "reports/descendants/GenTxtParam.h"
#include "reports/descendants/GenTxtPrs.h"
#include "reports/descendants/GenTxtUitsluit.h"
#include "reports/descendants/GezinMaakTemp.h"
#include "reports/descendants/GezinSchParam.h"
#include "reports/descendants/GezinSchPrs.h"
#include "reports/lists/PrsKrtn.h"
#include "reports/lists/RelKrtn.h"
#include "reports/lists/RptFamilies.h"
#include "reports/lists/RptTakken.h"
#include "reports/lists/RptTijdbalk.h"
#include "reports/lists/SchemaVerwantschap.h"
#include "reports/lists/SelectOpm.h"
#include "reports/lists/SelectPlts.h"
#include "reports/lists/SelectPrs.h"
#include "reports/lists/SelectRel.h"
#include "settings/dialogs/IniFunctie.h"
#include "settings/dialogs/IniGebruiker.h"
#include "settings/dialogs/IniGezindte.h"
#include "settings/dialogs/IniSysteem.h"
#include "settings/dialogs/IniVoorkeur.h"
#include "settings/dialogs/IniVoorvoeg.h"
#include "shell/BekijkTekst.h"
#include "shell/MenuWindow.h"
#include "shell/NieuweSet.h"
#include "shell/OpenSetForm.h"
#include "shell/OverMV77Form.h"
#include "shell/VerwijderSetForm.h"
#include "viewer/ToonTekst.h"

namespace testsupport {

namespace {

// The windows of a person and relation load person 2 and relation 2; the
// remark windows the general remark of person 2, the view's empty page
// opening no editor as if the editor had just closed.
void opDeProefSet() {
  // Writes go through the reference straight into the shared main module that the windows read, so
  // they must happen before forms::get runs in the factory below.
  Hoofdmodule& hm = HM();
  hm.PersNr = 2;
  hm.RelNr = 2;
  // OpmVeldCode, OpmKop and BufOpmNr together pick the remark the remark windows show; OpmNr is
  // not set here, so it keeps whatever value the main module last had.
  hm.OpmVeldCode = 4096;
  hm.OpmKop = ">> Algemeen";
  hm.BufOpmNr = -1;
}

// The name is stored next to a factory rather than a ready form, so calling the factory later runs
// opDeProefSet at that moment; a test that changed PersNr or RelNr in between has it put back to 2
// before the window is fetched.
template <class T>
Venster venster(const char* klasse) {
  // The lambda captures nothing and gets its window type only from the template argument T, so
  // each instantiation yields a distinct function that can live in the static list below without
  // holding references to anything.
  return {klasse, []() -> forms::Form& {
            opDeProefSet();
            return forms::get<T>();
          }};
}

// The repair windows of a record beyond the files keep the layout fillers
// they show when a record cannot be read.
template <class T>
Venster achterDeBestanden(const char* klasse) {
  // Only the three record numbers are moved past the files here; opDeProefSet is not called, so
  // OpmVeldCode, OpmKop and BufOpmNr keep whatever the last window's factory or the test left in
  // them.
  return {klasse, []() -> forms::Form& {
            // The chained assignment evaluates right to left: OpmNr gets 999 first, then RelNr
            // takes that value, then PersNr, so all three end up 999.
            HM().PersNr = HM().RelNr = HM().OpmNr = 999;
            return forms::get<T>();
          }};
}

}  // namespace

// Gives callers one shared list in a fixed order, matching the order of the entries below; callers
// read it through a const reference and cannot add, remove or reorder windows.
const std::vector<Venster>& AlleVensters() {
  // A function-local static is built once, on the first call, and that first build is guarded by
  // the language against concurrent callers; later calls reuse it without running the factories
  // again, since the factories only run when a caller invokes them.
  static const std::vector<Venster> vensters = {
      venster<MenuWindow>("MenuWindow"),
      venster<OpenSetForm>("OpenSetForm"),
      venster<NieuweSet>("NieuweSet"),
      venster<VerwijderSetForm>("VerwijderSetForm"),
      venster<OverMV77Form>("OverMV77Form"),
      venster<BekijkTekst>("BekijkTekst"),
      venster<ToonTekst>("ToonTekst"),
      venster<IniGebruiker>("IniGebruiker"),
      venster<IniGezindte>("IniGezindte"),
      venster<IniVoorvoeg>("IniVoorvoeg"),
      venster<IniFunctie>("IniFunctie"),
      venster<IniVoorkeur>("IniVoorkeur"),
      venster<IniSysteem>("IniSysteem"),
      venster<ZoekPrs>("ZoekPrs"),
      venster<VraagFilter>("VraagFilter"),
      venster<VraagProv>("VraagProv"),
      venster<OKPersoon>("OKPersoon"),
      venster<PersInfoForm>("PersInfoForm"),
      venster<VraagPersRecord>("VraagPersRecord"),
      venster<VraagRelRecord>("VraagRelRecord"),
      venster<VraagOpmRecord>("VraagOpmRecord"),
      venster<VraagPersVervolg>("VraagPersVervolg"),
      venster<VraagRelVervolg>("VraagRelVervolg"),
      venster<StartRecord>("StartRecord"),
      venster<ToonPersoon>("ToonPersoon"),
      venster<WijzigPersoon>("WijzigPersoon"),
      venster<ToonOpm>("ToonOpm"),
      venster<WijzigOpm>("WijzigOpm"),
      venster<ToonPersOpm>("ToonPersOpm"),
      venster<ToonRelatie>("ToonRelatie"),
      venster<WijzigRelatie>("WijzigRelatie"),
      venster<ToonKinderen>("ToonKinderen"),
      venster<MeerKinderen>("MeerKinderen"),
      venster<VraagPartner>("VraagPartner"),
      venster<KindErbij>("KindErbij"),
      venster<KindEraf>("KindEraf"),
      venster<KindSchuif>("KindSchuif"),
      venster<HuwSchuif>("HuwSchuif"),
      venster<VolgnrKind>("VolgnrKind"),
      venster<VolgNrHuw>("VolgNrHuw"),
      venster<ToonPlaatsen>("ToonPlaatsen"),
      venster<VraagPlaatsnm>("VraagPlaatsnm"),
      venster<VraagPlaatsnr>("VraagPlaatsnr"),
      venster<KwstTxtPrs>("KwstTxtPrs"),
      venster<KwstTxtParam>("KwstTxtParam"),
      venster<KwHTMLParam>("KwHTMLParam"),
      venster<KwstBereken>("KwstBereken"),
      venster<KwstMaakTemp>("KwstMaakTemp"),
      venster<KwstIdxPrs>("KwstIdxPrs"),
      venster<KwstIdxParam>("KwstIdxParam"),
      venster<KwidxHTMLParam>("KwidxHTMLParam"),
      venster<KwstIdxTemp>("KwstIdxTemp"),
      venster<KwstSchPrs>("KwstSchPrs"),
      venster<KwstSchParam>("KwstSchParam"),
      venster<KwstSchTemp>("KwstSchTemp"),
      venster<KwstBldPrs>("KwstBldPrs"),
      venster<KwstBladen>("KwstBladen"),
      venster<KwstBldParam>("KwstBldParam"),
      venster<ImpGedcom>("ImpGedcom"),
      venster<ExpDumpPers>("ExpDumpPers"),
      venster<ExpDumpOpm>("ExpDumpOpm"),
      venster<ExpDumpPlts>("ExpDumpPlts"),
      venster<ExpDumpRel>("ExpDumpRel"),
      venster<ExpSelPers>("ExpSelPers"),
      venster<ExpSelRel>("ExpSelRel"),
      venster<ExpMaakLyst>("ExpMaakLyst"),
      venster<ExpAscii>("ExpAscii"),
      venster<ExpGedcom>("ExpGedcom"),
      venster<GenBereken>("GenBereken"),
      venster<GenSchBlok>("GenSchBlok"),
      venster<GenSchTemp>("GenSchTemp"),
      venster<GenSchPrs>("GenSchPrs"),
      venster<GenIdxPrs>("GenIdxPrs"),
      venster<GenSchParam>("GenSchParam"),
      venster<GenIdxParam>("GenIdxParam"),
      venster<GenSchUitsluit>("GenSchUitsluit"),
      venster<GenIdxUitsluit>("GenIdxUitsluit"),
      venster<GenTxtUitsluit>("GenTxtUitsluit"),
      venster<GenHTMLParam>("GenHTMLParam"),
      venster<GezinMaakTemp>("GezinMaakTemp"),
      venster<GezinSchPrs>("GezinSchPrs"),
      venster<GezinSchParam>("GezinSchParam"),
      venster<SelectPrs>("SelectPrs"),
      venster<SelectRel>("SelectRel"),
      venster<SelectPlts>("SelectPlts"),
      venster<SelectOpm>("SelectOpm"),
      venster<PrsKrtn>("PrsKrtn"),
      venster<RelKrtn>("RelKrtn"),
      venster<SchemaVerwantschap>("SchemaVerwantschap"),
      venster<RptTakken>("RptTakken"),
      venster<RptFamilies>("RptFamilies"),
      venster<RptTijdbalk>("RptTijdbalk"),
      venster<GenTxtPrs>("GenTxtPrs"),
      venster<GenTxtParam>("GenTxtParam"),
      venster<GenMaakTemp>("GenMaakTemp"),
      venster<GenMaakIdxTemp>("GenMaakIdxTemp"),
      venster<ExpTRXParam>("ExpTRXParam"),
      venster<ExpTRX>("ExpTRX"),
      venster<ExpTRXCorr>("ExpTRXCorr"),
      venster<ControlePrs>("ControlePrs"),
      venster<ControleRel>("ControleRel"),
      venster<ControlePlts>("ControlePlts"),
      venster<ControleOpm>("ControleOpm"),
      venster<CorrPrsAdm>("CorrPrsAdm"),
      venster<CorrRelAdm>("CorrRelAdm"),
      venster<CorrPltsAdm>("CorrPltsAdm"),
      venster<CorrOpmAdm>("CorrOpmAdm"),
      venster<CorrPltsAlg>("CorrPltsAlg"),
      venster<CorrPltsTemp>("CorrPltsTemp"),
      achterDeBestanden<CorrPrsAlg>("CorrPrsAlg"),
      achterDeBestanden<CorrRelAlg>("CorrRelAlg"),
      achterDeBestanden<CorrPrsVlg>("CorrPrsVlg"),
      achterDeBestanden<CorrRelVlg>("CorrRelVlg"),
      achterDeBestanden<CorrOpmAlg>("CorrOpmAlg"),
  };
  // The reference stays valid for the whole run because the vector is static; a caller may keep it
  // across tests.
  return vensters;
}

}  // namespace testsupport
