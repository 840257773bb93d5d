/*
 * Loads the export limits, permission choices and sender details from the settings into the boxes,
 * using defaults where a setting is empty. Each text box is checked when focus leaves it, and
 * Enter triggers the same check. Start runs all five checks again in order. When the user stores
 * dialog fields, Start has weergave_ write the values (weergave_ was built with ZetKeuzes as its
 * callback) and then saves the settings file. The caller reads the outcome from HM().PersNr: 0 to
 * run, -1 to go back. Afgebroken, set by Escape and cleared on focus, silences the leave check
 * while the window closes.
 */
#include "contact_export/ExpTRXParam.h"

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "settings/IniClass.h"

namespace {

// Put into the e-mail box when an address is refused, to show the expected form.
constexpr const char* kVoorbeeldAdres = "naam@voorbeeld.nl";
// The list position is what is stored as PublicatieMag, so the order of these three entries is
// part of the settings format.
constexpr const char* kPublicatie[] = {"Alleen bij Contactdienst opnemen", "Contactdienst en op papier is toegestaan",
                                       "Contactdienst, op papier en  digitaal (BBS, Internet) mag!"};

// The whole number a box's text begins with (0 when it begins with none).
long getal(const forms::TextBox& veld) { return static_cast<long>(rt::Val(veld.Text())); }

}  // namespace

ExpTRXParam::ExpTRXParam() : Form("ExpTRXParam") {
  // Each box clears Afgebroken when it gets focus, so its leave check runs again.
  for (forms::TextBox* veld : {&MinAantalPersonen, &MinAantalJaren, &MaxGatJaren, &MaxJaartal, &EmailAdres}) {
    veld->GotFocus = Bind(&ExpTRXParam::Veld_GotFocus);
  }
  // The four number boxes run their check on Enter. The e-mail box passes false, so its check runs
  // only on leaving the box or on Start.
  MinAantalPersonen.KeyDown = [this](int16_t& k, int16_t s) { Veld_KeyDown(MinAantalPersonen, k, s, true); };
  MinAantalJaren.KeyDown = [this](int16_t& k, int16_t s) { Veld_KeyDown(MinAantalJaren, k, s, true); };
  MaxGatJaren.KeyDown = [this](int16_t& k, int16_t s) { Veld_KeyDown(MaxGatJaren, k, s, true); };
  MaxJaartal.KeyDown = [this](int16_t& k, int16_t s) { Veld_KeyDown(MaxJaartal, k, s, true); };
  EmailAdres.KeyDown = [this](int16_t& k, int16_t s) { Veld_KeyDown(EmailAdres, k, s, false); };
  MinAantalPersonen.LostFocus = [this] { ControleerPersonen(); };
  MinAantalJaren.LostFocus = [this] { ControleerJaren(); };
  MaxGatJaren.LostFocus = [this] { ControleerGat(); };
  MaxJaartal.LostFocus = [this] { ControleerJaartal(); };
  EmailAdres.LostFocus = [this] { ControleerEmail(); };
  StartExportButton.Click = Bind(&ExpTRXParam::StartExportButton_Click);
  BackButton.Click = Bind(&ExpTRXParam::BackButton_Click);
}

void ExpTRXParam::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption("Exporteer in PWR Contactdienst formaat (TRX)");
  IniClass ini;
  auto toon = [&ini](forms::TextBox& veld, const char* sleutel, const char* standaard) {
    std::string waarde = ini.IniWaarde("TRX", sleutel);
    veld.SetText(waarde.empty() ? standaard : waarde);
  };
  toon(MinAantalPersonen, "AantalPersonen", "1");
  toon(MinAantalJaren, "MinJaren", "0");
  toon(MaxGatJaren, "MaxGat", "50");
  toon(MaxJaartal, "MaxJaartal", "1900");

  for (forms::ComboBox* box : {&OokCorrectiesBox, &OokMoedersWoonplaatsBox}) {
    box->AddItem("Ja");
    box->AddItem("Nee");
  }
  // The defaults differ: MetCorrectie is "Ja" unless the setting is "N", while GebPlaatsKind is
  // "Ja" only when the setting is "J".
  OokCorrectiesBox.SetListIndex(ini.IniWaarde("TRX", "MetCorrectie") == "N" ? 1 : 0);
  OokMoedersWoonplaatsBox.SetListIndex(ini.IniWaarde("TRX", "GebPlaatsKind") == "J" ? 0 : 1);

  for (const char* keuze : kPublicatie) PublicatieBox.AddItem(keuze);
  std::string publicatie = rt::Trim(ini.IniWaarde("TRX", "PublicatieMag"));
  // A missing setting selects position 2, the widest permission; a stored "5" shows no choice.
  long positie = publicatie.empty() ? 2 : static_cast<long>(rt::Val(publicatie));
  // A position outside the list (a hand-edited settings file) shows no choice.
  PublicatieBox.SetListIndex(positie >= 0 && positie <= 2 ? static_cast<int>(positie) : -1);

  for (const char* keuze : {"Man", "Vrouw", "Vereniging e.d."}) GeslachtBox.AddItem(keuze);
  std::string geslacht = ini.IniWaarde("Gebruiker", "Geslacht");
  // Any value other than M or V selects "Vereniging e.d.", which ZetKeuzes writes back as "".
  GeslachtBox.SetListIndex(geslacht == "M" ? 0 : geslacht == "V" ? 1 : 2);

  EmailAdres.SetText(ini.IniWaarde("INTERNET", "Email"));
  // Called only after every box and list holds its loaded value.
  weergave_.Getoond();
}

void ExpTRXParam::Veld_GotFocus() { Afgebroken = false; }

void ExpTRXParam::Veld_KeyDown(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift, bool enterControleert) {
  std::string tekst = veld.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  // Afgebroken is set before the window closes, so the leave check fired as focus goes returns
  // true without a message.
  if (actie == kActieAnnuleren) {
    Afgebroken = true;
    return BackButton_Click();
  }
  if (tekst != veld.Text()) veld.SetText(tekst);
  if (actie == kActieBevestigen && enterControleert) veld.LostFocus();
}

bool ExpTRXParam::Weiger(forms::TextBox& veld, const std::string& melding) {
  forms::MsgBox(melding, forms::vbExclamation);
  veld.SetFocus();
  return false;
}

bool ExpTRXParam::ControleerPersonen() {
  if (Afgebroken) return true;
  MinAantalPersonen.SetText(rt::Trim(MinAantalPersonen.Text()));
  long n = getal(MinAantalPersonen);
  // Text without a leading number gives 0 and is refused. Only the leading number is checked, so
  // "5x" passes and stays as typed.
  if (n < 1 || n > 99) return Weiger(MinAantalPersonen, "Onjuist minimum aantal personen (1-99)");
  return true;
}

bool ExpTRXParam::ControleerJaren() {
  if (Afgebroken) return true;
  MinAantalJaren.SetText(rt::Trim(MinAantalJaren.Text()));
  long n = getal(MinAantalJaren);
  // An empty or non-numeric entry becomes "0" and is accepted.
  if (n == 0) MinAantalJaren.SetText("0");
  if (n < 0 || n > 99) return Weiger(MinAantalJaren, "Onjuist minimum aantal jaren (0-99)");
  return true;
}

bool ExpTRXParam::ControleerGat() {
  if (Afgebroken) return true;
  MaxGatJaren.SetText(rt::Trim(MaxGatJaren.Text()));
  // An empty box counts as 0.
  if (MaxGatJaren.Text().empty()) MaxGatJaren.SetText("0");
  long n = getal(MaxGatJaren);
  if (n < 0 || n > 99) return Weiger(MaxGatJaren, "Onjuist maximum aantal jaren (0-99)");
  return true;
}

bool ExpTRXParam::ControleerJaartal() {
  if (Afgebroken) return true;
  MaxJaartal.SetText(rt::Trim(MaxJaartal.Text()));
  long n = getal(MaxJaartal);
  int ditJaar = rt::Now().year;
  // The upper bound is the current year from the clock.
  if (n < 1800 || n > ditJaar) return Weiger(MaxJaartal, "Jaartal (1800-" + std::to_string(ditJaar) + ")");
  return true;
}

bool ExpTRXParam::ControleerEmail() {
  if (Afgebroken) return true;
  std::string adres = rt::Trim(EmailAdres.Text());
  EmailAdres.SetText(adres);
  size_t at = adres.find('@');
  // Accepted: an empty address, or one whose first '@' is neither the first nor the last
  // character. "a@b" passes, while "@b", "ab@" and "ab" are refused.
  if (adres.empty() || (at != std::string::npos && at != 0 && at + 1 != adres.size())) return true;
  forms::MsgBox("Onjuist e-mail adres", forms::vbExclamation);
  EmailAdres.SetText(kVoorbeeldAdres);
  EmailAdres.SetFocus();
  return false;
}

// Start checks every field again: a value refused on the way out of its box
// must not reach the settings by a click on Start.
void ExpTRXParam::StartExportButton_Click() {
  // Clearing the flag makes every check run. The chain stops at the first refusal, which has
  // already shown its message and set the focus.
  Afgebroken = false;
  if (!ControleerPersonen() || !ControleerJaren() || !ControleerGat() || !ControleerJaartal() || !ControleerEmail()) {
    return;
  }
  IniClass ini;
  // Values are stored only when Systeem/OpslaanVelden is "J". Otherwise nothing is saved, but the
  // export still proceeds.
  if (ini.IniWaarde("Systeem", "OpslaanVelden") == "J") {
    weergave_.Zet();
    ini.IniSchrijf();
  }
  // 0 tells the caller to run the export.
  HM().PersNr = 0;
  forms::Unload(*this);
}

void ExpTRXParam::ZetKeuzes() const {
  IniClass ini;
  const char* geslachten[] = {"M", "V", ""};
  int geslacht = GeslachtBox.ListIndex();
  // List position 2 maps to "". With no selection, "" is written as well.
  ini.IniZet("Gebruiker", "Geslacht", geslacht >= 0 ? geslachten[geslacht] : "");
  ini.IniZet("TRX", "AantalPersonen", MinAantalPersonen.Text());
  ini.IniZet("TRX", "MinJaren", MinAantalJaren.Text());
  ini.IniZet("TRX", "MaxGat", MaxGatJaren.Text());
  ini.IniZet("TRX", "MaxJaartal", MaxJaartal.Text());
  ini.IniZet("TRX", "MetCorrectie", OokCorrectiesBox.ListIndex() == 0 ? "J" : "N");
  ini.IniZet("TRX", "GebPlaatsKind", OokMoedersWoonplaatsBox.ListIndex() == 0 ? "J" : "N");
  // With no publication choice, the stored setting is left untouched. An empty e-mail address
  // likewise keeps the stored one.
  if (PublicatieBox.ListIndex() >= 0) ini.IniZet("TRX", "PublicatieMag", rt::CStr(PublicatieBox.ListIndex()));
  if (!EmailAdres.Text().empty()) ini.IniZet("INTERNET", "Email", EmailAdres.Text());
}

void ExpTRXParam::BackButton_Click() {
  // -1 tells the caller not to export.
  HM().PersNr = -1;
  forms::Unload(*this);
}
