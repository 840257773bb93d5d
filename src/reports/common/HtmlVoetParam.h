#pragma once
// The dialog that asks for the texts of an HTML report's footer: the
// author's e-mail address with the text of the mail link, and the home page
// with the text before and of its link. It starts from section INTERNET of
// the settings, which every HTML report shares; OK puts the texts into the
// report's options and, when OpslaanVelden is "J", back into the settings
// (an example text shown for an empty setting and left so is no change of
// this program's own, settings/IniWeergave.h). Terug cancels the report. Each report derives the twin it shows: the
// ahnentafel (reports/ahnentafel/KwstHtmlVoetParam) and the descendant
// reports (reports/descendants/GenHTMLParam).
#include <array>
#include <cstdint>
#include <string>

#include "platform/forms/Forms.h"
#include "settings/IniWeergave.h"

// The five footer texts, trimmed, in the order of the fields.
struct HtmlVoetTeksten {
  std::string emailAdres;
  std::string emailTekst;
  std::string homePageURL;
  std::string urlLabelTekst;
  std::string urlTekstTekst;
};

// The header label of a twin ("Kwartierstaat van" and its name) and the
// settings section of its three flags.
struct HtmlVoetKop {
  std::string labelNaam;
  std::string labelTekst;
  std::string sectie;
};

class HtmlVoetParam : public forms::Form {
 public:
  forms::Label VanLabel;
  forms::Label NrProband{*this, "NrProband", {1620, 180, 735, 255}};
  forms::Label VoorNmProband{*this, "VoorNmProband", {2460, 180, 2775, 255}};
  forms::Label AchterNmProband{*this, "AchterNmProband", {5340, 180, 2535, 255}};
  forms::Label Periode{*this, "Periode", {7980, 180, 1335, 255}};

  forms::ControlArray<forms::Label> EmailLabel{
      *this, "EmailLabel", {{1, {120, 960, 3975, 255}, "E-mail adres (naam@voorbeeld.nl):"}}};
  forms::TextBox EmailAdres{*this, "EmailAdres", {4200, 900, 4935, 285}, {.MaxLength = 40, .TabIndex = 0}};
  forms::Label EmailTekstLabel{*this, "EmailTekstLabel", {120, 1560, 3975, 255}, "Geef de bijbehorende tekst:"};
  forms::TextBox EmailTekst{*this, "EmailTekst", {4200, 1500, 4935, 285}, {.MaxLength = 80, .TabIndex = 1}};
  forms::Label HomeLabel{*this, "HomeLabel", {120, 2400, 3975, 255}, "Eigen Home Page adres (URL):"};
  forms::TextBox HomePageURL{*this, "HomePageURL", {4200, 2340, 4935, 285}, {.MaxLength = 80, .TabIndex = 2}};
  forms::Label URLLabelLabel{*this, "URLLabelLabel", {120, 3000, 3975, 255}, "Geef de tekst v\xF3\xF3r de link:"};
  forms::TextBox URLLabelTekst{*this, "URLLabelTekst", {4200, 2940, 4935, 285}, {.MaxLength = 80, .TabIndex = 3}};
  forms::Label URLTekstLabel{*this, "URLTekstLabel", {120, 3600, 3975, 255}, "Geef de tekst van de link:"};
  forms::TextBox URLTekstTekst{*this, "URLTekstTekst", {4200, 3540, 4935, 285}, {.MaxLength = 80, .TabIndex = 4}};

  forms::CommandButton BackButton{
      *this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 5}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK", {.TabIndex = 6}};

 protected:
  // trimOpEnter: Enter in the mail-text field trims it at once.
  HtmlVoetParam(std::string naam, std::string titel, const HtmlVoetKop& kop, bool trimOpEnter);

  void Form_Load() override;
  // The report's main person in the header.
  virtual void ToonKop() = 0;
  // Where OK puts the texts.
  virtual void ZetOpties(const HtmlVoetTeksten& teksten) = 0;
  // Whether the association link of the report is filled (it never is).
  virtual bool HeeftPWRHome() const = 0;

 private:
  void Veld_GotFocus();
  void Veld_KeyDown(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift);
  void EmailAdres_LostFocus();
  void Trim_LostFocus(forms::TextBox& veld);
  void OKButton_Click();
  void BackButton_Click();
  HtmlVoetTeksten Teksten() const;
  void ZetKeuzes() const;

  std::string titel_;
  std::string sectie_;
  bool trimOpEnter_;
  int16_t annuleren_ = 0;
  IniWeergave weergave_{[this] { ZetKeuzes(); }};
};
