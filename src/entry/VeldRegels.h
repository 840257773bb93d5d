#pragma once
// How the entry fields of the edit windows react to keys, to being left and
// to cancelling, by kind of field. A window binds each of its fields once
// with the rules of its kind; the leave checks are also offered on their
// own, so that a save can run them again before it writes anything.
#include <cstdint>
#include <functional>

#include "platform/forms/Forms.h"

class VeldRegels {
 public:
  // terug: the window's Back operation, run by Escape and F10 in any field.
  explicit VeldRegels(std::function<void()> terug) : terug_(std::move(terug)) {}

  // Free text (names, profession): trimmed when left.
  void Naam(forms::TextBox& box);
  // Key filter only: no leave handling, Enter does nothing.
  void Plat(forms::TextBox& box);
  void Datum(forms::TextBox& box);
  void Plaats(forms::TextBox& naam, forms::Label& code);
  // One letter, shown in upper case; naGeldig runs after an accepted leave
  // (it shows or hides the controls of the next event).
  void CorrCode(forms::TextBox& box, std::function<void()> naGeldig);
  // A religion or union-kind code with the name beside it.
  void Code(forms::TextBox& code, forms::Label& naam);
  // A person number with the names beside it.
  void PersoonNr(forms::TextBox& nr, forms::TextBox& voornaam, forms::TextBox& achternaam);
  // A box with a leave handler of the window's own, which Enter runs too
  // (with alleenGevuld only when the box is not empty); the keys are
  // filtered as for a field of the kind modus.
  void EigenVerlaten(forms::TextBox& box, std::function<void()> verlaten, bool alleenGevuld, int16_t modus = 0);

  // The leave checks. Each answers whether the field was accepted; a refused
  // field has the focus back.
  static bool DatumVerlaten(forms::TextBox& box);
  static bool PlaatsVerlaten(forms::TextBox& naam, forms::Label& code);
  static bool CorrCodeVerlaten(forms::TextBox& box);
  static void CodeVerlaten(forms::TextBox& code, forms::Label& naam);
  static bool PersoonNrVerlaten(forms::TextBox& nr, forms::TextBox& voornaam, forms::TextBox& achternaam);
  // The number check of a person-number pair alone, leaving the names as
  // they are: an empty box or a normal person record.
  static bool PersoonNrGeldig(forms::TextBox& nr);

  // The key typed into a one-letter box replaces its text in upper case.
  static void Hoofdletter(forms::TextBox& box, int16_t& KeyAscii);

 private:
  // Runs the key filter of the box's kind; answers its action after writing
  // the filter's text back, or runs Back on cancel.
  int16_t Filter(forms::TextBox& box, int16_t& KeyCode, int16_t Shift, int16_t modus);

  std::function<void()> terug_;
};
