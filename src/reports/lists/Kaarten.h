#pragma once
// What the person and relation cards share: the card being written and the
// dialog's range of record numbers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One card. Its lines are gathered in a buffer that is kept from card to
// card and go to the text writer in one piece, as one call of SchrijfTekst
// per line (two for the first) would write them; when the writer would
// wrap or indent them, those calls are made one by one.
class Kaart {
 public:
  Kaart();
  Kaart(const Kaart&) = delete;
  Kaart& operator=(const Kaart&) = delete;

  // The first line: the label of 17 characters, ":    ", the number, blanks
  // up to 40 characters from its first digit, and the number again.
  void Kop(std::string_view label, int16_t nr);
  // A line begins with the word filled to 17 characters and ": ".
  Kaart& Label(std::string_view woord);
  Kaart& operator<<(std::string_view tekst);
  // The text cut or filled with blanks to the width.
  Kaart& Gevuld(std::string_view tekst, size_t breedte);
  // The text and one blank, or nothing when the text is empty.
  Kaart& MetSpatie(std::string_view tekst);
  // The date as plain numbers joined by the date separator; a day of 0 is
  // left out (and a month of 0 with it); nothing when no part is known.
  Kaart& Datum(int16_t dagMaand, int16_t jaar);
  // "ná", "vóór" or "circa" and a blank for the qualifiers N, V and C;
  // nothing otherwise.
  Kaart& Kwalificatie(std::string_view corr);
  // The number without blanks, nothing for 0.
  Kaart& Nr(int16_t nr);
  // The number right-aligned in 6 characters, 6 blanks for 0.
  Kaart& NrVeld(int16_t nr);
  // Ends the line.
  void Einde();
  // Writes the card to the report file.
  void Schrijf();

  // The text of one call of SchrijfTekst, and whether it ends the line (else
  // the next call joins it without a blank).
  struct Oproep {
    size_t begin;
    size_t lengte;
    bool einde;
  };
  struct Buffers {
    std::string tekst;  // the lines, each with its CR LF
    std::vector<Oproep> oproepen;
  };

 private:
  void oproep(bool einde);

  Buffers& buffers_;
  size_t oproepBegin_ = 0;
  size_t regelBegin_ = 0;
  size_t langste_ = 0;
};

// The range of a card dialog from its two boxes, kept within 2 .. laatste:
// the administration record is never printed as a card. False when to lies
// below from.
bool KaartReeks(int16_t& van, int16_t& tot, int16_t laatste);
