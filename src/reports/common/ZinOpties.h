#pragma once
// What the shared person, relation and remark phrases obey: HTML or text,
// remarks, record numbers, the bound of the remark walk and the output flag
// that marks a remark for the report. Each report writer puts its own in
// force for as long as a ZinOptiesVoor lives (nestable); with none in force
// the phrases write plain text without remarks or numbers.
#include <cstdint>

struct ZinOpties {
  bool html = false;
  bool opmerkingen = false;
  bool nummers = false;
  int16_t aantalOpm = 0;   // remark records beyond this number are not read
  int16_t uitvoerBit = 1;  // the remark's output flag for this report
};

namespace zin_detail {
// The options of the report in force, if any.
extern const ZinOpties* inWerking;
}  // namespace zin_detail

// Inline: the phrases ask for it for every fragment they write.
inline ZinOpties HuidigeZinOpties() { return zin_detail::inWerking != nullptr ? *zin_detail::inWerking : ZinOpties{}; }

class ZinOptiesVoor {
 public:
  explicit ZinOptiesVoor(const ZinOpties& opties);
  ~ZinOptiesVoor();
  ZinOptiesVoor(const ZinOptiesVoor&) = delete;
  ZinOptiesVoor& operator=(const ZinOptiesVoor&) = delete;

 private:
  ZinOpties opties_;
  const ZinOpties* vorige_;
};
