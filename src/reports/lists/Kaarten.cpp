#include "reports/lists/Kaarten.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "base/Hoofdmodule.h"
#include "dates/Datum.h"
#include "text/TekstSchrijver.h"

namespace {

constexpr int16_t kWaar = -1;
constexpr size_t kLabelBreedte = 17;

// Kept from card to card, so that their memory is reused: every card of a
// range passes here.
Kaart::Buffers& KaartBuffers() {
  static Kaart::Buffers buffers;
  return buffers;
}

void VoegGetalToe(std::string& tekst, int16_t nr) {
  char cijfers[8];
  char* einde = std::to_chars(cijfers, std::end(cijfers), nr).ptr;
  tekst.append(cijfers, einde);
}

}  // namespace

Kaart::Kaart() : buffers_(KaartBuffers()) {
  buffers_.tekst.clear();
  buffers_.oproepen.clear();
}

void Kaart::oproep(bool einde) {
  std::string& tekst = buffers_.tekst;
  buffers_.oproepen.push_back({oproepBegin_, tekst.size() - oproepBegin_, einde});
  if (einde) {
    langste_ = std::max(langste_, tekst.size() - regelBegin_);
    tekst += "\r\n";
    regelBegin_ = tekst.size();
  }
  oproepBegin_ = tekst.size();
}

Kaart& Kaart::Gevuld(std::string_view tekst, size_t breedte) {
  tekst = tekst.substr(0, breedte);
  buffers_.tekst.append(tekst).append(breedte - tekst.size(), ' ');
  return *this;
}

Kaart& Kaart::Label(std::string_view woord) { return Gevuld(woord, kLabelBreedte) << ": "; }

void Kaart::Kop(std::string_view label, int16_t nr) {
  std::string& tekst = buffers_.tekst;
  Gevuld(label, kLabelBreedte) << ":    ";
  oproep(false);
  const size_t begin = tekst.size();
  VoegGetalToe(tekst, nr);
  tekst.append(40 - (tekst.size() - begin), ' ');
  VoegGetalToe(tekst, nr);
  oproep(true);
}

Kaart& Kaart::operator<<(std::string_view tekst) {
  buffers_.tekst.append(tekst);
  return *this;
}

Kaart& Kaart::MetSpatie(std::string_view tekst) {
  if (!tekst.empty()) buffers_.tekst.append(tekst).push_back(' ');
  return *this;
}

Kaart& Kaart::Datum(int16_t dagMaand, int16_t jaar) {
  if (dagMaand != 0 || jaar != 0) {
    VoegDatumDeelToe(buffers_.tekst, HM().DatumSep, static_cast<int16_t>(dagMaand / 100),
                     static_cast<int16_t>(dagMaand % 100), jaar);
  }
  return *this;
}

Kaart& Kaart::Kwalificatie(std::string_view corr) {
  if (corr == "N") return *this << "n\xE1 ";
  if (corr == "V") return *this << "v\xF3\xF3r ";
  if (corr == "C") return *this << "circa ";
  return *this;
}

Kaart& Kaart::Nr(int16_t nr) {
  if (nr != 0) VoegGetalToe(buffers_.tekst, nr);
  return *this;
}

Kaart& Kaart::NrVeld(int16_t nr) {
  std::string& tekst = buffers_.tekst;
  if (nr == 0) {
    tekst.append(6, ' ');
    return *this;
  }
  char cijfers[8];
  char* einde = std::to_chars(cijfers, std::end(cijfers), nr).ptr;
  tekst.append(6 - static_cast<size_t>(einde - cijfers), ' ').append(cijfers, einde);
  return *this;
}

void Kaart::Einde() { oproep(true); }

void Kaart::Schrijf() {
  const std::string& tekst = buffers_.tekst;
  if (SchrijfHeleRegels(tekst, langste_)) return;
  for (const Oproep& o : buffers_.oproepen) {
    SchrijfTekst(std::string_view(tekst).substr(o.begin, o.lengte), o.einde ? kWaar : int16_t{0}, kWaar);
  }
}

bool KaartReeks(int16_t& van, int16_t& tot, int16_t laatste) {
  if (van < 2) van = 2;
  if (tot > laatste) tot = laatste;
  return tot >= van;
}
