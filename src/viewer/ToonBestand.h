#pragma once
// Shows a report, list or log in the text viewer.
#include <string>

// Shows the file at pad in the text viewer, modally, under the caption.
void ToonBestand(const std::string& pad, const std::string& titel);
