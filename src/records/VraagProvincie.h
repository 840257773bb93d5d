#pragma once
// The province prompt of the place lookup: shows the window "Invoer Plaats -
// Provinciecode" modally for the place named in ProvPlaatsNm and leaves the
// two-character code typed in ProvCode. The window has no cancel.
//
// The window lives above the record classes, so its layer installs it here
// (KoppelVensters) before any place is looked up; without it the prompt is
// skipped and ProvCode keeps what the lookup put there.
void ZetVraagProvincie(void (*vraag)());
void VraagProvincie();
