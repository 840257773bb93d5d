#pragma once
// Line breaks inside a value. Enter in the remark editor is stored as CR LF
// inside a remark line, and a record file shared with other programs may
// hold a lone CR or LF. Every export writes one record or value per line, so
// a break written as it is would start a line that belongs to nothing.
#include <string>
#include <string_view>
#include <vector>

// Appends the text with every break (CR LF, a lone CR, a lone LF) as one
// blank.
void VoegOpEenRegelToe(std::string& doel, std::string_view tekst);
std::string OpEenRegel(std::string_view tekst);

// The pieces of the text between its breaks; a text without one is one
// piece, and a break at either end gives an empty piece there.
std::vector<std::string_view> Regelstukken(std::string_view tekst);
