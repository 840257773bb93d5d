#include "viewer/ToonBestand.h"

#include "base/Hoofdmodule.h"
#include "viewer/ToonTekst.h"

void ToonBestand(const std::string& pad, const std::string& titel) {
  HM().TekstFile = pad;
  ToonTekst& viewer = forms::get<ToonTekst>();
  viewer.SetCaption(titel);
  viewer.Show(forms::vbModal);
}
