#pragma once
// The province prompt of the place lookup: shows the window "Invoer Plaats -
// Provinciecode" modally for the place named in ProvPlaatsNm and leaves the
// two-character code typed in ProvCode. The window has no cancel.
void VraagProvincie();
