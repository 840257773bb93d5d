#pragma once
// What the option dialogs of every report fill the options with and store
// in the settings: the made-with and copyright lines of the page foot, and
// a flag as the settings keep it.
#include <string>
#include <string_view>

// The made-with line of the reports.
inline constexpr std::string_view kKwMaakTekst = "Gemaakt met MV77 voor Windows";

// "Copyright (" + the current year + ") " + the user's names from the
// settings, leading blanks removed.
std::string CopyrightRegel();

// "J" for True, "N" for False, as the settings store flags.
std::string JaNee(bool waar);
