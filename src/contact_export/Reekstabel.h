#pragma once
// The series of the contact-service export: a surname in a place over a
// span of years, with the number of persons counted for it. Gathering files
// events into the table; the later steps split, couple, merge, select and
// sort it. Removing a series moves the last one into its slot.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Reeks {
  std::string Naam;
  // The own place number while gathering; after coupling, the index of the
  // service place in TRX().Plaatsen.
  int16_t Plaats = 0;
  int16_t EersteJaar = 0;
  int16_t LaatsteJaar = 0;
  int32_t AantalPersonen = 0;
  int16_t EerstePersoon = 0;
};

// What the export window shows while the steps run.
struct ReeksVoortgang {
  std::function<void(int32_t)> Personen;  // person records processed
  std::function<void(int32_t)> Reeksen;   // the number of series
  std::function<void(int32_t)> Namen;     // surnames counted
};

class Reekstabel {
 public:
  // Series counts and person counts are 16-bit numbers in the files' world;
  // a table that would outgrow them stops the run instead of going on with
  // a wrong count.
  static constexpr size_t kMaxReeksen = 32767;
  static constexpr int32_t kMaxPersonen = 32767;

  // The number of series, or -1 once the run was stopped.
  int32_t AantalReeksen() const { return afgebroken_ ? -1 : static_cast<int32_t>(reeksen_.size()); }
  void BreekAf() { afgebroken_ = true; }
  bool Afgebroken() const { return afgebroken_; }
  void Leeg();

  // Series i, from 1.
  Reeks& operator()(int32_t i) { return reeksen_[static_cast<size_t>(i - 1)]; }
  const Reeks& operator()(int32_t i) const { return reeksen_[static_cast<size_t>(i - 1)]; }
  std::vector<Reeks>& Alle() { return reeksen_; }
  const std::vector<Reeks>& Alle() const { return reeksen_; }

  // Appends a series; false, and the run stopped, when the table is full.
  bool VoegToe(const Reeks& reeks);
  // Removes series i: the last series takes its slot.
  void Verwijder(int32_t i);

  // Files one event of a person: into every series of the surname and place
  // whose span (widened by gat years) holds the year, else into a new one.
  // Events without surname, place or year, and presumed or uncertain places
  // (numbers above 10000), are left out.
  void VoegToeAanReeks(const std::string& naam, int16_t plaats, const std::string& jaar, int16_t gat, int16_t persoon);

  // The surnames refused for a character they may not hold, in order.
  std::vector<std::string> OvergeslagenNamen;

  ReeksVoortgang voortgang;

 private:
  std::vector<Reeks> reeksen_;
  bool afgebroken_ = false;
};
