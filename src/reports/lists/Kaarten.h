#pragma once
// What the person and relation cards share: the card being written and the
// dialog's range of record numbers.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/CodePage.h"

// One card. Its lines are gathered in a buffer that is kept from card to
// card and go to the text writer in one piece, as one call of SchrijfTekst
// per line would write them (two for the first: its label, then the rest);
// when the writer would wrap or indent them, those calls are made one by
// one.
class Kaart {
 public:
  Kaart();
  Kaart(const Kaart&) = delete;
  Kaart& operator=(const Kaart&) = delete;

  // The first line: the label of 17 characters, ":    ", the number, blanks
  // up to 40 characters from its first digit, and the number again.
  void Kop(std::string_view label, int16_t nr);
  // A line begins with the word filled to 17 characters and ": ".
  Kaart& Label(std::string_view woord) {
    // The blanks and ": " as one piece of known length, the word over them.
    static constexpr std::string_view kLeeg = "                 : ";
    static_assert(kLeeg.size() == kLabelBreedte + 2);
    char* label = plek(kLeeg.size());
    std::memcpy(label, kLeeg.data(), kLeeg.size());
    woord.copy(label, kLabelBreedte);
    grootte_ += kLeeg.size();
    return *this;
  }
  Kaart& operator<<(std::string_view tekst) {
    voegToe(tekst);
    return *this;
  }
  // A text as the record files hold it (code page 437), translated as it
  // is added: the names and places of every card pass here.
  struct Dos {
    std::string_view tekst;
  };
  Kaart& operator<<(Dos dos) {
    char* begin = plek(dos.tekst.size());
    grootte_ += static_cast<size_t>(DosNaarWindows(dos.tekst, begin) - begin);
    return *this;
  }
  // The text cut or filled with blanks to the width.
  Kaart& Gevuld(std::string_view tekst, size_t breedte) {
    tekst = tekst.substr(0, breedte);
    voegToe(tekst);
    voegToe(breedte - tekst.size(), ' ');
    return *this;
  }
  Kaart& Gevuld(Dos dos, size_t breedte) {
    dos.tekst = dos.tekst.substr(0, breedte);
    *this << dos;
    voegToe(breedte - dos.tekst.size(), ' ');
    return *this;
  }
  // The text and one blank, or nothing when the text is empty.
  Kaart& MetSpatie(Dos dos) {
    if (!dos.tekst.empty()) {
      *this << dos;
      voegToe(1, ' ');
    }
    return *this;
  }
  // The date as plain numbers joined by the date separator; a day of 0 is
  // left out (and a month of 0 with it); nothing when no part is known.
  Kaart& Datum(int16_t dagMaand, int16_t jaar);
  // "ná", "vóór" or "circa" and a blank for the qualifiers N, V and C;
  // nothing otherwise.
  Kaart& Kwalificatie(std::string_view corr);
  // An event of a record: its label, place and stored date.
  struct Gebeurtenis {
    std::string_view label;
    Dos plaats;
    int16_t dagMaand;
    int16_t jaar;
  };
  // Two events on a line each, the first with its qualifier; for the
  // qualifier T ("between") the first's label and place, and below them the
  // two dates as a span.
  void Paar(const Gebeurtenis& eerste, std::string_view corr, const Gebeurtenis& tweede);
  // The number without blanks, nothing for 0.
  Kaart& Nr(int16_t nr);
  // The number right-aligned in 6 characters, 6 blanks for 0.
  Kaart& NrVeld(int16_t nr);
  // Ends the line.
  void Einde() {
    langste_ = std::max(langste_, grootte_ - regelBegin_);
    regelEinden_[regels_++] = static_cast<uint32_t>(grootte_);
    char* regelEinde = plek(2);
    regelEinde[0] = '\r';
    regelEinde[1] = '\n';
    grootte_ += 2;
    regelBegin_ = grootte_;
    // A card longer than this goes out in parts, each written as the card.
    if (regels_ == regelEinden_.size()) Schrijf();
  }
  // Writes the card, or what is left of it, to the report file.
  void Schrijf();

 private:
  static constexpr size_t kLabelBreedte = 17;

  // Room for n more characters at the end of the text: a card is some
  // hundred short appends, for every record of a range.
  char* plek(size_t n) {
    if (grootte_ + n > tekst_.size()) groei(n);
    return tekst_.data() + grootte_;
  }
  void groei(size_t n);
  void voegToe(std::string_view tekst) {
    std::memcpy(plek(tekst.size()), tekst.data(), tekst.size());
    grootte_ += tekst.size();
  }
  void voegToe(size_t aantal, char teken) {
    std::memset(plek(aantal), teken, aantal);
    grootte_ += aantal;
  }

  std::vector<char>& tekst_;              // the lines, each with its CR LF
  size_t grootte_ = 0;                    // of the text in use
  std::array<uint32_t, 64> regelEinden_;  // where each line's CR LF begins
  size_t regelBegin_ = 0;
  size_t regels_ = 0;
  size_t kopDeel_ = 0;  // the end of the first call of the first line
  size_t langste_ = 0;
};

// The range of a card dialog from its two boxes, kept within 2 .. laatste:
// the administration record is never printed as a card. False when to lies
// below from.
bool KaartReeks(int16_t& van, int16_t& tot, int16_t laatste);
