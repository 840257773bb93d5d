/*
 * Helpers shared by the windows that edit one record's references: key handling and leave checks
 * for record-number boxes, the last slot split over two boxes, the names shown beside a person
 * number, and the "+"/"-" category boxes mapped to and from a bit mask.
 */
#include "repair/VerwijsVelden.h"

#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "records/PersoonMV77.h"
#include "records/VeldZetten.h"

int16_t VerwijsToets(forms::TextBox& vak, int16_t& KeyCode, int16_t Shift, int16_t modus) {
  std::string tekst = vak.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, modus);
  // On cancel the box keeps its old text, even if the filter changed the copy.
  if (actie != kActieAnnuleren) vak.SetText(tekst);
  return actie;
}

bool NummerBevestigd(forms::TextBox& vak, int16_t& KeyCode, int16_t Shift, int16_t& nul,
                     const std::function<void()>& terug) {
  // Every number box uses the person-number filter mode, whatever file its number belongs to;
  // cancel is tested before confirm.
  const int16_t actie = VerwijsToets(vak, KeyCode, Shift, kPersoonNrVeld);
  if (actie == kActieAnnuleren) {
    terug();
    return false;
  }
  if (actie != kActieBevestigen || vak.Text().empty()) return false;
  nul = 0;
  return true;
}

bool RecordNrPast(const std::string& tekst, int16_t soort, int16_t vervolg) {
  if (!ControleerRecordNr(tekst, soort, vervolg)) return false;
  // Only a refusal by this second test shows a message here.
  if (records::GetalUitTekst(tekst)) return true;
  forms::MsgBox("Recordnummer bestaat niet", forms::vbExclamation);
  return false;
}

bool NummerVakGeldig(forms::TextBox& vak, int16_t soort, int16_t vervolg, bool knip) {
  // With knip, "1234567" becomes "12345"; without it all seven digits stay, and RecordNrPast's
  // 16-bit test refuses them.
  std::string tekst = rt::Trim(knip ? rt::Left(vak.Text(), 5) : vak.Text());
  vak.SetText(tekst);
  if (tekst.empty() || RecordNrPast(tekst, soort, vervolg)) return true;
  vak.SetFocus();
  return false;
}

bool Past16Bit(forms::TextBox& vak) {
  if (records::GetalUitTekst(vak.Text())) return true;
  forms::MsgBox("Recordnummer bestaat niet", forms::vbExclamation);
  vak.SetFocus();
  return false;
}

void ToonLaatsteSlot(int16_t waarde, forms::TextBox& slot, forms::TextBox& vervolg) {
  slot.SetText(waarde > 0 ? rt::CStr(waarde) : "");
  // The cast to int comes before the negation, so -32768 gives "32768"; for example -12 fills
  // vervolg with "12" and empties slot, and 0 empties both.
  vervolg.SetText(waarde < 0 ? rt::CStr(-static_cast<int>(waarde)) : "");
}

std::string LaatsteSlotTekst(const forms::TextBox& slot, const forms::TextBox& vervolg) {
  if (!slot.Text().empty()) return slot.Text();
  return rt::CStr(-static_cast<int>(rt::Val(rt::Trim(vervolg.Text()))));
}

void ToonNamen(int16_t nr, forms::Label& voornaam, forms::Label& achternaam) {
  std::string voor;
  std::string achter;
  // A negative number is no person; reading it would only report an error.
  if (nr > 0) PersoonMV77().HeleNaam(nr, voor, achter, "<onbekend>");
  voornaam.SetCaption(voor);
  achternaam.SetCaption(achter);
}

void ToonRubrieken(forms::ControlArray<forms::TextBox>& vakken, std::span<const int> bits, int masker) {
  for (size_t i = 0; i < bits.size(); ++i) vakken(static_cast<int>(i)).SetText((masker & bits[i]) ? "+" : "-");
}

int RubriekMasker(const forms::ControlArray<forms::TextBox>& vakken, std::span<const int> bits) {
  int masker = 0;
  for (size_t i = 0; i < bits.size(); ++i) {
    // Any text but "-" sets the bit, also empty or "+": boxes "+", "-" and "" with bits 1, 2 and 4
    // give 5.
    if (vakken(static_cast<int>(i)).Text() != "-") masker |= bits[i];
  }
  return masker;
}

void WaarschuwZonderEersteOpm(const forms::TextBox& eersteOpm, const forms::ControlArray<forms::TextBox>& vakken) {
  if (!rt::Trim(eersteOpm.Text()).empty()) return;
  // Scans the whole control array, not only the boxes that carry a bit.
  for (int i = vakken.LBound(); i <= vakken.UBound(); ++i) {
    if (vakken(i).Text() != "-") {
      forms::MsgBox("Waarschuwing: geen eerste opmerkingenrecord en wel opmerkingencodes opgegeven",
                    forms::vbExclamation);
      return;
    }
  }
}
