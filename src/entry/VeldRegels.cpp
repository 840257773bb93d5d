/*
 * Binds handlers to the edit windows' boxes by kind of field, and runs the leave checks. Each
 * binder sets KeyDown, and for most kinds LostFocus, as lambdas that hold the boxes by reference,
 * so the boxes must outlive their handlers. Enter, which the filter answers with the confirm
 * action, runs the same leave check as losing the focus. The static leave checks write the cleaned
 * or converted text back into the box and put the focus back on refusal, so a save can call them
 * again before it writes. Every key goes through Filter first.
 */
#include "entry/VeldRegels.h"

#include <string>

#include "dates/Datum.h"
#include "fields/InvoerControle.h"
#include "fields/InvoerToetsen.h"
#include "fields/PlaatsControle.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"
#include "text/Gezindte.h"
#include "text/PersoonTekst.h"

// The key filter works on a copy of the text; on cancel the copy is dropped and Back runs with the
// box untouched.
int16_t VeldRegels::Filter(forms::TextBox& box, int16_t& KeyCode, int16_t Shift, int16_t modus) {
  std::string tekst = box.Text();
  int16_t actie = kActieGeen;
  VerwerkToets(KeyCode, tekst, actie, Shift, modus);
  if (actie == kActieAnnuleren) {
    terug_();
    return actie;
  }
  box.SetTypedText(tekst);
  return actie;
}

void VeldRegels::Naam(forms::TextBox& box) {
  box.KeyDown = [this, &box](int16_t& KeyCode, int16_t Shift) {
    // Enter trims at once, as leaving does; any other action leaves the text as typed.
    if (Filter(box, KeyCode, Shift, kTekstVeld) == kActieBevestigen) box.SetText(rt::Trim(box.Text()));
  };
  box.LostFocus = [&box] { box.SetText(rt::Trim(box.Text())); };
}

void VeldRegels::Plat(forms::TextBox& box) {
  box.KeyDown = [this, &box](int16_t& KeyCode, int16_t Shift) { Filter(box, KeyCode, Shift, kTekstVeld); };
}

void VeldRegels::Datum(forms::TextBox& box) {
  box.KeyDown = [this, &box](int16_t& KeyCode, int16_t Shift) {
    if (Filter(box, KeyCode, Shift, kDatumVeld) == kActieBevestigen) DatumVerlaten(box);
  };
  // The user types into an empty box rather than over the template.
  box.GotFocus = [&box] {
    if (box.Text() == LegeDatum()) box.SetText("");
  };
  box.LostFocus = [&box] { DatumVerlaten(box); };
}

void VeldRegels::Plaats(forms::TextBox& naam, forms::Label& code) {
  naam.KeyDown = [this, &naam, &code](int16_t& KeyCode, int16_t Shift) {
    if (Filter(naam, KeyCode, Shift, kTekstVeld) == kActieBevestigen) PlaatsVerlaten(naam, code);
  };
  naam.LostFocus = [&naam, &code] { PlaatsVerlaten(naam, code); };
}

// naGeldig is copied into the leave lambda that KeyDown and LostFocus both hold, so it runs only
// after CorrCodeVerlaten accepts the box.
void VeldRegels::CorrCode(forms::TextBox& box, std::function<void()> naGeldig) {
  auto verlaten = [&box, naGeldig] {
    if (CorrCodeVerlaten(box)) naGeldig();
  };
  box.KeyDown = [this, &box, verlaten](int16_t& KeyCode, int16_t Shift) {
    if (Filter(box, KeyCode, Shift, kTekstVeld) == kActieBevestigen) verlaten();
  };
  // Each typed letter replaces the whole text, so the box holds only the last letter typed.
  box.KeyPress = [&box](int16_t& KeyAscii) { Hoofdletter(box, KeyAscii); };
  box.LostFocus = verlaten;
}

void VeldRegels::Code(forms::TextBox& code, forms::Label& naam) {
  code.KeyDown = [this, &code, &naam](int16_t& KeyCode, int16_t Shift) {
    if (Filter(code, KeyCode, Shift, kTekstVeld) == kActieBevestigen) CodeVerlaten(code, naam);
  };
  code.LostFocus = [&code, &naam] { CodeVerlaten(code, naam); };
}

void VeldRegels::PersoonNr(forms::TextBox& nr, forms::TextBox& voornaam, forms::TextBox& achternaam) {
  nr.KeyDown = [this, &nr, &voornaam, &achternaam](int16_t& KeyCode, int16_t Shift) {
    // Enter in an empty number box does nothing, while leaving it empty clears both names through
    // PersoonNrVerlaten.
    if (Filter(nr, KeyCode, Shift, kPersoonNrVeld) == kActieBevestigen && !nr.Text().empty()) {
      PersoonNrVerlaten(nr, voornaam, achternaam);
    }
  };
  nr.LostFocus = [&nr, &voornaam, &achternaam] { PersoonNrVerlaten(nr, voornaam, achternaam); };
  // The name boxes get the free-text rules as well, so they are trimmed when left.
  Naam(voornaam);
  Naam(achternaam);
}

void VeldRegels::EigenVerlaten(forms::TextBox& box, std::function<void()> verlaten, bool alleenGevuld, int16_t modus) {
  box.KeyDown = [this, &box, verlaten, alleenGevuld, modus](int16_t& KeyCode, int16_t Shift) {
    // With alleenGevuld set, Enter in an empty box runs nothing, but LostFocus still runs verlaten
    // whatever the box holds.
    if (Filter(box, KeyCode, Shift, modus) == kActieBevestigen && !(alleenGevuld && box.Text().empty())) {
      verlaten();
    }
  };
  box.LostFocus = verlaten;
}

bool VeldRegels::DatumVerlaten(forms::TextBox& box) {
  std::string tekst = box.Text();
  // The check may rewrite the text, and the box receives it back whether the date was accepted or
  // not.
  bool geldig = ControleerDatum(tekst);
  box.SetText(tekst);
  if (!geldig) box.SetFocus();
  return geldig;
}

bool VeldRegels::PlaatsVerlaten(forms::TextBox& naam, forms::Label& code) {
  std::string naamTekst = rt::Trim(naam.Text());
  std::string codeTekst = code.Caption();
  // Name and code label are both written back from the check's results, on refusal as well.
  bool geldig = ControleerPlaats(codeTekst, naamTekst, 0);
  naam.SetText(naamTekst);
  code.SetCaption(codeTekst);
  if (!geldig) naam.SetFocus();
  return geldig;
}

bool VeldRegels::CorrCodeVerlaten(forms::TextBox& box) {
  std::string tekst = rt::Trim(box.Text());
  box.SetText(tekst);
  // The comparison is case-sensitive; in a box bound by CorrCode, Hoofdletter has already turned
  // the letter into upper case.
  if (tekst.empty() || tekst == "C" || tekst == "V" || tekst == "N" || tekst == "T") return true;
  forms::MsgBox("Alleen C (Circa), V (Voor), N (Na) of T (Tussen) toegestaan", forms::vbExclamation);
  box.SetFocus();
  return false;
}

void VeldRegels::CodeVerlaten(forms::TextBox& code, forms::Label& naam) {
  code.SetText(rt::Trim(code.Text()));
  // A code is never refused: the label shows whatever GezindteNaam answers for it.
  naam.SetCaption(GezindteNaam(code.Text()));
}

bool VeldRegels::PersoonNrGeldig(forms::TextBox& nr) {
  nr.SetText(rt::Trim(nr.Text()));
  // An empty box is accepted; any other text must be a normal record of the person file.
  if (nr.Text().empty() || ControleerRecordNr(nr.Text(), kPersoonsbestand, kNormaalRecord)) return true;
  nr.SetFocus();
  return false;
}

bool VeldRegels::PersoonNrVerlaten(forms::TextBox& nr, forms::TextBox& voornaam, forms::TextBox& achternaam) {
  if (!PersoonNrGeldig(nr)) return false;
  if (nr.Text().empty()) {
    voornaam.SetText("");
    achternaam.SetText("");
    return true;
  }
  std::string voor, achter, nrTekst;
  // PersoonNaam also answers the number's text, which replaces what was typed.
  PersoonNaam(static_cast<int16_t>(rt::Val(nr.Text())), voor, achter, nrTekst);
  nr.SetText(nrTekst);
  voornaam.SetText(voor);
  achternaam.SetText(achter);
  return true;
}

void VeldRegels::Hoofdletter(forms::TextBox& box, int16_t& KeyAscii) {
  if (KeyAscii < ' ') return;  // Backspace and Enter keep their own meaning
  box.SetText(std::string(1, rt::UCaseChar(static_cast<char>(KeyAscii))));
  // Zeroing the key keeps it from being typed in after the text was replaced, so the box holds one
  // letter.
  KeyAscii = 0;
}
