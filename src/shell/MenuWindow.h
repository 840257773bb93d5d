/*
 * Declares the main window as a form whose members are its whole menu tree and status line, all
 * built when the window is constructed. Each menu item names its parent: the window itself for a
 * top-level menu, or an item declared earlier for a submenu entry. The dialogs change the window
 * only through its public members. They write the status line and call SetGeopend, GeenSetGeopend
 * or ZetSetMenus after a set has been made, opened, deleted or left with Terug.
 */
#pragma once
// The main window: the program's only menu bar, the status line with the
// active data set, and the two ways the program ends. It is the only window
// shown without blocking; every other window is shown modally from one of
// its menu items and places itself relative to it.
#include <string>

#include "platform/forms/Forms.h"

// Members are initialized in declaration order, and each menu item takes its parent by reference.
// A child must therefore stay below its parent; declared above it, the child would receive a
// parent that is not yet constructed.
class MenuWindow : public forms::Form {
 public:
  // By the time the constructor body runs, every menu item and the status line declared below
  // already exist.
  MenuWindow();

  // Bestand
  forms::Menu MenuBestand{*this, "MenuBestand", "&Bestand"};
  // The second argument repeats the member's name for the forms library. The third is the caption,
  // with & before its access letter.
  forms::Menu MaakSet{MenuBestand, "MaakSet", "&Nieuwe Bestandenset"};
  // The Ctrl letters used across the menus are S, X, I, A, R, K, G, L, M and H, each once. A new
  // shortcut needs another letter so that one key does not name two items.
  forms::Menu OpenSet{MenuBestand, "OpenSet", "&Open Bestandenset", forms::Ctrl('S')};
  forms::Menu VerwijderSet{MenuBestand, "VerwijderSet", "Ver&wijder Bestandenset"};
  // The dialogs switch this parent item on and off as a whole rather than its six entries.
  // NieuweSet and MenusNaTerug turn it off when no set ends up open.
  forms::Menu ZetIni{MenuBestand, "ZetIni", "In&stellingen"};
  forms::Menu SetupGebruiker{ZetIni, "SetupGebruiker", "&Gebruiker"};
  forms::Menu SetupGezindte{ZetIni, "SetupGezindte", "Ge&zindten"};
  forms::Menu SetupVoorvoeg{ZetIni, "SetupVoorvoeg", "&Voorvoegsels"};
  forms::Menu SetupVoorkeur{ZetIni, "SetupVoorkeur", "Voor&keuren"};
  forms::Menu SetupToetsen{ZetIni, "SetupToetsen", "&Functietoetsen"};
  forms::Menu SetupSysteem{ZetIni, "SetupSysteem", "&Systeem"};
  forms::Menu ImportData{MenuBestand, "ImportData", "&Importeer Gegevens"};
  forms::Menu ImportGedcom{ImportData, "ImportGedcom", "Ged&com"};
  // These items start disabled: dBase and ASCII import here, and further down Akten, Referenties,
  // Verwantschap, the Akten output and Handleiding. None of them has a handler declared in this
  // class.
  forms::Menu ImportDBase{ImportData, "ImportDBase", "&dBase", {.Enabled = false}};
  forms::Menu ImportAscii{ImportData, "ImportAscii", "&ASCII", {.Enabled = false}};
  forms::Menu ExportData{MenuBestand, "ExportData", "&Exporteer Gegevens"};
  forms::Menu ExportGedcom{ExportData, "ExportGedcom", "Ged&com"};
  forms::Menu ExportAscii{ExportData, "ExportAscii", "&ASCII"};
  forms::Menu ExpPWR{ExportData, "ExpPWR", "&PWRContact"};
  forms::Menu ExpVVF{ExportData, "ExpVVF", "&VVFContact"};
  forms::Menu ExpTiny{ExportData, "ExpTiny", "&Tine Tafel (TT)"};
  forms::Menu DumpPrs{ExportData, "DumpPrs", "Uitdraai &Persoonsbestand"};
  forms::Menu DumpRel{ExportData, "DumpRel", "Uitdraai &Relatiebestand"};
  forms::Menu DumpPlts{ExportData, "DumpPlts", "Uitdraai Plaat&sbestand"};
  forms::Menu DumpOpm{ExportData, "DumpOpm", "Uitdraai &Opmerkingenbestand"};
  forms::Menu ViewTekst{MenuBestand, "ViewTekst", "&Bekijk Tekstbestand"};
  forms::Menu Controle{MenuBestand, "Controle", "Con&trole Bestanden"};
  forms::Menu ContrPrs{Controle, "ContrPrs", "&Persoonsbestand"};
  forms::Menu ContrRel{Controle, "ContrRel", "&Relatiebestand"};
  forms::Menu ContrPlts{Controle, "ContrPlts", "&Plaatsbestand"};
  forms::Menu ContrOpm{Controle, "ContrOpm", "&Opmerkingenbestand"};
  forms::Menu Corrigeer{MenuBestand, "Corrigeer", "&Corrigeer Bestanden"};
  forms::Menu CorrigeerAdmin{Corrigeer, "CorrigeerAdmin", "&Administratierecords"};
  forms::Menu CorrigeerAdminPers{CorrigeerAdmin, "CorrigeerAdminPers", "&Persoonsbestand"};
  forms::Menu CorrigeerAdminRel{CorrigeerAdmin, "CorrigeerAdminRel", "&Relatiebestand"};
  forms::Menu CorrigeerAdminOpm{CorrigeerAdmin, "CorrigeerAdminOpm", "&Opmerkingenbestand"};
  forms::Menu CorrigeerAdminPlaats{CorrigeerAdmin, "CorrigeerAdminPlaats", "P&laatsbestand"};
  forms::Menu VerwijsNormaal{Corrigeer, "VerwijsNormaal", "&Verwijzingen (normale records)"};
  forms::Menu VerwijsPers{VerwijsNormaal, "VerwijsPers", "&Persoonsrecord"};
  forms::Menu VerwijsRel{VerwijsNormaal, "VerwijsRel", "&Relatierecord"};
  forms::Menu VerwijsOpm{VerwijsNormaal, "VerwijsOpm", "&Opmerkingenrecord"};
  forms::Menu VerwijsPlaats{VerwijsNormaal, "VerwijsPlaats", "&Plaatsrecord"};
  forms::Menu VerwijsVervolg{Corrigeer, "VerwijsVervolg", "V&erwijzingen (vervolgrecords)"};
  forms::Menu VerwijsPersVervolg{VerwijsVervolg, "VerwijsPersVervolg", "&Persoonsrecord"};
  forms::Menu VerwijsRelVervolg{VerwijsVervolg, "VerwijsRelVervolg", "&Relatierecord"};
  forms::Menu KeuzeAfsluiten{MenuBestand, "KeuzeAfsluiten", "&Afsluiten", forms::Ctrl('X')};

  // Tonen
  forms::Menu MenuInvoer{*this, "MenuInvoer", "&Tonen"};
  forms::Menu InvPersRel{MenuInvoer, "InvPersRel", "&Personen + Relaties", forms::Ctrl('I')};
  forms::Menu InvPlaats{MenuInvoer, "InvPlaats", "P&laatsen"};
  // A shortcut and options can be given together; the options come last.
  forms::Menu InvoerAkten{MenuInvoer, "InvoerAkten", "&Akten", forms::Ctrl('A'), {.Enabled = false}};
  forms::Menu RefInvoer{MenuInvoer, "RefInvoer", "&Referenties", forms::Ctrl('R'), {.Enabled = false}};

  // Tekstuitvoer
  forms::Menu MenuUitvTekst{*this, "MenuUitvTekst", "Tekst&uitvoer"};
  forms::Menu TekstKwst{MenuUitvTekst, "TekstKwst", "&Kwartierstaat", forms::Ctrl('K')};
  forms::Menu TekstGen{MenuUitvTekst, "TekstGen", "&Genealogie of Parenteel", forms::Ctrl('G')};
  forms::Menu IndexKwst{MenuUitvTekst, "IndexKwst", "&Index Kwartierstaat"};
  forms::Menu IndexGen{MenuUitvTekst, "IndexGen", "Inde&x Genealogie of Parenteel"};
  forms::Menu UitvPKaart{MenuUitvTekst, "UitvPKaart", "&Persoonskaarten"};
  forms::Menu UitvRKaart{MenuUitvTekst, "UitvRKaart", "&Relatiekaarten"};
  forms::Menu TekstVerwant{MenuUitvTekst, "TekstVerwant", "&Verwantschap", {.Enabled = false}};
  forms::Menu UitvAkte{MenuUitvTekst, "UitvAkte", "&Akten", {.Enabled = false}};

  // Schema's
  forms::Menu MenuUitvSchema{*this, "MenuUitvSchema", "&Schema's"};
  forms::Menu SchemaKwst{MenuUitvSchema, "SchemaKwst", "&Kwartierstaat", forms::Ctrl('L')};
  forms::Menu SchemaKwBlad{MenuUitvSchema, "SchemaKwBlad", "K&wartierbladen", forms::Ctrl('M')};
  forms::Menu SchemaGen{MenuUitvSchema, "SchemaGen", "&Genealogie of Parenteel", forms::Ctrl('H')};
  forms::Menu SchemaGezin{MenuUitvSchema, "SchemaGezin", "Ge&zinsbladen"};
  forms::Menu SchemaVerwant{MenuUitvSchema, "SchemaVerwant", "&Verwantschap"};

  // Rapporten
  forms::Menu Rapport{*this, "Rapport", "&Rapporten"};
  forms::Menu RptSelPrs{Rapport, "RptSelPrs", "Selectie &Personen"};
  forms::Menu RptSelRel{Rapport, "RptSelRel", "Selectie &Relaties"};
  forms::Menu RptSelPlts{Rapport, "RptSelPlts", "Selectie P&laatsen"};
  forms::Menu RptSelOpm{Rapport, "RptSelOpm", "Selectie &Opmerkingen"};
  forms::Menu RapportTakken{Rapport, "RapportTakken", "&Takkenverdeling"};
  forms::Menu RapportFamilies{Rapport, "RapportFamilies", "&Familienamen"};
  forms::Menu RapportTijdbalk{Rapport, "RapportTijdbalk", "Pop&ulatiegrafiek"};

  // Help
  forms::Menu MenuHelp{*this, "MenuHelp", "&Help"};
  forms::Menu Handleid{MenuHelp, "Handleid", "&Handleiding", {.Enabled = false}};
  forms::Menu AboutMV77{MenuHelp, "AboutMV77", "&Over MV77 voor Windows"};

  // The status line across the bottom of the window.
  forms::TextBox Statusbalk{*this,
                            "Statusbalk",
                            {0, 5955, 9380, 255},
                            "Actieve Bestandenset:",
                            {.BackColor = forms::RGB(192, 192, 192), .Locked = true, .TabStop = false}};

  // The nine items that need an open data set.
  void ZetSetMenus(bool aan);
  // A set was opened: the nine items, the settings and Open on.
  void SetGeopend();
  // No set is open: the nine items and the settings off; Open on while
  // sets exist.
  void GeenSetGeopend();

 protected:
  void Form_Load() override;
  void Form_Resize() override;
  // Cancel is taken by reference, so the handler can write a value back for the caller to read
  // after the unload event.
  void Form_Unload(int16_t& Cancel) override;

 private:
  // Twenty-five items have a handler declared here, each named after its item with _Click. Items
  // such as ExportGedcom, TekstKwst or SchemaKwst have none in this class.
  void MaakSet_Click();
  void OpenSet_Click();
  void ImportGedcom_Click();
  void VerwijderSet_Click();
  void SetupGebruiker_Click();
  void SetupGezindte_Click();
  void SetupVoorvoeg_Click();
  void SetupVoorkeur_Click();
  void SetupToetsen_Click();
  void SetupSysteem_Click();
  void ViewTekst_Click();
  void InvPlaats_Click();
  void ContrPrs_Click();
  void ContrRel_Click();
  void ContrPlts_Click();
  void ContrOpm_Click();
  void CorrigeerAdminPers_Click();
  void CorrigeerAdminRel_Click();
  void CorrigeerAdminOpm_Click();
  void CorrigeerAdminPlaats_Click();
  void VerwijsPlaats_Click();
  void KeuzeAfsluiten_Click();
  void AboutMV77_Click();
  void ExpPWR_Click();
  void InvPersRel_Click();
  // Back to the position held in the settings, at the fixed size.
  void ZetOpPlaats();
};
