#include "settings/IniWeergave.h"

#include "base/Hoofdmodule.h"
#include "settings/IniTekst.h"
#include "settings/InstellingenSamenvoegen.h"

void IniWeergave::Getoond() {
  Instellingen& instellingen = HM();
  voor_ = instellingen;
  zet_();
  getoond_ = instellingen;
  instellingen = *voor_;
}

void IniWeergave::Zet() const {
  Hoofdmodule& hm = HM();
  const Instellingen nu = hm;
  zet_();
  if (!voor_) return;
  // A dialog left wholly as it showed the settings changes none of them.
  if (ini::BestandsTekst(hm) == ini::BestandsTekst(getoond_)) {
    static_cast<Instellingen&>(hm) = nu;
    return;
  }
  NoteerGetoond(*voor_, getoond_, hm, hm.InstellingenInBestand, hm.Getoond);
}
