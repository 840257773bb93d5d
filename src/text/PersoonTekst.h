#pragma once
// A person described as one running text, as the picker's information window
// and the confirmation of a found person show it: names and number, birth and
// baptism, occupation, death and burial, then every relation followed by its
// partner described the same way. The routines use PersNr as their working
// record number and leave it changed.
#include <cstdint>
#include <string>

// The person's text followed by the texts of the relations and partners;
// "<< Geen gegevens gevonden >>" when the person cannot be read.
std::string PersInfoTekst(int16_t persoonNr);

// One person without relations; "<< Geen gegevens gevonden >>" when the
// record cannot be read.
std::string PersoonTekst(int16_t persoonNr);

// Every relation of the person with its partner: the women of the relations
// for kant 0 (the person is a man), the men otherwise. Empty when the person
// cannot be read or has no relations.
std::string PartnerTekst(int16_t persoonNr, int16_t kant);

// The names beside a person-number field: the number as text (empty for 0)
// and the first names and surname, "?????" when the person cannot be read.
// PersNr stays as it is.
void PersoonNaam(int16_t persoonNr, std::string& voorNamen, std::string& achterNaam, std::string& nrTekst);
