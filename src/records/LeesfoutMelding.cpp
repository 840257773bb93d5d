#include "records/LeesfoutMelding.h"

#include "platform/forms/MsgBox.h"

namespace records {

namespace {

int grens = -1;  // -1: every message is shown
int getoond = 0;

}  // namespace

void MeldLeesfout(const std::string& melding) {
  if (grens >= 0 && getoond >= grens) return;
  ++getoond;
  forms::MsgBox(melding, forms::vbCritical);
}

BeperkLeesfoutMeldingen::BeperkLeesfoutMeldingen(int aantal) : vorigeGrens_(grens), vorigGetoond_(getoond) {
  grens = aantal;
  getoond = 0;
}

BeperkLeesfoutMeldingen::~BeperkLeesfoutMeldingen() {
  grens = vorigeGrens_;
  getoond = vorigGetoond_;
}

}  // namespace records
