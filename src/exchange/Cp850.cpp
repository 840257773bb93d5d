// Code page 850 (GEDCOM files that declare "CP850") to code page 1252.
#include "exchange/Cp850.h"

namespace {

// Code page 850 byte -> code page 1252 byte, 128..255: the same character
// where code page 1252 has it; box and block characters, dotless i and the
// double low line stay as they are. The box line and cross, the soft hyphen
// and the black square get the stand-ins the code page 437 reader uses.
constexpr unsigned char kCp850NaarWindowsHoog[128] = {
    199, 252, 233, 226, 228, 224, 229, 231, 234, 235, 232, 239, 238, 236, 196, 197,  // 128..
    201, 230, 198, 244, 246, 242, 251, 249, 255, 214, 220, 248, 163, 216, 215, 131,  // 144..
    225, 237, 243, 250, 241, 209, 170, 186, 191, 174, 172, 189, 188, 161, 171, 187,  // 160..
    176, 177, 178, 179, 180, 193, 194, 192, 169, 185, 186, 187, 188, 162, 165, 191,  // 176..
    192, 193, 194, 195, 151, 134, 227, 195, 200, 201, 202, 203, 204, 205, 206, 164,  // 192..
    240, 208, 202, 203, 200, 213, 205, 206, 207, 217, 218, 219, 220, 166, 204, 223,  // 208..
    211, 223, 212, 210, 245, 213, 181, 254, 222, 218, 219, 217, 253, 221, 175, 180,  // 224..
    45,  177, 242, 190, 182, 167, 247, 184, 176, 168, 183, 185, 179, 178, 149, 160,  // 240..
};

}  // namespace

std::string Cp850NaarWindows(std::string_view tekst) {
  std::string result;
  result.reserve(tekst.size());
  for (char c : tekst) {
    auto code = static_cast<unsigned char>(c);
    if (code == 94) {
      result += static_cast<char>(136);
    } else if (code == 126) {
      result += static_cast<char>(152);
    } else {
      result += code < 128 ? c : static_cast<char>(kCp850NaarWindowsHoog[code - 128]);
    }
  }
  return result;
}
