// The getters of IniClass: each asks IniWaarde, so a key it does not know
// gives "???" with IniWaarde's message.
#include "core/IniClass.h"

#include "platform/runtime/Number.h"
#include "platform/runtime/Text.h"

namespace {

// bestandenset answers this for index 1 when Set1 is empty, and AantalBestandenSets then counts 0.
constexpr const char* kGeenSetAanwezig = "<geen bestandenset aanwezig>";
// When Systeem/Set is empty, this text also becomes a folder name in TekstDir and IndexDir.
constexpr const char* kGeenSetActief = "<geen bestandenset actief>";
constexpr int16_t kMaxSets = 99;

// Index 3 gives the key "Set3".
std::string setSleutel(int16_t index) { return "Set" + rt::CStr(index); }

}  // namespace

std::string IniClass::DataDir() const { return IniWaarde("Systeem", "Data"); }

std::string IniClass::ProgDir() const { return IniWaarde("Systeem", "Prog"); }

std::string IniClass::TempDir() const { return IniWaarde("Systeem", "Tempdir"); }

std::string IniClass::TekstDir() const { return DataDir() + "/" + ActieveSet() + "/TEKST"; }

std::string IniClass::IndexDir() const { return DataDir() + "/" + ActieveSet() + "/INDEX"; }

std::string IniClass::SetOmschrijving(int16_t index) const { return IniWaarde("Sets", setSleutel(index)); }

// A Sets entry reads "name,description"; the name is upper-cased, and a line without a comma is
// the whole name.
std::string IniClass::bestandenset(int16_t index) const {
  std::string regel = SetOmschrijving(index);
  if (regel.empty()) return index == 1 ? kGeenSetAanwezig : "";
  return rt::UCase(regel.substr(0, regel.find(',')));
}

std::string IniClass::BestandenSetOms(int16_t index) const {
  std::string regel = SetOmschrijving(index);
  auto komma = regel.find(',');
  // Everything after the first comma, commas included; empty when the line has none.
  return komma == std::string::npos ? "" : regel.substr(komma + 1);
}

std::string IniClass::ActieveSet() const {
  std::string set = rt::UCase(IniWaarde("Systeem", "Set"));
  return set.empty() ? kGeenSetActief : set;
}

std::string IniClass::ActieveSetOms() const { return IniWaarde("Systeem", "SetOms"); }

// Falls back to "2" when HuwData is empty.
std::string IniClass::ToonTrouw() const {
  std::string waarde = IniWaarde("Genealogie", "HuwData");
  return waarde.empty() ? "2" : waarde;
}

// The search stops at the first empty entry, and a match needs naam in upper case because the
// stored names are upper-cased.
int16_t IniClass::BestandenSetIndex(const std::string& naam) const {
  for (int16_t index = 1; index <= kMaxSets; ++index) {
    std::string set = bestandenset(index);
    if (set.empty()) return 0;
    if (set == naam) return index;
  }
  return 0;
}

int16_t IniClass::AantalBestandenSets() const {
  if (bestandenset(1) == kGeenSetAanwezig) return 0;
  // Counts the filled entries from Set1 on without a gap: Set1 and Set2 filled with Set3 empty
  // gives 2.
  int16_t aantal = 1;
  while (aantal < kMaxSets && !bestandenset(aantal + 1).empty()) ++aantal;
  return aantal;
}

std::string IniClass::TekstF(int16_t index) const { return IniWaarde("Funktietoetsen", "F" + rt::CStr(index)); }

// A DatumForm of 0, or one Val cannot read, gives "-"; any other number gives ".".
std::string IniClass::separator() const { return rt::Val(IniWaarde("Genealogie", "DatumForm")) == 0 ? "-" : "."; }
