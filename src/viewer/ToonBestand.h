#pragma once
// Shows a report, list or log in the text viewer.
#include <optional>
#include <string>

// Shows the file at pad in the text viewer, modally, under the caption.
// html: the HTML choice of the report shown, for the file types that Save As
// offers; without it the ahnentafel's HtmlUitvoer decides.
void ToonBestand(const std::string& pad, const std::string& titel, std::optional<bool> html = std::nullopt);
