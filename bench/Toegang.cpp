/*
 * Implements the ways a benchmark reaches the four files of a set: one forwards to the
 * numbered-file layer, one makes a positional system call per record on its own descriptors, and
 * one keeps records in memory and notes each write so that the writes can be replayed or the
 * result written whole by the two free functions. All of them use the same record position and the
 * record lengths of kLengtes. Failed opens, writes and whole-file reads throw std::runtime_error,
 * while a short record read is not reported.
 */
#include "Toegang.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/files/NumberedFiles.h"

namespace bench {

namespace {

int openen(const std::string& pad, int vlaggen) {
  int fd = ::open(pad.c_str(), vlaggen | O_CLOEXEC, 0666);
  if (fd < 0) throw std::runtime_error("cannot open " + pad);
  return fd;
}

// Record numbers start at 1: record 3 of file 2, whose records are 64 bytes, starts at byte (3 -
// 1) * 64 = 128.
off_t positie(int bestand, long nr) { return static_cast<off_t>(nr - 1) * static_cast<off_t>(kLengtes[bestand - 1]); }

void schrijf(int fd, const char* data, size_t lengte, off_t waar) {
  if (::pwrite(fd, data, lengte, waar) != static_cast<ssize_t>(lengte)) throw std::runtime_error("write failed");
}

}  // namespace

void GenummerdeBestanden::Get(int bestand, long nr, char* record) { files::Get(bestand, nr, record); }

void GenummerdeBestanden::Put(int bestand, long nr, const char* record) { files::Put(bestand, nr, record); }

Systeemaanroepen::Systeemaanroepen(const std::vector<std::string>& paden) {
  for (int i = 0; i < 4; ++i) fd_[i] = openen(paden[i], O_RDWR | O_CREAT);
}

Systeemaanroepen::~Systeemaanroepen() {
  for (int fd : fd_) ::close(fd);
}

void Systeemaanroepen::Get(int bestand, long nr, char* record) {
  // Through a scratch buffer, so that a short read at the end copies only
  // what was there.
  char kladblok[128];
  // 128 bytes hold the longest record length in kLengtes; a read at or past the end returns 0 and
  // leaves record unchanged.
  ssize_t n = ::pread(fd_[bestand - 1], kladblok, kLengtes[bestand - 1], positie(bestand, nr));
  if (n > 0) std::memcpy(record, kladblok, static_cast<size_t>(n));
}

void Systeemaanroepen::Put(int bestand, long nr, const char* record) {
  schrijf(fd_[bestand - 1], record, kLengtes[bestand - 1], positie(bestand, nr));
}

void Opname::Get(int bestand, long nr, char* record) {
  const std::string& inhoud = inhoud_[bestand - 1];
  auto waar = static_cast<size_t>(positie(bestand, nr));
  if (waar < inhoud.size())
    std::memcpy(record, inhoud.data() + waar, std::min(kLengtes[bestand - 1], inhoud.size() - waar));
}

void Opname::Put(int bestand, long nr, const char* record) {
  std::string& inhoud = inhoud_[bestand - 1];
  size_t lengte = kLengtes[bestand - 1];
  auto waar = static_cast<size_t>(positie(bestand, nr));
  // Grows with zero bytes, as a file written past its end reads back zeros in the gap.
  if (inhoud.size() < waar + lengte) inhoud.resize(waar + lengte, '\0');
  std::memcpy(inhoud.data() + waar, record, lengte);
  // Notes the file, the offset and where the copy starts in geschreven_, so Herhaal makes the same
  // writes in the same order.
  schrijven_.push_back({bestand, waar, geschreven_.size()});
  geschreven_.append(record, lengte);
}

void Opname::Herhaal(const std::vector<std::string>& paden) const {
  int fd[4];
  for (int i = 0; i < 4; ++i) fd[i] = openen(paden[i], O_RDWR | O_CREAT);
  for (const Schrijven& s : schrijven_) {
    schrijf(fd[s.bestand - 1], geschreven_.data() + s.begin, kLengtes[s.bestand - 1], static_cast<off_t>(s.positie));
  }
  for (int f : fd) ::close(f);
}

void SchrijfInEens(const std::vector<std::string>& paden, const Opname& opname) {
  for (int i = 0; i < 4; ++i) {
    // O_TRUNC drops any earlier contents, so the file holds exactly the recorded bytes.
    int fd = openen(paden[i], O_WRONLY | O_CREAT | O_TRUNC);
    const std::string& inhoud = opname.Inhoud(i + 1);
    if (::write(fd, inhoud.data(), inhoud.size()) != static_cast<ssize_t>(inhoud.size())) {
      throw std::runtime_error("write failed");
    }
    ::close(fd);
  }
}

void LeesInEens(const std::vector<std::string>& paden, std::vector<std::string>& inhoud) {
  inhoud.resize(paden.size());
  for (size_t i = 0; i < paden.size(); ++i) {
    int fd = openen(paden[i], O_RDONLY);
    struct stat st {};
    ::fstat(fd, &st);
    std::string& bytes = inhoud[i];
    // The buffer is sized from fstat, so one read moves the whole file.
    bytes.resize(static_cast<size_t>(st.st_size));
    if (::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      throw std::runtime_error("read failed");
    }
    ::close(fd);
  }
}

}  // namespace bench
