#pragma once
// A text file as the viewer cuts it: pages of 70 lines, each line in column
// pages of 80 characters. Only one page is held at a time: a page is read
// from the start of the file each time it is shown. Tabs (the dumps and the
// ASCII export are tab-separated) are expanded to their stops first, so
// that a column page is 80 columns on the screen and on paper alike.
#include <string>

#include "platform/files/Error.h"

inline constexpr int kRegelsPerPagina = 70;
inline constexpr int kKolommenPerPagina = 80;

struct TekstMaat {
  int regels = 0;
  // The largest (line length / 80) + 1 over all lines, so a line of exactly
  // 80 characters has a second, blank column page; 0 without lines.
  int kolomPaginas = 0;
  int paginas = 0;
};

files::Error MeetTekst(const std::string& pad, TekstMaat& maat);

// Column page `kolom` of page `pagina` (both from 1) as the text area shows
// it: every line preceded by CR LF, so the text starts with an empty line;
// a line shorter than the column page's start shows as blanks.
files::Error LeesPagina(const std::string& pad, int kolom, int pagina, std::string& tekst);
