#pragma once
// The four ways the report writers call the text writer, named, and the
// conversion of data texts for HTML output.
#include <string>
#include <string_view>

#include "base/Hoofdmodule.h"
#include "reports/common/ZinOpties.h"
#include "text/TekstSchrijver.h"

namespace kwst {

inline constexpr int16_t kWaar = -1;

inline bool IsHtml() { return HuidigeZinOpties().html; }
// A text from the data or the user, escaped in HTML output.
inline std::string Omgezet(std::string_view tekst) { return IsHtml() ? HtmlTekst(tekst) : std::string(tekst); }
// Joined to what precedes, without a blank.
inline void Aaneen(std::string_view tekst) { SchrijfTekst(tekst, 0, kWaar); }
// After a blank.
inline void Los(std::string_view tekst) { SchrijfTekst(tekst, 0, 0); }
// Ends the paragraph; an empty line when nothing is pending.
inline void EindeAlinea() { SchrijfTekst("", kWaar, kWaar); }
// A data text between voor and na, escaped in HTML output, joined to what precedes
// or after a blank; without a copy of the text in plain output.
void AaneenOmgezet(std::string_view voor, std::string_view tekst, std::string_view na = {});
void LosOmgezet(std::string_view voor, std::string_view tekst, std::string_view na = {});
inline void LosOmgezet(std::string_view tekst) { LosOmgezet({}, tekst); }
// A line of its own: a pending paragraph is ended first.
inline void Regel(std::string_view tekst) {
  if (HM().UitvoerKolom != 0 || !HM().RestTekst.empty()) EindeAlinea();
  SchrijfTekst(tekst, kWaar, kWaar);
}

}  // namespace kwst
