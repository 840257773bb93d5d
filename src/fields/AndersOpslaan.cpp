#include "fields/AndersOpslaan.h"

#include "platform/runtime/Number.h"

namespace {

std::string DosTeken(char byte) { return "DOS-teken " + rt::CStr(static_cast<unsigned char>(byte)); }

// A single byte of the upper half is named by its number, as the character
// it stood for; letters and signs of the lower half stand as they are.
std::string Wordt(const std::string& bytes) {
  if (bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) >= 128) return DosTeken(bytes[0]);
  return "\"" + bytes + "\"";
}

}  // namespace

bool AndersOpslaanToegestaan(const std::vector<AndersOpgeslagenVeld>& velden) {
  std::string regels;
  forms::Control* eerste = nullptr;
  for (const AndersOpgeslagenVeld& veld : velden) {
    if (veld.tekens.empty()) continue;
    if (!eerste) eerste = veld.box;
    std::string regel;
    for (const AnderTeken& teken : veld.tekens) {
      if (!regel.empty()) regel += ", ";
      regel += "\"" + std::string(1, teken.teken) + "\" (" + DosTeken(teken.dos) + ") wordt " + Wordt(teken.wordt);
    }
    regels += "\r\n" + veld.naam + ": " + regel;
  }
  if (!eerste) return true;
  if (forms::MsgBox("Tekens uit het DOS-programma worden anders opgeslagen:" + regels + "\r\nToch opslaan ?",
                    forms::vbYesNo + forms::vbExclamation) == forms::vbYes) {
    return true;
  }
  eerste->SetFocus();
  return false;
}
