#pragma once
// The relationship search: a breadth-first walk from one person over
// parents, partners and children, recording from whom each person was
// reached, so that the shortest chain to any other person reads back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What a person is to the person it was reached from.
enum class Band : uint8_t { Ouder = 0, Partner = 1, Kind = 2, Start = 3 };

struct Verwant {
  int16_t persoon;
  int16_t van;  // index of the entry it was reached from
  Band band;
};

struct Verwantenlijst {
  static constexpr int kMaxVerwanten = 32001;
  std::vector<Verwant> verwanten;
  // True when a person could not be added because the list was full: a
  // person not in the list may then still be related.
  bool vol = false;
};

// Walks from person a over the whole family connected to it. Persons and
// relations that cannot be read are passed over. voortgang, when given,
// hears the index of each person expanded.
Verwantenlijst ZoekVerwanten(int16_t a, const std::function<void(int)>& voortgang = {});

// The index of b's entry (entry 0, the start, not counted); -1 when absent.
int VindVerwant(const Verwantenlijst& lijst, int16_t b);

// Writes the report between a and b, with their names as the dialog shows
// them, to the open report file: the chain from b back to a and its chart.
void SchrijfVerwantschap(int16_t a, int16_t b, const std::string& naamA, const std::string& naamB,
                         const std::function<void(int)>& voortgang = {});
