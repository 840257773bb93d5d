/*
 * Fills the footer dialog from section INTERNET, putting example texts into empty fields, and
 * checks the mail address on leave, on Enter and again on OK. annuleren_ lets Escape in the first
 * three fields skip their leave steps while the form closes. OK hands the trimmed texts to the
 * derived report through ZetOpties. Only when OpslaanVelden is "J" does it let weergave_ run
 * ZetKeuzes and write the settings. Terug sets PersNr -1.
 */
#include "reports/common/HtmlVoetParam.h"

#include "base/Hoofdmodule.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Text.h"
#include "reports/common/OptieTeksten.h"
#include "reports/common/VasteTekst.h"
#include "settings/IniClass.h"

namespace {

constexpr int16_t kWaar = -1;
constexpr const char* kVoorbeeldAdres = "naam@voorbeeld.nl";

// Refused only when there is no "@", or the first one begins or ends the text.
bool AdresGoed(const std::string& adres) {
  // Only the first @ is checked, so "a@b" and "a@b@" pass while "@b" and "a@" do not.
  const size_t p = adres.find('@');
  return p != std::string::npos && p != 0 && p + 1 != adres.size();
}

}  // namespace

HtmlVoetParam::HtmlVoetParam(std::string naam, std::string titel, const HtmlVoetKop& kop, bool trimOpEnter)
    : Form(std::move(naam)),
      VanLabel(*this, kop.labelNaam, {120, 180, 1455, 255}, kop.labelTekst),
      titel_(std::move(titel)),
      sectie_(kop.sectie),
      trimOpEnter_(trimOpEnter) {
  // Only these three reset annuleren_, and they are the three whose leave steps test it.
  for (forms::TextBox* veld : {&EmailAdres, &EmailTekst, &HomePageURL}) {
    veld->GotFocus = Bind(&HtmlVoetParam::Veld_GotFocus);
  }
  for (forms::TextBox* veld : {&EmailAdres, &EmailTekst, &HomePageURL, &URLLabelTekst, &URLTekstTekst}) {
    // All five fields pass their keys through VerwerkToets.
    veld->KeyDown = [this, veld](int16_t& KeyCode, int16_t Shift) { Veld_KeyDown(*veld, KeyCode, Shift); };
  }
  EmailAdres.LostFocus = Bind(&HtmlVoetParam::EmailAdres_LostFocus);
  EmailTekst.LostFocus = [this] { Trim_LostFocus(EmailTekst); };
  HomePageURL.LostFocus = [this] { Trim_LostFocus(HomePageURL); };
  OKButton.Click = Bind(&HtmlVoetParam::OKButton_Click);
  BackButton.Click = Bind(&HtmlVoetParam::BackButton_Click);
}

void HtmlVoetParam::Form_Load() {
  forms::Place(*this, forms::Placement::Full);
  SetCaption(titel_);
  ToonKop();

  IniClass ini;
  EmailAdres.SetText(ini.IniWaarde("INTERNET", "Email"));
  EmailTekst.SetText(ini.IniWaarde("INTERNET", "EmailLabel"));
  HomePageURL.SetText(ini.IniWaarde("INTERNET", "HomePage"));
  URLTekstTekst.SetText(ini.IniWaarde("INTERNET", "HomePageLink"));
  URLLabelTekst.SetText(ini.IniWaarde("INTERNET", "HomePageLabel"));

  if (EmailAdres.Text().empty()) EmailAdres.SetText(kVoorbeeldAdres);
  // The default mail text quotes the address now shown, which is the example when the setting is
  // empty.
  if (EmailTekst.Text().empty()) EmailTekst.SetText("Schrijf me... (" + EmailAdres.Text() + ")");
  if (HomePageURL.Text().empty()) HomePageURL.SetText("index.htm");
  if (URLLabelTekst.Text().empty()) URLLabelTekst.SetText("Naar");
  if (URLTekstTekst.Text().empty()) URLTekstTekst.SetText("mijn home page (www.voorbeeld.nl/~naam)");
  // Called after the examples are filled in, so that they count as shown.
  weergave_.Getoond();
}

void HtmlVoetParam::Veld_GotFocus() { annuleren_ = 0; }

void HtmlVoetParam::Veld_KeyDown(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift) {
  std::string tekst = veld.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, kTekstVeld);
  if (actie == kActieAnnuleren) {
    // Escape in one of the three checked fields makes their leave steps do nothing as the form
    // unloads.
    if (&veld == &EmailAdres || &veld == &EmailTekst || &veld == &HomePageURL) annuleren_ = kWaar;
    return BackButton_Click();
  }
  veld.SetText(tekst);
  if (actie != kActieBevestigen) return;
  if (&veld == &EmailAdres) EmailAdres_LostFocus();
  // Enter always trims HomePageURL, but trims the mail text only with trimOpEnter_. The two
  // link-text fields are trimmed only by Teksten.
  if (&veld == &HomePageURL || (&veld == &EmailTekst && trimOpEnter_)) Trim_LostFocus(veld);
}

void HtmlVoetParam::EmailAdres_LostFocus() {
  if (annuleren_ != 0) return;
  const std::string adres = rt::Trim(EmailAdres.Text());
  EmailAdres.SetText(adres);
  // An empty address is accepted and means no mail link, so ZetKeuzes stores OokEmail as no.
  if (adres.empty() || AdresGoed(adres)) return;
  forms::MsgBox("Onjuist e-mail adres", forms::vbExclamation);
  // A bad address is replaced by the example, and focus stays in the field.
  EmailAdres.SetText(kVoorbeeldAdres);
  EmailAdres.SetFocus();
}

void HtmlVoetParam::Trim_LostFocus(forms::TextBox& veld) {
  if (annuleren_ == 0) veld.SetText(rt::Trim(veld.Text()));
}

// The address is checked again: OK can be reached without leaving its field.
void HtmlVoetParam::OKButton_Click() {
  if (const std::string adres = rt::Trim(EmailAdres.Text()); !adres.empty() && !AdresGoed(adres)) {
    // Shows the message and resets the field, and the dialog stays open.
    return EmailAdres_LostFocus();
  }
  ZetOpties(Teksten());

  IniClass ini;
  if (ini.IniWaarde("Systeem", "OpslaanVelden") == "J") {
    // weergave_ was built to run ZetKeuzes.
    weergave_.Zet();
    ini.IniSchrijf();
  }
  forms::Unload(*this);
}

HtmlVoetTeksten HtmlVoetParam::Teksten() const {
  return {rt::Trim(EmailAdres.Text()), rt::Trim(EmailTekst.Text()), rt::Trim(HomePageURL.Text()),
          rt::Trim(URLLabelTekst.Text()), rt::Trim(URLTekstTekst.Text())};
}

void HtmlVoetParam::ZetKeuzes() const {
  const HtmlVoetTeksten teksten = Teksten();
  IniClass ini;
  // The three flags go to the report's own section, and the texts go to the shared INTERNET
  // section.
  ini.IniZet(sectie_, "OokEmail", JaNee(!teksten.emailAdres.empty()));
  ini.IniZet(sectie_, "OokHomePage", JaNee(!teksten.homePageURL.empty()));
  ini.IniZet(sectie_, "OokPWRHome", JaNee(HeeftPWRHome()));
  // Stored as the options hold them, padded to their fixed length; a blank
  // text leaves the setting as it was.
  const std::pair<const char*, const std::string*> sleutels[] = {{"Email", &teksten.emailAdres},
                                                                 {"EmailLabel", &teksten.emailTekst},
                                                                 {"HomePage", &teksten.homePageURL},
                                                                 {"HomePageLink", &teksten.urlTekstTekst},
                                                                 {"HomePageLabel", &teksten.urlLabelTekst}};
  for (const auto& [sleutel, tekst] : sleutels) {
    // Example: an empty emailAdres skips the Email key, though OokEmail was already stored as no
    // above.
    if (tekst->empty()) continue;
    VasteTekst<81> opgeslagen;
    opgeslagen = *tekst;
    ini.IniZet("INTERNET", sleutel, opgeslagen.Tekst());
  }
}

void HtmlVoetParam::BackButton_Click() {
  // PersNr -1 is the same cancel signal the progress window uses.
  HM().PersNr = -1;
  forms::Unload(*this);
}
