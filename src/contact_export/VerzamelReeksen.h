#pragma once
// Gathering the series of the contact-service export from the person file.
#include <string>

#include "contact_export/Reekstabel.h"

// Files every undated-qualifier event with a place of every person into the
// table: birth, baptism, death, burial, the banns and marriages of the
// person's relations and, when the setting TRX/GebPlaatsKind is "J", the
// births and baptisms of a woman's children under her surname. Stops the
// table (AantalReeksen -1) when a person cannot be read or the user cancels.
void VerzamelReeksen(Reekstabel& tabel);

// 0 when the surname may be sent; -1 when it holds one of "<>{}" (the user
// is told once per surname, which is remembered as skipped); -2 when the
// user chose Cancel in that message.
int ControleerAchternaam(Reekstabel& tabel, const std::string& naam);
