#pragma once
// What the remark view and the remark editor share: the owner rows (one
// person, or a relation with its two partners), the heading with the
// field's value, and the five output flags of the page. Both work on the
// field named by the remark context in the shared state.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/Forms.h"

class OpmMV77;

// The output flags that have a check box: ahnentafel, patrilineal line,
// genealogy, family sheet, only in HTML output.
inline constexpr int16_t kOpmBijKWST = 1, kOpmBijSTRK = 2, kOpmBijGEN = 4, kOpmBijGEZIN = 16, kOpmBijHTML = 64;
// A new page is printed everywhere except only in HTML output.
inline constexpr int16_t kOpmStandaardVlaggen = kOpmBijKWST | kOpmBijSTRK | kOpmBijGEN | kOpmBijGEZIN;

class OpmVenster : public forms::Form {
 public:
  forms::Label PersNrLabel{*this, "PersNrLabel", {360, 480, 1335, 255}, "Persoons Nr"};
  forms::Label RelNrLabel{*this, "RelNrLabel", {360, 120, 1335, 255}, "Relatie Nr"};
  forms::ControlArray<forms::Label> RecordNr{
      *this,
      "RecordNr",
      {{0, {1800, 480, 735, 255}, "99999"}, {1, {1800, 780, 735, 255}, "99999"}, {2, {1800, 120, 735, 255}, "99999"}}};
  forms::ControlArray<forms::Label> VoorNm{
      *this, "VoorNm", {{0, {2640, 480, 2775, 255}, "WWWWWWWWWWWW"}, {1, {2640, 780, 2775, 255}, "WWWWWWWWWWWW"}}};
  forms::ControlArray<forms::Label> AchterNm{
      *this, "AchterNm", {{0, {5520, 480, 2775, 255}, "WWWWWWWWWWWW"}, {1, {5520, 780, 2775, 255}, "WWWWWWWWWWWW"}}};
  forms::Label VeldLabel{*this, "VeldLabel", {360, 1200, 3015, 255}, "Veld"};
  forms::Label VeldWaarde{*this, "VeldWaarde", {3480, 1200, 5655, 255}, "Veldwaarde"};

  forms::CheckBox BijKWST{*this, "BijKWST", {360, 4680, 255, 255}, {.Enabled = false}};
  forms::Label BijKWSTLabel{*this, "BijKWSTLabel", {660, 4680, 2775, 255}, "Kwartierstaat (tekst)"};
  forms::CheckBox BijSTRK{*this, "BijSTRK", {360, 4980, 255, 255}, {.Enabled = false}};
  forms::Label BijSTRKLabel{*this, "BijSTRKLabel", {660, 4980, 2775, 255}, "Stamreeks"};
  forms::CheckBox BijGEN{*this, "BijGEN", {360, 5280, 255, 255}, {.Enabled = false}};
  forms::Label BijGENLabel{*this, "BijGENLabel", {660, 5280, 2775, 255}, "Genealogie/Parenteel (tekst)"};
  forms::CheckBox BijGEZIN{*this, "BijGEZIN", {3600, 4680, 255, 255}, {.Enabled = false}};
  forms::Label BijGEZINLabel{*this, "BijGEZINLabel", {3900, 4680, 2775, 255}, "Gezinsblad"};
  forms::CheckBox BijHTML{*this, "BijHTML", {3600, 4980, 255, 255}, {.Enabled = false}};
  forms::Label BijHTMLLabel{
      *this, "BijHTMLLabel", {3900, 4980, 2775, 255}, "Alleen bij HTML uitvoer", {.Enabled = false}};

 protected:
  explicit OpmVenster(std::string naam) : Form(std::move(naam)) {}

  // The heading and the owner of the field: the person PersNr for a person
  // field, else the relation RelNr with both partners. False after its
  // message when the number names no record (the number becomes -1) or the
  // record cannot be read; otherwise the owner's remark mask and first
  // remark line.
  bool ToonEigenaar(int16_t& opmCode, int16_t& opmRecord);
  // The page of the field that starts after OpmRegelStart lines, its lines
  // joined by one blank, or by none where a line break separates them.
  static std::string PaginaTekst(OpmMV77& opm, int16_t opmCode, int16_t opmRecord);
  // The same page with the output flags of its first line, read line by
  // line with each line's record; gelezen is false when a line could not be
  // read (its place in the text shows what the chain gives for it). Each
  // line found is kept with its record and its bytes as the file holds them.
  struct PaginaRegel {
    int16_t record = 0;
    std::string tekst;
    std::string dos;
  };
  struct Pagina {
    std::string tekst;
    int vlaggen = 0;
    bool gelezen = true;
    std::vector<PaginaRegel> regels;
  };
  static Pagina LeesPagina(OpmMV77& opm, int16_t opmCode, int16_t opmRecord);
  void ToonVlaggen(int vlaggen);
  int16_t Vlaggen();
  // In the editor the flags can be changed.
  void VlaggenWijzigbaar();

 private:
  std::array<std::pair<forms::CheckBox*, int>, 5> Vakjes();
};
