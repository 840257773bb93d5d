#pragma once
// The limit of a whole operation, measured beside it in the same run: the
// records the operation reads, each read raw (its bytes copied from where
// the open set keeps them, without the record classes), plus its output
// written with one write per file. Each iteration runs the operation and
// then its limit, so that both see the same load on the machine; the
// counters give the medians and their ratio, and a table at the end of the
// run gives each operation's growth over the sizes of the set. Both sides
// are timed on the clock and in the CPU time of the thread: on a machine
// shared with other work the CPU time is the steadier measure, so the ratio
// and the growth in the table are taken from it. The sets and
// the files of both sides lie in the temporary directory: run with TMPDIR on
// a memory file system (TMPDIR=/dev/shm) so that neither side waits for a
// disk.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// The sizes of the sets, in persons, that show how an operation grows.
inline constexpr int kGrootten[] = {4096, 16384, 32766};

class Grens {
 public:
  Grens();
  ~Grens();
  Grens(const Grens&) = delete;
  Grens& operator=(const Grens&) = delete;

  // Record nr of file 1 to 4, as the operation reads it; nothing for a
  // number outside the file.
  void Lees(int bestand, int16_t nr);
  // A file that the operation wrote, as it stands after a run.
  void Uitvoer(const std::string& pad);
  // A file that the operation reads whole (a copy of it is read at once).
  void Invoer(const std::string& pad);

  // One measurement of the limit.
  struct Tijd Meet();
  size_t GelezenBytes() const { return gelezen_.size(); }
  size_t UitvoerBytes() const;

 private:
  std::vector<char> gelezen_;
  std::vector<char> kopie_;
  std::vector<std::string> invoer_;
  std::vector<std::string> uitvoer_;
  std::string map_;
};

// What the operations read of one record: the record, the continuation
// record it points to, and when asked the places it names and every record
// of its remark chain (each remark's lines and the next remark).
void LeesPersoon(Grens& grens, int16_t nr, bool plaatsen, bool opmerkingen);
void LeesRelatie(Grens& grens, int16_t nr, bool plaatsen, bool opmerkingen);
void LeesPlaats(Grens& grens, int16_t code);
void LeesOpmerkingen(Grens& grens, int16_t eerste);

template <class F>
double Seconden(F&& werk) {
  const auto begin = std::chrono::steady_clock::now();
  werk();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Seconds on the clock and of the thread's CPU time.
struct Tijd {
  double wand = 0;
  double cpu = 0;
};

double CpuSeconden();

template <class F>
Tijd Tijdsduur(F&& werk) {
  const double cpu = CpuSeconden();
  const double wand = Seconden(werk);
  return {wand, CpuSeconden() - cpu};
}

// Runs the operation and its limit in turn, once per iteration, after
// voorbereiding (not timed) when given. The limit is asked for once, after
// the first run of the operation, so that it can take the operation's
// output. state.range(0) is the set's number of persons.
void Vergelijk(benchmark::State& state, const std::function<void()>& werk, const std::function<void(Grens&)>& grens,
               const std::function<void()>& voorbereiding = {});

// The operation alone: no limit (an operation that neither reads records nor
// writes a file).
void Meet(benchmark::State& state, const std::function<void()>& werk);

// The table of every operation measured in this run: per size its median,
// its limit and the ratio, and its growth per 4x persons (4,096 to 16,384)
// and over the last doubling (16,384 to 32,766).
void DrukGroei();

// Google Benchmark's main, followed by the table.
int Hoofd(int argc, char** argv);

}  // namespace bench
