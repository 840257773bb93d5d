#pragma once
// The page frame around an HTML report: a head with the page title, the
// anchor of the top, a centred title and up to three introduction lines; a
// foot with the copyright and made-with lines, the mail, home-page and
// association links and the link back to the top. In text output only a
// short tail of the copyright and made-with lines remains. Every report
// writer that can write HTML passes its own texts; blank texts (blanks and
// characters of code 0 only) are left out, the others trimmed (unless a
// flag below asks for a text as stored). Every text
// from the data or the user is escaped, also inside link targets, which are
// always quoted.
#include <array>
#include <string>

struct HtmlKaderTeksten {
  std::string rapportWoord;  // first word of the page title ("Kwartierstaat")
  std::string voornaam;      // the main person's first names and surname
  std::string achternaam;
  std::string titel;
  std::array<std::string, 3> inleiding;
  std::string copyright;
  std::string maakTekst;
  std::string emailAdres;
  std::string emailTekst;
  std::string homePageURL;
  std::string urlLabelTekst;  // the text before the home-page link
  std::string urlTekstTekst;  // the text of the home-page link
  std::string pwrHomeURL;
  std::string pwrHomeTekst;
  // The descendant reports write their title as stored, padding included,
  // the chart its introduction lines and the genealogy and its index the
  // text before the mail link; the ahnentafel reports trim them all.
  bool titelZoalsOpgeslagen = false;
  bool inleidingZoalsOpgeslagen = false;
  bool emailTekstZoalsOpgeslagen = false;
};

// Written through the text writer into the open report, each item a line
// of its own; the head sets the hanging indentation to 0 first, and tells
// the text writer that the file is an HTML page.
void SchrijfHtmlKop(const HtmlKaderTeksten& teksten);
void SchrijfHtmlVoet(const HtmlKaderTeksten& teksten);
// Two empty lines, then the copyright and made-with lines, each after ten
// blanks at the indentation in force.
void SchrijfTekstStaart(const HtmlKaderTeksten& teksten);
// Only the copyright and made-with lines of that tail.
void SchrijfStaartRegels(const HtmlKaderTeksten& teksten);
