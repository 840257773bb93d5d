#include "settings/IniWeergave.h"

#include "base/Hoofdmodule.h"
#include "settings/InstellingenSamenvoegen.h"

void IniWeergave::Getoond() {
  Instellingen& instellingen = HM();
  voor_ = instellingen;
  zet_();
  getoond_ = instellingen;
  instellingen = *voor_;
}

void IniWeergave::Zet() const {
  zet_();
  if (!voor_) return;
  Hoofdmodule& hm = HM();
  NoteerGetoond(*voor_, getoond_, hm, hm.InstellingenInBestand, hm.Getoond);
}
