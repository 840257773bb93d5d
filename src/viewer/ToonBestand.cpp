/*
 * The path reaches the viewer through HM().TekstFile, which must be set before the viewer loads
 * and reads it.
 */
#include "viewer/ToonBestand.h"

#include "base/Hoofdmodule.h"
#include "viewer/ToonTekst.h"

void ToonBestand(const std::string& pad, const std::string& titel, std::optional<bool> html) {
  HM().TekstFile = pad;
  ToonTekst& viewer = forms::get<ToonTekst>();
  viewer.SetCaption(titel);
  if (html) viewer.ZetHtmlKeuze(*html);
  viewer.Show(forms::vbModal);
}
