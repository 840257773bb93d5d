/*
 * Drives the main menu window, from which every other window is reached once Main has shown it.
 * Form_Load places the window from the Scherm settings, takes the active set (or the first listed
 * one) and opens it through the open-set dialog's OK handler without showing that dialog, then
 * enables the menus to match. ZetSetMenus switches the set-dependent menus together, with
 * SetGeopend and GeenSetGeopend as the open and closed states. ImportGedcom_Click moves to the
 * closed state when an import left the record files closed. Most other commands open one form
 * modally, and only KeuzeAfsluiten stores the window position before ending.
 */
#include "shell/MenuWindow.h"

#include "base/Hoofdmodule.h"
#include "browse/StartRecord.h"
#include "browse/ToonPersoon.h"
#include "browse/ToonPlaatsen.h"
#include "contact_export/ExpTRX.h"
#include "contact_export/ExpTRXParam.h"
#include "exchange/ImpGedcom.h"
#include "exchange/ExpAscii.h"
#include "exchange/ExpDumpOpm.h"
#include "exchange/ExpDumpPers.h"
#include "exchange/ExpDumpPlts.h"
#include "exchange/ExpDumpRel.h"
#include "exchange/ExpGedcom.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "repair/ControleOpm.h"
#include "repair/ControlePlts.h"
#include "repair/ControlePrs.h"
#include "repair/ControleRel.h"
#include "repair/CorrOpmAdm.h"
#include "repair/CorrPltsAdm.h"
#include "repair/CorrPltsAlg.h"
#include "repair/CorrPrsAdm.h"
#include "repair/CorrRelAdm.h"
#include "repair/VerwijsMenu.h"
#include "reports/ahnentafel/KwstBldPrs.h"
#include "reports/ahnentafel/KwstIdxPrs.h"
#include "reports/ahnentafel/KwstSchPrs.h"
#include "reports/ahnentafel/KwstTxtPrs.h"
#include "reports/descendants/GenIdxPrs.h"
#include "reports/descendants/GenSchPrs.h"
#include "reports/lists/PrsKrtn.h"
#include "reports/lists/RelKrtn.h"
#include "reports/lists/RptFamilies.h"
#include "reports/lists/RptTakken.h"
#include "reports/lists/RptTijdbalk.h"
#include "reports/lists/SchemaVerwantschap.h"
#include "reports/descendants/GenTxtPrs.h"
#include "reports/descendants/GezinSchPrs.h"
#include "reports/lists/SelectOpm.h"
#include "reports/lists/SelectPlts.h"
#include "reports/lists/SelectPrs.h"
#include "reports/lists/SelectRel.h"
#include "settings/IniClass.h"
#include "settings/dialogs/IniFunctie.h"
#include "settings/dialogs/IniGebruiker.h"
#include "settings/dialogs/IniGezindte.h"
#include "settings/dialogs/IniSysteem.h"
#include "settings/dialogs/IniVoorkeur.h"
#include "settings/dialogs/IniVoorvoeg.h"
#include "shell/BekijkTekst.h"
#include "shell/BestandenSet.h"
#include "shell/Main.h"
#include "shell/NieuweSet.h"
#include "shell/OpenSetForm.h"
#include "shell/OverMV77Form.h"
#include "shell/ProgrammaNaam.h"
#include "shell/VerwijderSetForm.h"

// Wires each command to its handler. The Verwijs record commands call free functions, most others
// show a form modally through forms::get, and ImportGedcom captures this because it may change the
// window afterwards.
MenuWindow::MenuWindow() : Form("MenuWindow") {
  MaakSet.Click = Bind(&MenuWindow::MaakSet_Click);
  OpenSet.Click = Bind(&MenuWindow::OpenSet_Click);
  VerwijderSet.Click = Bind(&MenuWindow::VerwijderSet_Click);
  ViewTekst.Click = Bind(&MenuWindow::ViewTekst_Click);
  KeuzeAfsluiten.Click = Bind(&MenuWindow::KeuzeAfsluiten_Click);
  SetupGebruiker.Click = Bind(&MenuWindow::SetupGebruiker_Click);
  ExpPWR.Click = Bind(&MenuWindow::ExpPWR_Click);
  SetupGezindte.Click = Bind(&MenuWindow::SetupGezindte_Click);
  SetupVoorvoeg.Click = Bind(&MenuWindow::SetupVoorvoeg_Click);
  SetupVoorkeur.Click = Bind(&MenuWindow::SetupVoorkeur_Click);
  SetupToetsen.Click = Bind(&MenuWindow::SetupToetsen_Click);
  SetupSysteem.Click = Bind(&MenuWindow::SetupSysteem_Click);
  AboutMV77.Click = Bind(&MenuWindow::AboutMV77_Click);
  InvPlaats.Click = Bind(&MenuWindow::InvPlaats_Click);
  ContrPrs.Click = Bind(&MenuWindow::ContrPrs_Click);
  ContrRel.Click = Bind(&MenuWindow::ContrRel_Click);
  ContrPlts.Click = Bind(&MenuWindow::ContrPlts_Click);
  ContrOpm.Click = Bind(&MenuWindow::ContrOpm_Click);
  CorrigeerAdminPers.Click = Bind(&MenuWindow::CorrigeerAdminPers_Click);
  CorrigeerAdminRel.Click = Bind(&MenuWindow::CorrigeerAdminRel_Click);
  CorrigeerAdminOpm.Click = Bind(&MenuWindow::CorrigeerAdminOpm_Click);
  CorrigeerAdminPlaats.Click = Bind(&MenuWindow::CorrigeerAdminPlaats_Click);
  VerwijsPlaats.Click = Bind(&MenuWindow::VerwijsPlaats_Click);
  // These five call free functions rather than opening a form from this handler.
  VerwijsPers.Click = [] { VerwijsPersoonsrecord(); };
  VerwijsRel.Click = [] { VerwijsRelatierecord(); };
  VerwijsOpm.Click = [] { VerwijsOpmerkingenrecord(); };
  VerwijsPersVervolg.Click = [] { VerwijsPersVervolgrecord(); };
  VerwijsRelVervolg.Click = [] { VerwijsRelVervolgrecord(); };
  InvPersRel.Click = Bind(&MenuWindow::InvPersRel_Click);
  ExportGedcom.Click = [] { forms::get<ExpGedcom>().Show(forms::vbModal); };
  ExportAscii.Click = [] { forms::get<ExpAscii>().Show(forms::vbModal); };
  DumpPrs.Click = [] { forms::get<ExpDumpPers>().Show(forms::vbModal); };
  DumpRel.Click = [] { forms::get<ExpDumpRel>().Show(forms::vbModal); };
  DumpPlts.Click = [] { forms::get<ExpDumpPlts>().Show(forms::vbModal); };
  DumpOpm.Click = [] { forms::get<ExpDumpOpm>().Show(forms::vbModal); };
  TekstKwst.Click = [] { forms::get<KwstTxtPrs>().Show(forms::vbModal); };
  IndexKwst.Click = [] { forms::get<KwstIdxPrs>().Show(forms::vbModal); };
  SchemaKwst.Click = [] { forms::get<KwstSchPrs>().Show(forms::vbModal); };
  SchemaKwBlad.Click = [] { forms::get<KwstBldPrs>().Show(forms::vbModal); };
  RptSelPrs.Click = [] { forms::get<SelectPrs>().Show(forms::vbModal); };
  RptSelRel.Click = [] { forms::get<SelectRel>().Show(forms::vbModal); };
  RptSelPlts.Click = [] { forms::get<SelectPlts>().Show(forms::vbModal); };
  RptSelOpm.Click = [] { forms::get<SelectOpm>().Show(forms::vbModal); };
  RapportTakken.Click = [] { forms::get<RptTakken>().Show(forms::vbModal); };
  RapportFamilies.Click = [] { forms::get<RptFamilies>().Show(forms::vbModal); };
  RapportTijdbalk.Click = [] { forms::get<RptTijdbalk>().Show(forms::vbModal); };
  SchemaVerwant.Click = [] { forms::get<SchemaVerwantschap>().Show(forms::vbModal); };
  SchemaGen.Click = [] { forms::get<GenSchPrs>().Show(forms::vbModal); };
  IndexGen.Click = [] { forms::get<GenIdxPrs>().Show(forms::vbModal); };
  TekstGen.Click = [] { forms::get<GenTxtPrs>().Show(forms::vbModal); };
  SchemaGezin.Click = [] { forms::get<GezinSchPrs>().Show(forms::vbModal); };
  UitvPKaart.Click = [] { forms::get<PrsKrtn>().Show(forms::vbModal); };
  UitvRKaart.Click = [] { forms::get<RelKrtn>().Show(forms::vbModal); };
  // The only lambda that captures this: after the import its handler may reset the status line and
  // menus of this window.
  ImportGedcom.Click = [this] { ImportGedcom_Click(); };
}

void MenuWindow::Form_Load() {
  forms::SetMainWindow(this);
  SetCaption(kProgrammaNaam);
  ZetOpPlaats();
  IniClass ini;
  // substr keeps at most the first character: a separator of "-" gives "-", and an empty setting
  // gives an empty DatumSep instead of an error.
  HM().DatumSep = ini.separator().substr(0, 1);

  std::string naam = ini.ActieveSet();
  // Without an active set, the first set of the list is tried. When that too is the no-set-present
  // placeholder, there is nothing to open.
  if (naam == kGeenSetActief) naam = ini.bestandenset(1);
  if (naam == kGeenSetAanwezig) {
    HM().ActieveSetNaam = naam;
  } else {
    // The open-set dialog opens the set without being shown.
    OpenSetForm& dialoog = forms::get<OpenSetForm>();
    // Any other name, even one whose directory has gone, goes into the pick list and through the
    // OK handler. Whether the opening worked is read back below through SetIsOpen.
    dialoog.SetPicklist.SetText(naam);
    dialoog.OKButton_Click();
  }

  // These exports have no command.
  ExpVVF.SetEnabled(false);
  // ZetSetMenus, SetGeopend and GeenSetGeopend never touch these two, so they stay disabled
  // whichever set is opened.
  ExpTiny.SetEnabled(false);

  if (SetIsOpen()) {
    SetGeopend();
  } else {
    ZetSetMenus(false);
    // Unlike GeenSetGeopend, start-up leaves ZetIni enabled without a set. OpenSet is enabled only
    // when sets exist but none is active.
    ZetIni.SetEnabled(true);
    OpenSet.SetEnabled(HM().ActieveSetNaam == kGeenSetActief);
  }
}

void MenuWindow::ZetOpPlaats() {
  IniClass ini;
  // X and Y come from the values KeuzeAfsluiten stored, while width and height are always the
  // fixed constants, so a resized window snaps back.
  Move(static_cast<int>(rt::Val(ini.IniWaarde("Scherm", "MainX"))),
       static_cast<int>(rt::Val(ini.IniWaarde("Scherm", "MainY"))), forms::kMainWindowWidth, forms::kMainWindowHeight);
}

// The window keeps its fixed size: in the normal state every change of size
// puts it back where the settings hold it. Moving it is stored only by
// Afsluiten.
void MenuWindow::Form_Resize() {
  if (WindowState() == forms::vbNormal) ZetOpPlaats();
}

// The close box ends the program without storing anything.
void MenuWindow::Form_Unload(int16_t&) { forms::End(); }

void MenuWindow::ZetSetMenus(bool aan) {
  // ViewTekst is a single command, not a menu, yet it is switched with the set menus, so viewing
  // any text file needs an open set.
  for (forms::Menu* item : {&MenuInvoer, &MenuUitvTekst, &MenuUitvSchema, &Rapport, &ExportData, &ImportData,
                            &Corrigeer, &Controle, &ViewTekst}) {
    item->SetEnabled(aan);
  }
}

void MenuWindow::SetGeopend() {
  ZetSetMenus(true);
  ZetIni.SetEnabled(true);
  OpenSet.SetEnabled(true);
}

void MenuWindow::GeenSetGeopend() {
  ZetSetMenus(false);
  ZetIni.SetEnabled(false);
  // OpenSet stays enabled while any set exists, so one can be opened again. It is disabled only
  // when ActieveSetNaam is the no-set-present placeholder.
  OpenSet.SetEnabled(HM().ActieveSetNaam != kGeenSetAanwezig);
}

// An import that could not be taken out of the set again closed its files,
// so that nothing is written to them before the next opening takes it out.
void MenuWindow::ImportGedcom_Click() {
  forms::get<ImpGedcom>().Show(forms::vbModal);
  // Nothing changes when no set was open or all four record files are still open. Only a set whose
  // files the import closed is dropped.
  if (!SetIsOpen() || RecordBestandenOpen()) return;
  // Marked as no set active rather than none present, so GeenSetGeopend keeps OpenSet enabled for
  // opening the set again.
  HM().ActieveSetNaam = kGeenSetActief;
  Statusbalk.SetText(kStatusTekst + HM().ActieveSetNaam);
  GeenSetGeopend();
}

void MenuWindow::MaakSet_Click() { forms::get<NieuweSet>().Show(forms::vbModal); }

void MenuWindow::OpenSet_Click() {
  // The status line reads "Open " while the modal dialog runs. This handler does not restore it
  // afterwards.
  Statusbalk.SetText("Open ");
  forms::get<OpenSetForm>().Show(forms::vbModal);
}

void MenuWindow::SetupGebruiker_Click() { forms::get<IniGebruiker>().Show(forms::vbModal); }

void MenuWindow::SetupGezindte_Click() { forms::get<IniGezindte>().Show(forms::vbModal); }

void MenuWindow::SetupVoorvoeg_Click() { forms::get<IniVoorvoeg>().Show(forms::vbModal); }

void MenuWindow::SetupVoorkeur_Click() { forms::get<IniVoorkeur>().Show(forms::vbModal); }

void MenuWindow::SetupToetsen_Click() { forms::get<IniFunctie>().Show(forms::vbModal); }

void MenuWindow::SetupSysteem_Click() { forms::get<IniSysteem>().Show(forms::vbModal); }

void MenuWindow::VerwijderSet_Click() {
  // The same pattern as OpenSet_Click, with "Verwijder " on the status line.
  Statusbalk.SetText("Verwijder ");
  forms::get<VerwijderSetForm>().Show(forms::vbModal);
}

void MenuWindow::ViewTekst_Click() { forms::get<BekijkTekst>().Show(forms::vbModal); }

void MenuWindow::InvPlaats_Click() { forms::get<ToonPlaatsen>().Show(forms::vbModal); }

void MenuWindow::ContrPrs_Click() { forms::get<ControlePrs>().Show(forms::vbModal); }

void MenuWindow::ContrRel_Click() { forms::get<ControleRel>().Show(forms::vbModal); }

void MenuWindow::ContrPlts_Click() { forms::get<ControlePlts>().Show(forms::vbModal); }

void MenuWindow::ContrOpm_Click() { forms::get<ControleOpm>().Show(forms::vbModal); }

void MenuWindow::CorrigeerAdminPers_Click() { forms::get<CorrPrsAdm>().Show(forms::vbModal); }

void MenuWindow::CorrigeerAdminRel_Click() { forms::get<CorrRelAdm>().Show(forms::vbModal); }

void MenuWindow::CorrigeerAdminOpm_Click() { forms::get<CorrOpmAdm>().Show(forms::vbModal); }

void MenuWindow::CorrigeerAdminPlaats_Click() { forms::get<CorrPltsAdm>().Show(forms::vbModal); }

void MenuWindow::VerwijsPlaats_Click() { forms::get<CorrPltsAlg>().Show(forms::vbModal); }

// Without a readable person file there is no number to ask for: the view
// starts a new person at once.
void MenuWindow::InvPersRel_Click() {
  // Reloaded on every use, so religion names changed in the settings since start-up reach the
  // person views without a restart.
  LaadGezNamen();
  if (PersoonMV77().AantalRecords() > 0) {
    forms::get<StartRecord>().Show(forms::vbModal);
  } else {
    forms::get<ToonPersoon>().Show(forms::vbModal);
  }
}

void MenuWindow::AboutMV77_Click() { forms::get<OverMV77Form>().Show(forms::vbModal); }

void MenuWindow::KeuzeAfsluiten_Click() {
  IniClass ini;
  // Set before IniSchrijf so that the write includes them. ZetOpPlaats reads these two at the next
  // start.
  ini.IniZet("Scherm", "MainY", rt::CStr(Top()));
  ini.IniZet("Scherm", "MainX", rt::CStr(Left()));
  ini.IniSchrijf();
  forms::End();
}

// The parameters dialog leaves PersNr at -1 when the user went back.
void MenuWindow::ExpPWR_Click() {
  // PersNr is shared through HM(). Without this reset, a number left there from earlier would
  // start ExpTRX even when the user went back.
  HM().PersNr = -1;
  forms::get<ExpTRXParam>().Show(forms::vbModal);
  if (HM().PersNr != -1) forms::get<ExpTRX>().Show(forms::vbModal);
}
