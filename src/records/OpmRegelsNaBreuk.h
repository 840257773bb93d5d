#pragma once
// Which lines of the remark file begin after a line break, for the readers
// that take the file record by record (the remark selection, the remark
// dump) rather than along a remark: there the line before in the remark,
// which holds the break, is not at hand. The blanks at the start of such a
// line are text (GelezenRegel, OpmOmbreken.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class OpmMV77;

class OpmRegelsNaBreuk {
 public:
  // For the file's records 2 to laatste.
  explicit OpmRegelsNaBreuk(int16_t laatste) : laatste_(laatste) {}

  // The line of record nr, which `opm` has just read, as its remark reads
  // it. Only a line with blanks at its start asks which lines begin after
  // a break; the first to ask has them found, in one pass over the file.
  std::string Tekstregel(int16_t nr, const OpmMV77& opm);

 private:
  void zoek();

  int16_t laatste_;
  std::optional<std::vector<bool>> naBreuk_;
};
