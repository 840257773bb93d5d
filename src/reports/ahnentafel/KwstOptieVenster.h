#pragma once
// What the option dialogs of the ahnentafel text, index and chart have in
// common: the proband header, the proband number and generations fields,
// the yes/no lists of numbers, copyright, made-with line and HTML, the
// title and introduction lines, Terug and OK. The number fields pass their
// keys through the shared key filter (Escape cancels the dialog, Enter runs
// the field's leave step) and are checked when they are left; a cancel from
// one of them skips those checks. Every showing starts from fixed defaults
// and the stored choices; OK fills the options and, when OpslaanVelden is
// "J", stores the choices in the dialog's section of the settings (a choice
// left as the dialog showed it is no change of this program's own,
// settings/IniWeergave.h); Terug cancels the report (PersNr -1).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/Forms.h"
#include "settings/IniWeergave.h"

class KwstOptieVenster : public forms::Form {
 public:
  forms::Label KwstVanLabel{*this, "KwstVanLabel", {120, 180, 1455, 255}, "Kwartierstaat van"};
  forms::Label NrProband{*this, "NrProband", {1620, 180, 735, 255}};
  forms::Label VoorNmProband{*this, "VoorNmProband", {2460, 180, 2775, 255}};
  forms::Label AchterNmProband{*this, "AchterNmProband", {5340, 180, 2535, 255}};
  forms::Label Periode{*this, "Periode", {7980, 180, 1335, 255}};

  forms::Label KwNrLabel{*this, "KwNrLabel", {120, 1140, 3255, 255}, "Kwartiernummer Proband:"};
  forms::TextBox KwNrProband{*this, "KwNrProband", {3480, 1080, 3015, 285}, {.MaxLength = 25}};
  forms::Label MaxGenLabel{*this, "MaxGenLabel", {120, 1980, 3255, 255}, "Uitvoer t/m generatie:"};
  forms::TextBox MaxGen{*this, "MaxGen", {3480, 1920, 495, 285}, {.Alignment = 2, .MaxLength = 2}};

  forms::Label OokNrsLabel{*this, "OokNrsLabel", {120, 2460, 3255, 255}, "Ook Persoons- en Relatienummers uitvoeren ?"};
  forms::ComboBox OokNrsBox{*this, "OokNrsBox", {3480, 2400, 855, 315}, {.Style = forms::vbComboDropdownList}};
  forms::Label CopyrightLabel{*this, "CopyrightLabel", {4680, 2460, 3615, 255}, "Ook uw copyright vermelden ?"};
  forms::ComboBox CopyrightBox{*this, "CopyrightBox", {8400, 2400, 855, 315}, {.Style = forms::vbComboDropdownList}};
  forms::Label OokMV77Label{*this, "OokMV77Label", {4680, 2880, 3615, 255}, "Ook MV77 voor Windows vermelden ?"};
  forms::ComboBox OokMV77Box{*this, "OokMV77Box", {8400, 2820, 855, 315}, {.Style = forms::vbComboDropdownList}};
  forms::Label InHTMLLabel{*this, "InHTMLLabel", {4680, 3300, 3615, 255}, "Uitvoer voor Internet (HTML) ?"};
  forms::ComboBox InHTMLBox{*this, "InHTMLBox", {8400, 3240, 855, 315}, {.Style = forms::vbComboDropdownList}};

  forms::Label TitelLabel{*this, "TitelLabel", {120, 3840, 1095, 255}, "Titel:"};
  forms::TextBox TitelTekst{*this, "TitelTekst", {1320, 3780, 7935, 285}, {.MaxLength = 80}};
  forms::Label InleidingLabel{*this, "InleidingLabel", {120, 4260, 1095, 255}, "Inleiding:"};
  forms::TextBox Inleiding1{*this, "Inleiding1", {1320, 4200, 7935, 285}, {.MaxLength = 80}};
  forms::TextBox Inleiding2{*this, "Inleiding2", {1320, 4560, 7935, 285}, {.MaxLength = 80}};
  forms::TextBox Inleiding3{*this, "Inleiding3", {1320, 4920, 7935, 285}, {.MaxLength = 80}};

  forms::CommandButton BackButton{*this, "BackButton", {120, 5880, 1455, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton OKButton{*this, "OKButton", {1680, 5880, 1455, 375}, "&OK"};

 protected:
  // sectie: the section of the settings that keeps the choices.
  KwstOptieVenster(std::string naam, std::string titel, std::string sectie);

  // Place, caption, proband header, the default title and empty
  // introduction lines, then the dialog's own fields and lists.
  void Form_Load() override;
  virtual void VulVelden() = 0;

  // A number field: the cancel flag is cleared when it gets the focus, its
  // keys go through the key filter, and verlaat is its leave step (skipped
  // after a cancel).
  void NummerVeld(forms::TextBox& veld, std::function<void()> verlaat);
  // Shows the message and puts the focus back into the field.
  static void Weiger(forms::TextBox& veld, const std::string& melding);

  // OK's part common to every dialog: the numbers and HTML flags, the
  // made-with and copyright lines, title and introduction (trimmed).
  void ZetGedeeldeOpties() const;
  // Under the storing rule: the dialog's own keys, then OokNummers, HTML,
  // OokCopyRt and OokMV77, from the lists; then the settings file is
  // rewritten.
  void BewaarKeuzes() const;
  // Hands the dialog's own keys to IniZet, from its lists.
  virtual void ZetEigenKeuzes() const = 0;

  static bool Ja(const forms::ComboBox& lijst) { return lijst.ListIndex() == 0; }

  virtual void OKButton_Click() = 0;

 private:
  void NummerToets(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift, const std::function<void()>& verlaat);
  void TekstVeld_LostFocus(forms::TextBox& veld);
  void BackButton_Click();
  void ZetKeuzes() const;

  std::string titel_;
  std::string sectie_;
  int16_t annuleren_ = 0;
  IniWeergave weergave_{[this] { ZetKeuzes(); }};
};

// The yes/no lists of the option dialogs: "Ja" unless the stored value is
// exactly "N".
void ToonJaTenzijNee(forms::ComboBox& lijst, const std::string& waarde);
// "Ja" only for exactly "J".
void ToonNeeTenzijJa(forms::ComboBox& lijst, const std::string& waarde);

// Digits only, at least one of them not 0.
bool IsKwartierNummer(const std::string& tekst);
