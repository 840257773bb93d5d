#include "settings/dialogs/IniGebruiker.h"

#include "base/Hoofdmodule.h"
#include "platform/runtime/Text.h"
#include "settings/dialogs/IniKeuzeLijst.h"

namespace {

// Each text box with its setting and the variable that OK fills first.
struct Veld {
  forms::TextBox IniGebruiker::*tekst;
  const char* sectie;
  const char* sleutel;
  std::string Instellingen::*variabele;
};

constexpr Veld kVelden[] = {
    {&IniGebruiker::AchternaamTekst, "Gebruiker", "Naam", &Instellingen::GebruikerNaam},
    {&IniGebruiker::PWRLidTekst, "Gebruiker", "Lidnr", &Instellingen::GebruikerLidnr},
    {&IniGebruiker::VoorlettersTekst, "Gebruiker", "Voornaam", &Instellingen::GebruikerVoornaam},
    {&IniGebruiker::AdresTekst, "Gebruiker", "Adres", &Instellingen::GebruikerAdres},
    {&IniGebruiker::PostcodeTekst, "Gebruiker", "Postcode", &Instellingen::GebruikerPostcode},
    {&IniGebruiker::WoonplaatsTekst, "Gebruiker", "Plaats", &Instellingen::GebruikerPlaats},
    {&IniGebruiker::LandTekst, "Gebruiker", "Land", &Instellingen::GebruikerLand},
    {&IniGebruiker::TelefoonTekst, "Gebruiker", "Telefoon", &Instellingen::GebruikerTelefoon},
    {&IniGebruiker::EmailTekst, "INTERNET", "Email", &Instellingen::InternetEmail},
};

// An association or the like has no sex: it stores the empty text, and so
// does any value other than M and V.
constexpr Keuze kGeslachtKeuzes[] = {{"Man", "M"}, {"Vrouw", "V"}, {"Vereniging e.d.", ""}};
constexpr KeuzeLijst kGeslacht{kGeslachtKeuzes, false, 2};

}  // namespace

IniGebruiker::IniGebruiker() : IniDialoog("IniGebruiker", "Systeem Instellingen - Gebruikersgegevens", 9) {}

void IniGebruiker::VulVelden() {
  for (const Veld& veld : kVelden) ToonInstelling(this->*veld.tekst, veld.sectie, veld.sleutel);
  ToonKeuze(GeslachtBox, kGeslacht, ini.IniWaarde("Gebruiker", "Geslacht"));
}

// The variables are filled directly, then stored through IniZet.
void IniGebruiker::ZetInstellingen() {
  Instellingen& instellingen = HM();
  for (const Veld& veld : kVelden) instellingen.*veld.variabele = rt::Trim((this->*veld.tekst).Text());
  instellingen.GebruikerGeslacht = GekozenWaarde(GeslachtBox, kGeslacht);
  for (const Veld& veld : kVelden) ini.IniZet(veld.sectie, veld.sleutel, instellingen.*veld.variabele);
  ini.IniZet("Gebruiker", "Geslacht", instellingen.GebruikerGeslacht);
}
