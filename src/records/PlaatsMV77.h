#pragma once
// The place file (number 4, 27-byte records): a province code and a place
// name per place number. Besides the record operations it turns a place
// code (the number, plus 10000 for a presumed and 20000 for an uncertain
// place) into a name, and looks a place up by name, adding it on request.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/RecordSoorten.h"
#include "base/Tekenset.h"
#include "platform/files/Error.h"

namespace records {
enum class Gelezen;

enum class Kwalificatie { Zeker, Vermoedelijk, Onzeker };

struct Plaatscode {
  int16_t nr;
  Kwalificatie kwalificatie;
};

// The place number and its mark in a place code. A code above 30000 counts
// as presumed: the uncertain offset is taken off first, then the presumed
// one.
Plaatscode OntleedPlaatscode(int16_t code);
}  // namespace records

class PlaatsMV77 {
 public:
  static constexpr int kBestand = 4;
  static constexpr size_t kLengte = RecordSoortVan(kBestand).lengte;
  // Place numbers stay below the offset that marks a presumed place.
  static constexpr int16_t kHoogstePlaatsNr = 9999;

  PlaatsMV77();

  int16_t Lees(int16_t PltsNr);
  int16_t AantalInAdmin();
  int16_t Schrijf(int16_t plaatsnr);
  int16_t SchrijfAdmin();
  int16_t LeesAdmin();
  int16_t AantalRecords();
  // The last record counting up from 2 to the first that is not there; a
  // record that cannot be read does not end the count and is added to
  // onleesbaar.
  int16_t MaxRecordNr(std::vector<int16_t>* onleesbaar = nullptr);
  void LeegPltsBuffer();
  std::string Naam(int16_t PltsNr);
  // The same as the record holds it (code page 437), a view into this
  // object's buffer until its next read.
  std::string_view NaamDos(int16_t PltsNr);
  std::string Naam2(int16_t PltsNr);
  // Leaves the administration record as written in the buffer: the caller
  // sets the fields and writes the new record with Schrijf.
  int16_t Nieuw(int16_t PltsNr);
  int16_t NieuwAdm();
  // Puts a number of data records into the counter of the administration
  // record in the buffer, as its two bytes (low, high), blanks included.
  void ZetTeller(int16_t aantal);
  // The place number found or added, -1 when none. wild_card True (-1)
  // matches names that begin with the text; toevoegen 1 adds silently, -1
  // refuses, anything else asks (and then asks for the province code).
  int16_t Nr(const std::string& PltsNaam, int16_t wild_card, const std::string& provincie, int16_t toevoegen);
  // What Nr compares a name by: its first 25 characters, trimmed, in upper
  // case. A name as Naam gives it compares by the same key.
  static std::string Zoeksleutel(const std::string& PltsNaam);
  // Reads place PltsNr once; when it is found, naam holds its name as Naam
  // gives it (else nothing), and NaamEnProv gives its province code as well.
  records::Gelezen LeesNaam(int16_t PltsNr, std::string& naam);
  records::Gelezen NaamEnProv(int16_t PltsNr, std::string& naam, std::string& prov);
  // Naam of a place code with the outcome of its read, so that a name that
  // could not be read is told from a code without a place (Afwezig).
  records::Gelezen NaamVanCode(int16_t PltsCode, std::string& naam);
  // As LeesNaam, for a caller that reports a read error itself (once for a
  // whole scan): no message, the error in `fout`.
  records::Gelezen LeesNaamZonderMelding(int16_t PltsNr, std::string& naam, files::Error& fout);
  // Adds place PltsNr (the number after the last) as Nr adds a name it does
  // not find: the number, or -1 after the failure's message.
  int16_t VoegToe(int16_t PltsNr, const std::string& PltsNaam, const std::string& provincie);
  std::string Prov(int16_t PltsNr);
  void Zet(const std::string& Veld, const std::string& NieuweWaarde);
  // The characters of the field that Zet with these arguments would store
  // otherwise than the buffer holds them (none when it leaves them as they
  // are, and for any field that is no text).
  std::vector<AnderTeken> AndersOpgeslagen(const std::string& Veld, const std::string& NieuweWaarde) const;

 private:
  // A read error is shown, or, with `fout` given, only put there.
  records::Gelezen leesPlaats(int16_t PltsNr, files::Error* fout = nullptr);
  // The counter of the administration record in the buffer.
  int16_t teller() const;
  int16_t voegToe(int16_t nr, const std::string& naam, const std::string& provincie);
  // The two text fields that Zet sets; null for any other key.
  struct TekstSleutel {
    std::string_view sleutel;
    size_t positie;
    size_t breedte;
    Tekenset tekenset;
  };
  static const TekstSleutel* tekstSleutel(const std::string& Veld);

  std::array<char, kLengte> buffer_;
};
