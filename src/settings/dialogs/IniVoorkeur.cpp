#include "settings/dialogs/IniVoorkeur.h"

#include "settings/dialogs/IniKeuzeLijst.h"

namespace {

constexpr Keuze kHoofdlettersKeuzes[] = {{"Nee", "1"}, {"Alleen ACHTERNAAM", "2"}, {"VOORNAAM en ACHTERNAAM", "3"}};
constexpr Keuze kFamNaamKeuzes[] = {{"Altijd", "1"}, {"Alleen bij afwijkende naam", "0"}};
// The settings give the separator as 0 for "-" and 1 for ".".
constexpr Keuze kDatumKeuzes[] = {{"Minteken (01-01-2001)", "0"}, {"Punt (01.01.2001)", "1"}};
constexpr Keuze kHuwDataKeuzes[] = {{"Nee: otr., huw(wet)/huw. (kerk)", "2"},
                                    {"Ondertrouw weglaten: huw. (wet)/huw.(kerk)", "1"},
                                    {"Kerk. Huw.  weglaten: otr./huw.(wet)", "0"}};

// Each list with the setting of section Genealogie it shows, in the order
// in which they are loaded and stored.
struct Lijst {
  forms::ComboBox IniVoorkeur::*box;
  const char* sleutel;
  KeuzeLijst keuzes;
};

constexpr Lijst kLijsten[] = {
    {&IniVoorkeur::NaamCapsBox, "Hoofdletters", {kHoofdlettersKeuzes, true, 0}},
    {&IniVoorkeur::FamNaamUitvoerBox, "FamNaamWeerg", {kFamNaamKeuzes, true, 1}},
    {&IniVoorkeur::CapsZoekenBox, "Onderscheid", kJaNee},
    {&IniVoorkeur::HuwInkortenBox, "HuwData", {kHuwDataKeuzes, true, 0}},
    {&IniVoorkeur::DatumSeparatorBox, "DatumForm", {kDatumKeuzes, true, 0}},
};

}  // namespace

IniVoorkeur::IniVoorkeur() : IniDialoog("IniVoorkeur", "Systeem Instellingen - Genealogische Voorkeuren", 0) {}

void IniVoorkeur::VulVelden() {
  for (const Lijst& lijst : kLijsten)
    ToonKeuze(this->*lijst.box, lijst.keuzes, ini.IniWaarde("Genealogie", lijst.sleutel));
}

// A new date separator is stored at once but taken by the main window only
// at the next start.
void IniVoorkeur::ZetInstellingen() {
  for (const Lijst& lijst : kLijsten)
    ini.IniZet("Genealogie", lijst.sleutel, GekozenWaarde(this->*lijst.box, lijst.keuzes));
}
