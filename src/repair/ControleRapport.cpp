/*
 * Writes the check report line by line through a small writer that keeps the first write failure.
 * The number of records is read first; a count below 2 returns at once as either no data or
 * unreadable. Otherwise a header is written, then each data record's findings, then a closing
 * summary. The outcome reports a failed open, a failed write or a finished report, with the
 * system's description when one failed.
 */
#include "repair/ControleRapport.h"

#include "platform/files/NumberedFiles.h"
#include "platform/runtime/Number.h"
#include "records/LeesfoutMelding.h"

namespace {

// The report's lines, written one by one; the first failure is kept and
// ends the writing.
class Rapport {
 public:
  explicit Rapport(int nummer) : nummer_(nummer) {}

  void Regel(const std::string& tekst) {
    // After the first failed line no further writes are tried, so that first error is the one
    // Sluit returns.
    if (fout_.ok()) fout_ = files::PrintLine(nummer_, tekst);
  }
  bool Mislukt() const { return fout_.failed(); }
  files::Error Sluit() {
    // The file is closed even after a write failure; a write error takes precedence over a close
    // error.
    files::Error sluiten = files::Close(nummer_);
    return fout_.failed() ? fout_ : sluiten;
  }

 private:
  int nummer_;
  files::Error fout_;
};

}  // namespace

RapportResultaat SchrijfControleRapport(const std::string& pad, const ControleSoort& soort,
                                        const std::vector<ControleOptie>& opties, ControleRegels& regels,
                                        const std::function<void(int)>& voortgang) {
  int nummer = files::FreeFile();
  files::Error open = files::OpenFixedScratch(nummer, pad);
  if (open.failed()) return {RapportUitkomst::NietGeopend, open.description};

  // This object lives for the whole report run and collects the number of unreadable records
  // reported at the end.
  const records::BeperkLeesfoutMeldingen beperkt(records::kGetoondeLeesfouten);
  int16_t aantal = regels.AantalRecords();
  // Record 1 holds the administration data, so a count below 2 means no data records. InhoudVan
  // tells an empty file apart from a count that could not be read.
  if (aantal < 2) {
    files::Close(nummer);
    const bool leeg = records::InhoudVan(aantal, soort.gecontroleerd) == records::Inhoud::Leeg;
    return {leeg ? RapportUitkomst::GeenRecords : RapportUitkomst::Onleesbaar, {}};
  }

  Rapport rapport(nummer);
  rapport.Regel(soort.titel);
  rapport.Regel("");
  if (soort.metOpties) {
    rapport.Regel("Gekozen extra controle-opties:");
    for (const auto& [tekst, aan] : opties) rapport.Regel(tekst + (aan ? "Ja" : "Nee"));
  }
  rapport.Regel("Resultaat (zie " + pad + "):");
  rapport.Regel("");

  bool gevonden = false;
  std::vector<std::string> bevindingen;
  // The loop stops as soon as a line fails, leaving later records unchecked; that failure is then
  // returned by Sluit.
  for (int nr = 2; nr <= aantal && !rapport.Mislukt(); ++nr) {
    bevindingen.clear();
    regels.Controleer(static_cast<int16_t>(nr), bevindingen);
    for (const std::string& bevinding : bevindingen) {
      rapport.Regel(soort.recordWoord + rt::CStr(nr) + bevinding);
      gevonden = true;
    }
    // Progress counts data records done: after record 2 the counter shows 1.
    voortgang(nr - 1);
  }
  if (!gevonden) rapport.Regel("Geen fouten gevonden");
  // A record that could not be read was not checked (or not compared with):
  // the report must not pass for one over the whole file.
  if (beperkt.Onleesbaar() > 0) rapport.Regel("Aantal records met leesfout: " + rt::CStr(beperkt.Onleesbaar()));
  rapport.Regel("");

  files::Error fout = rapport.Sluit();
  if (fout.failed()) return {RapportUitkomst::Schrijffout, fout.description};
  return {RapportUitkomst::Geschreven, {}};
}
