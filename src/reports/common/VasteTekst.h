#pragma once
// The fixed-length texts of the report options, and how their padding is
// read: a text of blanks and characters of code 0 only counts as empty.
#include <cstddef>
#include <string>
#include <string_view>

// A text of fixed length n: an assignment pads a shorter value with blanks
// and cuts a longer one; before the first assignment it holds n characters
// of code 0.
template <size_t N>
class VasteTekst {
 public:
  VasteTekst() : tekst_(N, '\0') {}
  VasteTekst& operator=(std::string_view waarde) {
    tekst_.assign(waarde.substr(0, N));
    tekst_.resize(N, ' ');
    return *this;
  }
  // The text as stored, padding included.
  const std::string& Tekst() const { return tekst_; }

 private:
  std::string tekst_;
};

// A text that holds nothing but blanks and characters of code 0.
bool IsBlanco(std::string_view tekst);
// The text without the blanks (and characters of code 0) around it.
std::string Getrimd(std::string_view tekst);
