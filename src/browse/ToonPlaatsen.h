#pragma once
// The place list "Toon Plaatsen": the place file ten rows a page (code,
// name, province code) from the page start BovensteNr. Names and province
// codes are changed in place and new places typed into the empty rows after
// the last place; the changed rows of a page are written before every move
// and on OK, with a duplicate check on the name.
#include <array>
#include <cstdint>
#include <string>

#include "base/CodePage.h"
#include "platform/forms/Forms.h"
#include "records/PlaatsMV77.h"

class ToonPlaatsen : public forms::Form {
 public:
  ToonPlaatsen();

  static constexpr int kRijen = 10;
  // The width of a place name in its record, counted as code page 437
  // stores it: the box takes no more, so that the list shows what is
  // written.
  static constexpr int kNaamBreedte = 25;

  forms::Label PlaatsenLabel{
      *this, "PlaatsenLabel", {900, 585, 3285, 195}, "Plaatscodes, Plaatsnamen en Provinciecodes:"};
  // Row by row in the tab order: the name, then the province code.
  forms::ControlArray<forms::TextBox> PlaatsnrTekst{
      *this, "PlaatsnrTekst", 0, kRijen - 1, [](int i) {
        return forms::Element{i,
                              {945, 1080 + 405 * i, 555, 315},
                              "99999",
                              {.Alignment = 1, .Enabled = false, .MaxLength = 5, .TabStop = false}};
      }};
  forms::ControlArray<forms::TextBox> PlaatsnaamTekst{
      *this, "PlaatsnaamTekst", 0, kRijen - 1, [](int i) {
        return forms::Element{i,
                              {1665, 1080 + 405 * i, 3030, 315},
                              "",
                              {.MaxLength = kNaamBreedte, .StoredWidth = DosBreedte, .TabIndex = 2 * i}};
      }};
  forms::ControlArray<forms::TextBox> ProvcodeTekst{
      *this, "ProvcodeTekst", 0, kRijen - 1, [](int i) {
        return forms::Element{i, {4950, 1080 + 405 * i, 510, 315}, "WW", {.MaxLength = 2, .TabIndex = 2 * i + 1}};
      }};
  forms::CommandButton BackButton{
      *this, "BackButton", {60, 5820, 1455, 375}, "&Terug", {.Cancel = true, .TabIndex = 2 * kRijen}};
  forms::CommandButton OKButton{*this, "OKButton", {1575, 5820, 1455, 375}, "&OK", {.TabIndex = 2 * kRijen + 1}};
  forms::CommandButton VorigeButton{
      *this, "VorigeButton", {3100, 5820, 1455, 375}, "Vori&ge", {.TabIndex = 2 * kRijen + 2}};
  forms::CommandButton VolgendeButton{
      *this, "VolgendeButton", {4635, 5820, 1455, 375}, "Vo&lgende", {.TabIndex = 2 * kRijen + 3}};
  forms::CommandButton NaarNaamButton{
      *this, "NaarNaamButton", {6165, 5820, 1455, 375}, "Naar &Naam", {.TabIndex = 2 * kRijen + 4}};
  forms::CommandButton NaarNrButton{
      *this, "NaarNrButton", {7700, 5820, 1455, 375}, "Naar N&r", {.TabIndex = 2 * kRijen + 5}};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void BackButton_Click();
  void OKButton_Click();
  void VorigeButton_Click();
  void VolgendeButton_Click();
  void NaarNaamButton_Click();
  void NaarNrButton_Click();

  // The page from BovensteNr as the file holds it.
  void VulPagina();
  // Writes the changed rows in order. Gestopt: a row stopped the save (the
  // rows before it are written) or a row that could not be read was refused
  // (the others are written). Afgeslagen: the user chose to correct a row
  // first, when asked about characters the DOS program wrote; nothing is
  // written then, and the page is to stay as typed.
  enum class Bewaard { Ja, Gestopt, Afgeslagen };
  Bewaard BewaarPagina();
  bool BewaarZonderAantal();
  // A row of the page with what it is to store: its place number (0 for a
  // new place), the name and province code for Zet, the name as it will
  // read back once stored, and its place read into a buffer of its own.
  struct Rij {
    int i = 0;
    int16_t nr = 0;
    std::string naam, prov, gelezenNaam;
    PlaatsMV77 plaats;
  };
  enum class RijStand { Ongewijzigd, Gewijzigd, Onleesbaar };
  // Fills the row from its boxes and reads its place; a row not read whole
  // that cannot be read now is refused with its message.
  RijStand LeesRij(Rij& rij);
  // True when the row must not be saved: another place has the same name
  // (as it reads back once stored) and the user is to correct the row.
  bool ControleerDubbelePlaats(const std::string& gezocht, const std::string& prov, int16_t nr);
  // Saves the page and, when that succeeded, moves to nieuw; the page is
  // filled from the file unless the user chose to correct it.
  void Verplaats(int16_t nieuw);
  // Shows a jump prompt; a place chosen there becomes the page start.
  template <class Prompt>
  void Spring();

  int16_t BovensteNr = 2;
  bool gevuld_ = false;  // the page was filled at the first showing
  // A row whose place could not be read whole when the page was filled,
  // with the texts it showed then: the boxes the user changed are told
  // from those that only show what could not be read.
  struct Onvolledig {
    bool ja = false;
    std::string naam, prov;
  };
  std::array<Onvolledig, kRijen> onvolledig_;
  // The page was filled without the number of places, which could not be
  // read: its rows show none, and what is typed into them is no new place.
  bool zonderAantal_ = false;
};
