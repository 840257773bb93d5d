#include "records/OpmRegelsNaBreuk.h"

#include <array>
#include <string_view>

#include "platform/files/NumberedFiles.h"
#include "platform/runtime/Text.h"
#include "records/OpmMV77.h"
#include "records/OpmOmbreken.h"
#include "records/OpmVelden.h"
#include "records/RecordBytes.h"

namespace veld = records::opmveld;

std::string OpmRegelsNaBreuk::Tekstregel(int16_t nr, const OpmMV77& opm) {
  std::string regel = opm.TekstregelMetInspringing();
  if (regel.empty() || regel.front() != ' ') return regel;
  if (!naBreuk_) zoek();
  const bool naBreuk = nr >= 2 && nr <= laatste_ && (*naBreuk_)[static_cast<size_t>(nr)];
  return std::string(GelezenRegel(naBreuk, regel));
}

// Each line in use that ends with a break marks the next line of its
// remark. The records are read as they are, without a word: a record that
// cannot be read is told by the reader that walks the file, and marks
// nothing here.
void OpmRegelsNaBreuk::zoek() {
  naBreuk_.emplace(static_cast<size_t>(laatste_ > 0 ? laatste_ + 1 : 1), false);
  std::array<char, OpmMV77::kLengte> record;
  for (int nr = 2; nr <= laatste_; ++nr) {
    if (files::Get(OpmMV77::kBestand, nr, record.data()).failed()) continue;
    if (records::Getal(record.data() + veld::Rubriek) == 0) continue;
    const std::string_view tekst =
        rt::RTrimView(std::string_view(record.data() + veld::Tekstregel, veld::TekstBreedte));
    const int16_t volgende = records::Getal(record.data() + veld::VolgRegel);
    if (volgende >= 2 && volgende <= laatste_ && BegintNaRegelbreuk(tekst)) {
      (*naBreuk_)[static_cast<size_t>(volgende)] = true;
    }
  }
}
