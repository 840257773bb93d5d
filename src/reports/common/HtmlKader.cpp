/*
 * Writes an HTML report's head and foot, or the text tail, as lines through kwst::Regel. Each
 * optional text is skipped when blank, trimmed unless its as-stored flag is set, and escaped with
 * HtmlTekst.
 */
#include "reports/common/HtmlKader.h"

#include "reports/common/SchrijfHulp.h"
#include "reports/common/VasteTekst.h"
#include "text/TekstSchrijver.h"

namespace {

constexpr char kQuote = '"';

void regel(const std::string& tekst) { kwst::Regel(tekst); }

std::string html(const std::string& tekst, bool zoalsOpgeslagen = false) {
  return HtmlTekst(zoalsOpgeslagen ? tekst : Getrimd(tekst));
}

// Callers pass a target that is already escaped.
std::string link(const std::string& doel) { return "<A HREF=" + std::string(1, kQuote) + doel + kQuote + ">"; }

}  // namespace

void SchrijfHtmlKop(const HtmlKaderTeksten& t) {
  // From the head on the report file is an HTML page.
  HM().HtmlRegels = true;
  ZetInspringing(kwst::kWaar, 0);
  regel("<HTML>");
  regel("<HEAD>");
  regel("<TITLE>");
  // The names are escaped but not trimmed.
  regel(t.rapportWoord + " " + HtmlTekst(t.voornaam) + " " + HtmlTekst(t.achternaam));
  regel("</TITLE>");
  regel("</HEAD>");
  regel("<!--Gemaakt met MV77 voor Windows -->");
  regel("<BODY>");
  regel("<A NAME=TOP>");
  if (!IsBlanco(t.titel)) regel("<CENTER><H1>" + html(t.titel, t.titelZoalsOpgeslagen) + "</H1></CENTER>");
  // A blank line before a filled one keeps its place; blank lines after the
  // last filled one are left out.
  size_t laatste = 0;
  // Example: inleiding {"", "x", ""} gives laatste 2, so an empty H3 is written and then x, while
  // the third is dropped.
  for (size_t k = 0; k < t.inleiding.size(); ++k) {
    if (!IsBlanco(t.inleiding[k])) laatste = k + 1;
  }
  for (size_t k = 0; k < laatste; ++k) {
    regel("<H3>" + html(t.inleiding[k], t.inleidingZoalsOpgeslagen) + "</H3><BR>");
  }
}

void SchrijfHtmlVoet(const HtmlKaderTeksten& t) {
  auto onderdeel = [](const std::string& tekst) {
    regel("");
    regel(tekst);
  };
  // Each foot item follows an empty line.
  if (!IsBlanco(t.copyright)) onderdeel("<BR><CENTER>&copy;" + html(t.copyright) + "</CENTER><BR>");
  if (!IsBlanco(t.maakTekst)) onderdeel("<CENTER>" + html(t.maakTekst) + "</CENTER><BR>");
  if (!IsBlanco(t.emailAdres)) {
    const std::string adres = html(t.emailAdres);
    // The escaped address serves as both the mailto target and the visible text.
    onderdeel(html(t.emailTekst, t.emailTekstZoalsOpgeslagen) + " " + link("mailto:" + adres) + adres + "</A><BR>");
  }
  if (!IsBlanco(t.homePageURL)) {
    onderdeel(html(t.urlLabelTekst) + " " + link(html(t.homePageURL)) + html(t.urlTekstTekst) + "</A><BR>");
  }
  if (!IsBlanco(t.pwrHomeURL)) onderdeel(link(html(t.pwrHomeURL)) + html(t.pwrHomeTekst) + "</A><BR>");
  // Always written, even when every other item is blank.
  onderdeel("<CENTER><A HREF=#TOP>" + std::string(1, kQuote) + "Terug naar de top" + kQuote + "</A></CENTER><BR>");
  regel("<HR>");
  regel("</BODY>");
  regel("</HTML>");
}

void SchrijfTekstStaart(const HtmlKaderTeksten& t) {
  regel("");
  regel("");
  SchrijfStaartRegels(t);
}

void SchrijfStaartRegels(const HtmlKaderTeksten& t) {
  // Trimmed but not escaped, because this tail is plain text.
  if (!IsBlanco(t.copyright)) regel(std::string(10, ' ') + Getrimd(t.copyright));
  if (!IsBlanco(t.maakTekst)) regel(std::string(10, ' ') + Getrimd(t.maakTekst));
}
