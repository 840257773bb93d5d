#pragma once
// The settings of MORIVANT.INI as the program holds them while it runs, one
// variable per setting, grouped by the section of the file they come from.
// Before the settings file is read every text is empty and every number 0;
// IniClass gives them their defaults. The lists are indexed from 1 (element 0
// is unused), as the file numbers their keys.
#include <array>
#include <cstdint>
#include <string>

struct Instellingen {
  // Morivant
  std::string IniVersie;
  std::string IniCopyright;

  // Systeem
  std::string SysteemSet;
  std::string SysteemSetOms;
  std::string DataDirNaam;
  std::string ProgDirNaam;
  std::string IndexDirNaam;
  std::string TekstDirNaam;
  std::string TempDirNaam;
  std::string EditorNaam;
  std::string OpslaanVelden;

  // Gebruiker (its e-mail address is InternetEmail)
  std::string GebruikerLidnr;
  std::string GebruikerVoornaam;
  std::string GebruikerNaam;
  std::string GebruikerAdres;
  std::string GebruikerPostcode;
  std::string GebruikerPlaats;
  std::string GebruikerLand;
  std::string GebruikerTelefoon;
  std::string GebruikerGeslacht;

  // INTERNET
  std::string InternetEmail;
  std::string InternetEmailLabel;
  std::string InternetHomePage;
  std::string InternetHomePageLink;
  std::string InternetHomePageLabel;

  // Sets: each entry a set's name, a comma and its description.
  std::array<std::string, 100> SetRegels;

  // Namenfile: surname prefixes and religions.
  std::string Voor1;
  std::string Voor2;
  std::array<std::string, 21> GezRegels;

  // Funktietoetsen
  std::array<std::string, 13> FToetsTeksten;

  // Genealogie; DatumForm holds the date separator itself, "-" or ".".
  std::string DatumForm;
  std::string Hoofdletters;
  std::string FamNaamWeerg;
  std::string Onderscheid;
  std::string HuwData;

  // KWST (its OokNummers, OokCopyRt and OokMV77 also serve KWBLD)
  std::string IniKwstSoortUitv;
  std::string IniKwstOokNummers;
  std::string IniKwstOokOpm;
  std::string IniKwstVolgHerh;
  std::string IniKwstHTML;
  std::string IniKwstOokCopyRt;
  std::string IniKwstOokMV77;
  std::string IniKwstOokEmail;
  std::string IniKwstOokHomePage;
  std::string IniKwstOokPWRHome;

  // GEN
  std::string IniGenOokNummers;
  std::string IniGenOokOpm;
  std::string IniGenVolgHerh;
  std::string IniGenHTML;
  std::string IniGenOokCopyRt;
  std::string IniGenOokMV77;
  std::string IniGenOokEmail;
  std::string IniGenOokHomePage;
  std::string IniGenOokPWRHome;
  std::string IniGenVolgZonen;
  std::string IniGenVolgDochters;
  std::string IniGenVerwijzing;
  std::string IniGenPerGeneratie;
  std::string IniGenUitsluiten;
  std::string IniGenLeeftijd;

  // GENB
  std::string IniGenbOokPrsNrs;
  std::string IniGenbOokVolgNrs;
  std::string IniGenbOokRelNrs;
  std::string IniGenbOokOpm;
  std::string IniGenbVoorNamen;
  std::string IniGenbPosVNamen;
  std::string IniGenbAchterNamen;
  std::string IniGenbPosANamen;
  std::string IniGenbPartners;
  std::string IniGenbToonDatums;
  std::string IniGenbVolgHerh;
  std::string IniGenbHTML;
  std::string IniGenbOokCopyRt;
  std::string IniGenbOokMV77;
  std::string IniGenbOokEmail;
  std::string IniGenbOokHomePage;
  std::string IniGenbOokPWRHome;
  std::string IniGenbVolgZonen;
  std::string IniGenbVolgDochters;
  std::string IniGenbVertikaal;
  std::string IniGenbCentreren;
  std::string IniGenbUitsluiten;
  std::string IniGenbLeeftijd;

  // GEZIN
  std::string IniGezinSoortUitv;
  std::string IniGezinOokNummers;
  std::string IniGezinOokOpm;

  // KWGR
  std::string IniKwgrGeneraties;
  std::string IniKwgrOokNummers;
  std::string IniKwgrOokJaren;
  std::string IniKwgrUitlijnen;
  std::string IniKwgrBreedte;
  std::string IniKwgrHTML;
  std::string IniKwgrOokCopyRt;
  std::string IniKwgrOokMV77;

  // KWBLD
  std::string IniKwbldPWR_CBG;

  // TRX
  std::string IniTrxData;
  std::string IniTrxAantalPersonen;
  std::string IniTrxMinJaren;
  std::string IniTrxMaxGat;
  std::string IniTrxMaxJaartal;
  std::string IniTrxMetCorrectie;
  std::string IniTrxGebPlaatsKind;
  std::string IniTrxPublicatieMag;

  // Scherm; the main window's position in twips.
  std::string Kleur;
  std::string MenuKleur;
  std::string FoutKleur;
  int32_t MainX = 0;
  int32_t MainY = 0;

  // Printer
  int16_t Tekstbr = 0;
  int16_t TekstReg = 0;
  int16_t Marge = 0;
  std::string Formulier;
  std::string DoorvPag;
  std::string PagNum;
  int16_t BovMar = 0;
  int16_t OndMar = 0;
  std::string IBMSet;
  std::string ControlPica;
  std::string ControlElite;
  std::string ControlCond;
  std::string ControlReset;

  // Shell
  std::array<std::string, 11> ShellProgs;

  // Einde
  std::string EindeSnel;

  // ZOEK
  std::string ZoekResultaat;
};

// What dialogs of the program stored of the settings as they showed them
// (an item of a list for an empty value, an example text for an empty
// one): setting by setting, the value stored and the settings file's value
// it was shown for, both as a reading of the file gives them. Where a
// dialog stored nothing so, the two are alike.
struct GetoondeInstellingen {
  Instellingen opgeslagen;
  Instellingen bijBestand;
};
