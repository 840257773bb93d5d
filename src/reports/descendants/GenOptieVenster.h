#pragma once
// What the options dialogs of the descendant text, index and chart share
// besides their lists: the number fields with their checks, the title and
// introduction lines trimmed when left, and Terug. A number field's keys
// pass through the shared key filter: a cancel (F10) closes the dialog as
// Terug does, without checking the field; Enter runs the field's check.
// Leaving the field runs it too, unless the dialog is being cancelled from
// a number field. OK runs the checks again, as it can be reached without
// leaving a field. When OpslaanVelden is "J", OK stores the choices; a
// choice left as the dialog showed it is no change of this program's own
// (settings/IniWeergave.h).
#include <cstdint>
#include <initializer_list>
#include <map>

#include "platform/forms/Forms.h"
#include "reports/descendants/GenOpties.h"
#include "settings/IniWeergave.h"

class GenOptieVenster : public forms::Form {
 protected:
  using Form::Form;

  // A number field checked by regel. With enterControleert false, Enter
  // only confirms the text and the check waits until the field is left.
  void GetalVeld(forms::TextBox& veld, const genopties::VeldRegel& regel, bool enterControleert = true);
  // Text fields trimmed when left.
  static void TekstVelden(std::initializer_list<forms::TextBox*> velden);
  // The check of a number field; false when refused (the message shown and
  // the focus back in the field).
  bool GetalGoed(forms::TextBox& veld);
  // PersNr -1, and the dialog closes.
  void Terug();

  // Hands the dialog's choices to IniZet, from its fields.
  virtual void ZetKeuzes() const = 0;
  // The end of loading: the fields show the stored choices.
  void KeuzesGetoond() { weergave_.Getoond(); }
  // Under the storing rule: the choices into the settings, and the settings
  // file rewritten.
  void BewaarKeuzes() const;

 private:
  void GetalToets(forms::TextBox& veld, int16_t& KeyCode, int16_t Shift, bool enterControleert);
  void GetalVerlaten(forms::TextBox& veld);

  std::map<const forms::TextBox*, genopties::VeldRegel> regels_;
  // Set while the dialog closes through a cancel from inside a number
  // field, so that leaving the field does not check it.
  bool terug_ = false;
  IniWeergave weergave_{[this] { ZetKeuzes(); }};
};
