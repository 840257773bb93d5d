/*
 * Builds each card as plain text in one buffer shared by all cards. The helpers reserve room with
 * plek, write and advance grootte_, and Einde records each line's end. Schrijf sends the card out
 * and resets the counters, so the next card reuses the buffer from its start. One card is
 * therefore written out before another is begun.
 */
#include "reports/lists/Kaarten.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

#include "base/Hoofdmodule.h"
#include "dates/Datum.h"
#include "text/TekstSchrijver.h"

namespace {

constexpr int16_t kWaar = -1;

// Kept from card to card, so that its memory is reused: every card of a
// range passes here.
std::vector<char>& KaartTekst() {
  static std::vector<char> tekst;
  return tekst;
}

}  // namespace

Kaart::Kaart() : tekst_(KaartTekst()) {}

// Grows to at least double, or to what is needed plus 4096: an empty buffer asked for 19 bytes
// becomes 4115.
void Kaart::groei(size_t n) { tekst_.resize(std::max(2 * tekst_.size(), grootte_ + n + 4096)); }

void Kaart::Kop(std::string_view label, int16_t nr) {
  Gevuld(label, kLabelBreedte);
  voegToe(":    ");
  // kopDeel_ ends the label part, which is written apart when the lines go out one by one.
  kopDeel_ = grootte_;
  char getal[8];
  const std::string_view cijfers(getal, static_cast<size_t>(std::to_chars(getal, std::end(getal), nr).ptr - getal));
  voegToe(cijfers);
  // For 123: "123", 37 blanks and "123", so the second copy starts 40 characters after the first
  // digit.
  voegToe(40 - cijfers.size(), ' ');
  voegToe(cijfers);
  Einde();
}

Kaart& Kaart::Datum(int16_t dagMaand, int16_t jaar) {
  if (dagMaand != 0 || jaar != 0) {
    char* begin = plek(kDatumDelenRuimte);
    // dagMaand is split into its hundreds and its last two digits, e.g. 1503 into 15 and 3.
    const char* einde = SchrijfDatumDelen(begin, HM().DatumSep, static_cast<int16_t>(dagMaand / 100),
                                          static_cast<int16_t>(dagMaand % 100), jaar);
    grootte_ += static_cast<size_t>(einde - begin);
  }
  return *this;
}

Kaart& Kaart::Kwalificatie(std::string_view corr) {
  if (corr == "N") return *this << "n\xE1 ";
  if (corr == "V") return *this << "v\xF3\xF3r ";
  if (corr == "C") return *this << "circa ";
  return *this;
}

void Kaart::Paar(const Gebeurtenis& eerste, std::string_view corr, const Gebeurtenis& tweede) {
  if (corr != "T") {
    Label(eerste.label).MetSpatie(eerste.plaats).Kwalificatie(corr).Datum(eerste.dagMaand, eerste.jaar).Einde();
    Label(tweede.label).MetSpatie(tweede.plaats).Datum(tweede.dagMaand, tweede.jaar).Einde();
    return;
  }
  Label(eerste.label) << eerste.plaats;
  Einde();
  // 19 blanks put the span under the text after the label's ": ".
  voegToe(kLabelBreedte + 2, ' ');
  *this << "tussen ";
  Datum(eerste.dagMaand, eerste.jaar) << " en ";
  Datum(tweede.dagMaand, tweede.jaar).Einde();
}

Kaart& Kaart::Nr(int16_t nr) {
  if (nr != 0) {
    char* begin = plek(8);
    grootte_ += static_cast<size_t>(std::to_chars(begin, begin + 8, nr).ptr - begin);
  }
  return *this;
}

Kaart& Kaart::NrVeld(int16_t nr) {
  if (nr == 0) {
    voegToe(6, ' ');
    return *this;
  }
  char getal[8];
  const auto lengte = static_cast<size_t>(std::to_chars(getal, std::end(getal), nr).ptr - getal);
  // An int16 takes at most 6 characters ("-32768"), so the padding never goes below 0; 42 gives "
  // 42".
  voegToe(6 - lengte, ' ');
  voegToe(std::string_view(getal, lengte));
  return *this;
}

void Kaart::Schrijf() {
  if (grootte_ == 0) return;
  const std::string_view tekst(tekst_.data(), grootte_);
  // When SchrijfHeleRegels declines, each line goes out in its own call, the first split at
  // kopDeel_ when Kop wrote it.
  if (!SchrijfHeleRegels(tekst, langste_)) {
    size_t begin = 0;
    for (size_t r = 0; r < regels_; ++r) {
      if (begin == 0 && kopDeel_ > 0) {
        SchrijfTekst(tekst.substr(0, kopDeel_), 0, kWaar);
        begin = kopDeel_;
      }
      SchrijfTekst(tekst.substr(begin, regelEinden_[r] - begin), kWaar, kWaar);
      // The line's CR LF is skipped.
      begin = regelEinden_[r] + 2;
    }
  }
  grootte_ = regelBegin_ = regels_ = kopDeel_ = langste_ = 0;
}

bool KaartReeks(int16_t& van, int16_t& tot, int16_t laatste) {
  if (van < 2) van = 2;
  if (tot > laatste) tot = laatste;
  return tot >= van;
}
