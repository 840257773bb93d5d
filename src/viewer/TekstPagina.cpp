/*
 * Measures a text file and cuts one page out of it for the viewer. Both read the file from its
 * start through LeesRegels, which opens it on a free number, passes each tab-expanded line to a
 * callback until that answers false or the file ends, and closes it again.
 */
#include "viewer/TekstPagina.h"

#include "platform/files/NumberedFiles.h"
#include "platform/runtime/Tabs.h"
#include "platform/runtime/Text.h"

namespace {

// Opens the file on a free number, hands every line to `regel`, its tabs
// expanded, until it answers false or the file ends, and closes it again.
template <class Regel>
files::Error LeesRegels(const std::string& pad, Regel regel) {
  int nr = files::FreeFile();
  files::Error fout = files::OpenInput(nr, pad);
  if (fout.failed()) return fout;
  std::string tekst;
  while (!files::Eof(nr)) {
    fout = files::LineInput(nr, tekst);
    if (fout.failed() || !regel(rt::ExpandTabs(tekst))) break;
  }
  files::Close(nr);
  return fout;
}

}  // namespace

files::Error MeetTekst(const std::string& pad, TekstMaat& maat) {
  maat = {};
  files::Error fout = LeesRegels(pad, [&maat](const std::string& regel) {
    ++maat.regels;
    int kolommen = static_cast<int>(regel.size()) / kKolommenPerPagina + 1;
    if (kolommen > maat.kolomPaginas) maat.kolomPaginas = kolommen;
    return true;
  });
  // Rounded up, so 71 lines make (71 + 69) / 70 = 2 pages.
  maat.paginas = (maat.regels + kRegelsPerPagina - 1) / kRegelsPerPagina;
  return fout;
}

files::Error LeesPagina(const std::string& pad, int kolom, int pagina, std::string& tekst) {
  tekst.clear();
  long eerste = static_cast<long>(pagina - 1) * kRegelsPerPagina;
  long laatste = eerste + kRegelsPerPagina;
  long nummer = 0;
  // The line is padded with this many blanks and cut from character opvulling.size() + 1, so a
  // short line still yields blanks; for kolom 2 that is 80 blanks and characters 81 to 160.
  std::string opvulling(static_cast<size_t>(kolom - 1) * kKolommenPerPagina, ' ');
  return LeesRegels(pad, [&](const std::string& regel) {
    if (nummer++ >= eerste) {
      tekst += "\r\n" + rt::Mid(regel + opvulling, static_cast<long>(opvulling.size()) + 1, kKolommenPerPagina);
    }
    return nummer < laatste;
  });
}
