#pragma once
// The ways the direct fill and read-back reach the four files of a set, and
// the physical limit: the same bytes moved with one call per file.
#include <cstddef>
#include <string>
#include <vector>

namespace bench {

inline constexpr size_t kLengtes[] = {128, 64, 96, 27};  // files 1 to 4

// Record nr (from 1) of file 1 to 4. Reading past the end leaves the record
// as it was, as the numbered files do.
class Toegang {
 public:
  virtual ~Toegang() = default;
  virtual void Get(int bestand, long nr, char* record) = 0;
  virtual void Put(int bestand, long nr, const char* record) = 0;
};

// The numbered files open on 1 to 4, without the record classes.
class GenummerdeBestanden : public Toegang {
 public:
  void Get(int bestand, long nr, char* record) override;
  void Put(int bestand, long nr, const char* record) override;
};

// One positional read or write per record on the files of a set: the
// system calls the numbered files made when every record came from disk.
class Systeemaanroepen : public Toegang {
 public:
  explicit Systeemaanroepen(const std::vector<std::string>& paden);
  ~Systeemaanroepen() override;
  Systeemaanroepen(const Systeemaanroepen&) = delete;
  Systeemaanroepen& operator=(const Systeemaanroepen&) = delete;
  void Get(int bestand, long nr, char* record) override;
  void Put(int bestand, long nr, const char* record) override;

 private:
  int fd_[4];
};

// Records kept in memory only; every write is noted, so that the writes can
// be made again on their own and the resulting bytes written in one go.
class Opname : public Toegang {
 public:
  void Get(int bestand, long nr, char* record) override;
  void Put(int bestand, long nr, const char* record) override;

  // The noted writes made again, in order, on the files of a set (c).
  void Herhaal(const std::vector<std::string>& paden) const;
  const std::string& Inhoud(int bestand) const { return inhoud_[bestand - 1]; }

 private:
  struct Schrijven {
    int bestand;
    size_t positie;
    size_t begin;  // in geschreven_
  };
  std::string inhoud_[4];
  std::vector<Schrijven> schrijven_;
  std::string geschreven_;
};

// The physical limit (b): each file written with one write, or read whole
// with one read into memory kept from the last time, so that only the
// moving of the bytes counts.
void SchrijfInEens(const std::vector<std::string>& paden, const Opname& opname);
void LeesInEens(const std::vector<std::string>& paden, std::vector<std::string>& inhoud);

}  // namespace bench
