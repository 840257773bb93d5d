#pragma once
// The ancestor sheet as fixed-width text: the 15 positions of the sheet
// now shown drawn as bands of cells, the oldest generation on top and each
// person under his or her parents, in one of two layouts:
// - 1 (PWR): 77 characters by 63 lines, full dates with places, the
//   marriage of each couple above their child, the top generation in two
//   bands of four (fathers, then mothers);
// - 2 (CBG): 73 characters by 58 lines, years only, no places or
//   marriages, the top generation in one band of eight.
#include <optional>
#include <string>
#include <vector>

#include "platform/files/Error.h"
#include "reports/ahnentafel/KwstBladen.h"

inline constexpr int kLayoutPWR = 1;
inline constexpr int kLayoutCBG = 2;

// Line k (from 1) of text broken into lines of width w, as exactly w
// characters. A word longer than w is cut at w; its rest is dropped unless
// it is the text's last word.
std::string RegelUitTekst(const std::string& tekst, int k, int w);

// The lines of the sheet, without line ends; none (nullopt) when a person
// of the sheet, a place or a parents' relation it shows cannot be read (the
// read's message shown): a sheet with a hole in it is not a sheet.
std::optional<std::vector<std::string>> BladRegels(int layout, const BladPosities& posities);

// The sheet into the text file open for output as number file, each line
// ended by CR LF. False, with nothing written, when BladRegels has none;
// a write error is answered in fout.
bool SchrijfBladen(int layout, int file, const BladPosities& posities, files::Error& fout);
