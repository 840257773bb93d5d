/*
 * Builds the single table of settings lines. Each line starts from rij, which fills in the
 * section, key, variable and default. The Rij modifiers each return a changed copy, so several can
 * be chained on one line. lijst turns a list member into a function pointer and an entry count.
 * The table is built once, on the first call of Catalogus, and is read through a span after that.
 */
#include "settings/IniCatalogus.h"

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace ini {

namespace {

using I = Instellingen;

// The literal lasts for the whole run, which the string_view kept in the table depends on.
constexpr std::string_view kCopyright = "Copyright (C) de auteurs van MV77";

// A catalogue line under construction; the modifiers keep the table one line
// per key.
struct Rij : Sleutel {
  // Each modifier copies the line and sets one field, leaving *this unchanged. Rij adds no data to
  // Sleutel, so storing it in the table as a Sleutel loses nothing.
  Rij dos() const {
    Rij r = *this;
    r.dos437 = true;
    return r;
  }
  // Used on Data, Prog and Tempdir. Data's default then becomes the program directory followed by
  // "/DATA".
  Rij onderProgramma() const {
    Rij r = *this;
    r.onderProgrammaMap = true;
    return r;
  }
  // Replaces Regel::Gewoon. It is used on Edit and on the older E-mail key.
  Rij metRegel(Regel regel) const {
    Rij r = *this;
    r.regel = regel;
    return r;
  }
  // Sets the range that a number read from the file must fall in. With TekstReg's 5..INT16_MAX and
  // 60, a 0 read from the file becomes 60. With Tekstbr, a 9 becomes 80.
  Rij metGrens(int32_t onder, int32_t boven, int32_t vervanging) const {
    Rij r = *this;
    r.grens = Grens{onder, boven, vervanging};
    return r;
  }
  // Replaces the whole mask instead of adding to it. With alleen(kSchrijven | kLezen) on Edit,
  // IniWaarde and IniZet do not find that key, and the Editor line on the same variable answers
  // them instead.
  Rij alleen(unsigned gebruik) const {
    Rij r = *this;
    r.gebruik = gebruik;
    return r;
  }
  // Used on the Systeem Set and SetOms lines, and on no others.
  Rij vanProgramma() const {
    Rij r = *this;
    r.vanHetProgramma = true;
    return r;
  }
};

// The other fields keep Sleutel's initialisers: every use, Regel::Gewoon, no range and no code
// page 437. A member pointer converts to the Variabele alternative that matches its type: string,
// int16_t or int32_t.
Rij rij(std::string_view sectie, std::string_view naam, Variabele variabele, std::string_view standaard = {}) {
  Rij r;
  r.sectie = sectie;
  r.naam = naam;
  r.variabele = variabele;
  r.standaard = standaard;
  return r;
}

// There is one instantiation for each list member, and none of them captures anything, so Lijst
// can hold it as a plain function pointer.
template <auto Lid>
std::string& element(Instellingen& instellingen, int16_t index) {
  return (instellingen.*Lid)[static_cast<size_t>(index)];
}

// Entry 0 is left out, so an array of 10 strings gives aantal 9, for entries 1..9. Array is the
// member's type with const and reference removed, so that tuple_size_v can read its length.
template <auto Lid>
Lijst lijst() {
  using Array = std::remove_cvref_t<decltype(std::declval<Instellingen&>().*Lid)>;
  return {&element<Lid>, static_cast<int16_t>(std::tuple_size_v<Array> - 1)};
}

// The older keys "E-mail", "ToonTrouw" and the interface name "Editor" are
// not written; the option keys that only the HTML dialogs set are not
// answered by IniWaarde.
constexpr unsigned kNietGevraagd = kSchrijven | kLezen | kZetten;

// A function-local static is built once, on the first call, even when threads make that call
// together. It is never changed afterwards, so spans over it stay valid.
const std::vector<Sleutel>& tabel() {
  // The order here is the write order. Several lines share one variable. EditorNaam sits under
  // Edit and Editor. InternetEmail sits under Gebruiker Email, E-mail and INTERNET Email. HuwData
  // sits under HuwData and ToonTrouw, and three KWBLD keys use the KWST variables, so a value can
  // be written under more than one key. DatumForm's default is written "0", as the file shows it,
  // while its variable holds "-" or ".". ZOEK Resultaat has no kLezen, so a value found in the
  // file is never taken.
  static const std::vector<Sleutel> t = {
      rij("Morivant", "Versie", &I::IniVersie, "2.1"),
      rij("Morivant", "Copyright", &I::IniCopyright, kCopyright),

      rij("Systeem", "Set", &I::SysteemSet).vanProgramma(),
      rij("Systeem", "SetOms", &I::SysteemSetOms).vanProgramma(),
      rij("Systeem", "Data", &I::DataDirNaam, "/DATA").onderProgramma(),
      rij("Systeem", "Prog", &I::ProgDirNaam).onderProgramma(),
      rij("Systeem", "Index", &I::IndexDirNaam),
      rij("Systeem", "Tekst", &I::TekstDirNaam),
      rij("Systeem", "Tempdir", &I::TempDirNaam, "/TEMP").onderProgramma(),
      rij("Systeem", "Edit", &I::EditorNaam, "MVEDIT").metRegel(Regel::LeegGeeftStandaard).alleen(kSchrijven | kLezen),
      rij("Systeem", "Editor", &I::EditorNaam).alleen(kVragen | kZetten),
      rij("Systeem", "OpslaanVelden", &I::OpslaanVelden, "J"),

      rij("Gebruiker", "Lidnr", &I::GebruikerLidnr),
      rij("Gebruiker", "Voornaam", &I::GebruikerVoornaam).dos(),
      rij("Gebruiker", "Naam", &I::GebruikerNaam).dos(),
      rij("Gebruiker", "Adres", &I::GebruikerAdres).dos(),
      rij("Gebruiker", "Postcode", &I::GebruikerPostcode),
      rij("Gebruiker", "Plaats", &I::GebruikerPlaats).dos(),
      rij("Gebruiker", "Land", &I::GebruikerLand),
      rij("Gebruiker", "Telefoon", &I::GebruikerTelefoon),
      rij("Gebruiker", "Geslacht", &I::GebruikerGeslacht),
      rij("Gebruiker", "Email", &I::InternetEmail).alleen(kSchrijven | kZetten),
      rij("Gebruiker", "E-mail", &I::InternetEmail).metRegel(Regel::AlleenAlsLeeg).alleen(kLezen),

      rij("INTERNET", "Email", &I::InternetEmail),
      rij("INTERNET", "EmailLabel", &I::InternetEmailLabel),
      rij("INTERNET", "HomePage", &I::InternetHomePage),
      rij("INTERNET", "HomePageLink", &I::InternetHomePageLink),
      rij("INTERNET", "HomePageLabel", &I::InternetHomePageLabel),

      rij("Sets", "Set", lijst<&I::SetRegels>()).dos(),

      rij("Namenfile", "Voor1", &I::Voor1, "van,von,op,ter,ten,'s,onder,aan,de,in,la,l',le,zum,am,zur,auf").dos(),
      rij("Namenfile", "Voor2", &I::Voor2, "de,den,der,het,du,la,'t,d',dem").dos(),
      rij("Namenfile", "Gez", lijst<&I::GezRegels>()).dos(),

      rij("Funktietoetsen", "F", lijst<&I::FToetsTeksten>()).dos(),

      rij("Genealogie", "DatumForm", Scheiding{&I::DatumForm}, "0"),
      rij("Genealogie", "Hoofdletters", &I::Hoofdletters),
      rij("Genealogie", "FamNaamWeerg", &I::FamNaamWeerg),
      rij("Genealogie", "Onderscheid", &I::Onderscheid),
      rij("Genealogie", "HuwData", &I::HuwData, "1"),
      rij("Genealogie", "ToonTrouw", &I::HuwData).alleen(kLezen | kZetten),

      rij("KWST", "SoortUitv", &I::IniKwstSoortUitv),
      rij("KWST", "OokNummers", &I::IniKwstOokNummers, "N"),
      rij("KWST", "OokOpm", &I::IniKwstOokOpm, "J"),
      rij("KWST", "VolgHerh", &I::IniKwstVolgHerh, "N"),
      rij("KWST", "HTML", &I::IniKwstHTML, "N"),
      rij("KWST", "OokCopyRt", &I::IniKwstOokCopyRt, "J"),
      rij("KWST", "OokMV77", &I::IniKwstOokMV77, "J"),
      rij("KWST", "OokEmail", &I::IniKwstOokEmail, "N"),
      rij("KWST", "OokHomePage", &I::IniKwstOokHomePage, "N"),
      rij("KWST", "OokPWRHome", &I::IniKwstOokPWRHome, "N"),

      rij("GEN", "OokNummers", &I::IniGenOokNummers, "N"),
      rij("GEN", "OokOpm", &I::IniGenOokOpm, "J"),
      rij("GEN", "VolgHerh", &I::IniGenVolgHerh, "N"),
      rij("GEN", "HTML", &I::IniGenHTML, "N"),
      rij("GEN", "OokCopyRt", &I::IniGenOokCopyRt, "J"),
      rij("GEN", "OokMV77", &I::IniGenOokMV77, "J"),
      rij("GEN", "OokEmail", &I::IniGenOokEmail, "N").alleen(kNietGevraagd),
      rij("GEN", "OokHomePage", &I::IniGenOokHomePage, "N").alleen(kNietGevraagd),
      rij("GEN", "OokPWRHome", &I::IniGenOokPWRHome, "N").alleen(kNietGevraagd),
      rij("GEN", "VolgZonen", &I::IniGenVolgZonen, "5"),
      rij("GEN", "VolgDochters", &I::IniGenVolgDochters, "4"),
      rij("GEN", "Verwijzing", &I::IniGenVerwijzing, "J"),
      rij("GEN", "PerGeneratie", &I::IniGenPerGeneratie, "N"),
      rij("GEN", "Uitsluiten", &I::IniGenUitsluiten, "N"),
      rij("GEN", "Leeftijd", &I::IniGenLeeftijd, "79"),

      rij("GENB", "OokPrsNrs", &I::IniGenbOokPrsNrs, "N"),
      rij("GENB", "OokVolgNrs", &I::IniGenbOokVolgNrs, "N"),
      rij("GENB", "OokRelNrs", &I::IniGenbOokRelNrs, "N"),
      rij("GENB", "OokOpm", &I::IniGenbOokOpm, "J"),
      rij("GENB", "VoorNamen", &I::IniGenbVoorNamen, "1"),
      rij("GENB", "PosVNamen", &I::IniGenbPosVNamen, "30"),
      rij("GENB", "AchterNamen", &I::IniGenbAchterNamen, "1"),
      rij("GENB", "PosANamen", &I::IniGenbPosANamen, "25"),
      rij("GENB", "Partners", &I::IniGenbPartners, "1"),
      rij("GENB", "ToonDatums", &I::IniGenbToonDatums, "0"),
      rij("GENB", "VolgHerh", &I::IniGenbVolgHerh, "N"),
      rij("GENB", "HTML", &I::IniGenbHTML, "N"),
      rij("GENB", "OokCopyRt", &I::IniGenbOokCopyRt, "J"),
      rij("GENB", "OokMV77", &I::IniGenbOokMV77, "J"),
      rij("GENB", "OokEmail", &I::IniGenbOokEmail, "N").alleen(kNietGevraagd),
      rij("GENB", "OokHomePage", &I::IniGenbOokHomePage, "N").alleen(kNietGevraagd),
      rij("GENB", "OokPWRHome", &I::IniGenbOokPWRHome, "N").alleen(kNietGevraagd),
      rij("GENB", "VolgZonen", &I::IniGenbVolgZonen, "5"),
      rij("GENB", "VolgDochters", &I::IniGenbVolgDochters, "4"),
      rij("GENB", "Vertikaal", &I::IniGenbVertikaal, "N"),
      rij("GENB", "Centreren", &I::IniGenbCentreren),
      rij("GENB", "Uitsluiten", &I::IniGenbUitsluiten, "N"),
      rij("GENB", "Leeftijd", &I::IniGenbLeeftijd, "79"),

      rij("GEZIN", "SoortUitv", &I::IniGezinSoortUitv, "1"),
      rij("GEZIN", "OokNummers", &I::IniGezinOokNummers, "J"),
      rij("GEZIN", "OokOpm", &I::IniGezinOokOpm, "J"),

      rij("KWGR", "Generaties", &I::IniKwgrGeneraties, "4"),
      rij("KWGR", "OokNummers", &I::IniKwgrOokNummers, "N"),
      rij("KWGR", "OokJaren", &I::IniKwgrOokJaren, "N"),
      rij("KWGR", "Uitlijnen", &I::IniKwgrUitlijnen, "N"),
      rij("KWGR", "Breedte", &I::IniKwgrBreedte, "8"),
      rij("KWGR", "HTML", &I::IniKwgrHTML, "N"),
      rij("KWGR", "OokCopyRt", &I::IniKwgrOokCopyRt, "J"),
      rij("KWGR", "OokMV77", &I::IniKwgrOokMV77, "J"),

      // The ancestor sheets share three options with the ahnentafel text.
      rij("KWBLD", "PWR_CBG", &I::IniKwbldPWR_CBG),
      rij("KWBLD", "OokNummers", &I::IniKwstOokNummers, "N"),
      rij("KWBLD", "OokCopyRt", &I::IniKwstOokCopyRt, "J"),
      rij("KWBLD", "OokMV77", &I::IniKwstOokMV77, "J"),

      rij("TRX", "Data", &I::IniTrxData),
      rij("TRX", "AantalPersonen", &I::IniTrxAantalPersonen),
      rij("TRX", "MinJaren", &I::IniTrxMinJaren),
      rij("TRX", "MaxGat", &I::IniTrxMaxGat),
      rij("TRX", "MaxJaartal", &I::IniTrxMaxJaartal),
      rij("TRX", "MetCorrectie", &I::IniTrxMetCorrectie),
      rij("TRX", "GebPlaatsKind", &I::IniTrxGebPlaatsKind),
      rij("TRX", "PublicatieMag", &I::IniTrxPublicatieMag),

      rij("Scherm", "Kleur", &I::Kleur, "7,1"),
      rij("Scherm", "MenuKleur", &I::MenuKleur, "7,1"),
      rij("Scherm", "FoutKleur", &I::FoutKleur, "11,4"),
      rij("Scherm", "MainX", &I::MainX, "100").metGrens(50, 40000, 50),
      rij("Scherm", "MainY", &I::MainY, "50").metGrens(100, 40000, 100),

      rij("Printer", "Tekstbr", &I::Tekstbr, "80").metGrens(10, INT16_MAX, 80),
      rij("Printer", "TekstReg", &I::TekstReg, "0").metGrens(5, INT16_MAX, 60),
      rij("Printer", "Marge", &I::Marge, "0"),
      rij("Printer", "Formulier", &I::Formulier),
      rij("Printer", "DoorvPag", &I::DoorvPag),
      rij("Printer", "PagNum", &I::PagNum),
      rij("Printer", "BovMar", &I::BovMar, "0"),
      rij("Printer", "OndMar", &I::OndMar, "0"),
      rij("Printer", "IBMSet", &I::IBMSet),
      rij("Printer", "ControlPica", &I::ControlPica),
      rij("Printer", "ControlElite", &I::ControlElite),
      rij("Printer", "ControlCond", &I::ControlCond),
      rij("Printer", "ControlReset", &I::ControlReset),

      rij("Shell", "Prog", lijst<&I::ShellProgs>()),

      rij("Einde", "Snel", &I::EindeSnel),

      // Carried in the file, but its value is never taken from it.
      rij("ZOEK", "Resultaat", &I::ZoekResultaat).alleen(kSchrijven | kVragen | kZetten),
  };
  return t;
}

}  // namespace

// Converts the static vector into a span over all its lines, in table order.
std::span<const Sleutel> Catalogus() { return tabel(); }

}  // namespace ini
