#pragma once
// Kwartier numbers: the proband has a number n (normally 1), a father 2n and
// a mother 2n + 1. Eighty generations go far beyond any machine integer, so
// the numbers are texts of decimal digits, worked on digit by digit. Blanks
// around a number and leading zeros are ignored: "007" is the number 7, so
// that a number's length always reflects its size. Results carry neither.
#include <cstdint>
#include <string>
#include <string_view>

// 2n + k for the number n; k is 0 (father) or 1 (mother). A character that
// is not a digit counts as 0.
std::string KwstVerdubbel(std::string_view kwartiernummer, int16_t k);

// True (-1) when the number a is greater than or equal to the number b.
int16_t KwstVergelijk(std::string_view a, std::string_view b);

// The generation g with 2^(g-1) <= n < 2^g; 0 for the number 0.
int16_t KwstGeneratie(std::string_view kwartiernummer);

// The number of chart position p (1 the proband, the father of position q at
// 2q, the mother at 2q + 1) for a proband numbered probandnr.
std::string KwartierNrVanPositie(std::string_view probandnr, int32_t p);

// The number as the routines read it: no blanks, no leading zeros ("0" for
// a number without digits other than 0).
std::string KwstGetal(std::string_view kwartiernummer);
