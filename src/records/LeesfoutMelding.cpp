#include "records/LeesfoutMelding.h"

#include "platform/forms/MsgBox.h"

namespace records {

namespace {

BeperkLeesfoutMeldingen* actief = nullptr;  // none: every message is shown

}  // namespace

void MeldLeesfout(const std::string& melding, std::string_view record, int16_t nr) {
  if (actief) {
    if (!record.empty()) actief->onleesbaar_.emplace(record, nr);
    if (actief->getoond_ >= actief->grens_) return;
    ++actief->getoond_;
  }
  forms::MsgBox(melding, forms::vbCritical);
}

BeperkLeesfoutMeldingen::BeperkLeesfoutMeldingen(int aantal) : grens_(aantal), vorige_(actief) { actief = this; }

BeperkLeesfoutMeldingen::~BeperkLeesfoutMeldingen() {
  // Limits end in the reverse order of their start, unless one is kept by
  // an object that outlives a later one: it then leaves the chain without
  // ending the later one.
  BeperkLeesfoutMeldingen** plek = &actief;
  while (*plek && *plek != this) plek = &(*plek)->vorige_;
  if (*plek) *plek = vorige_;
}

}  // namespace records
