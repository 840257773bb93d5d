#pragma once
// A date of the dumps: the record class's ten-character date, or empty when
// no part of it was entered.
#include <string>

std::string ExpDumpDatum(const std::string& datum10);
