// The full set written and read directly on the record bytes, with the same
// reads and writes, in the same order, as the record classes make them,
// through any of the ways to reach the files.
#include <array>
#include <cstring>
#include <string_view>

#include "Toegang.h"
#include "VolleSet.h"

namespace bench {

namespace {

template <size_t N>
using Record = std::array<char, N>;

void getal(char* veld, int waarde) {
  veld[0] = static_cast<char>(waarde & 0xFF);
  veld[1] = static_cast<char>((waarde >> 8) & 0xFF);
}

int16_t getal(const char* veld) {
  return static_cast<int16_t>(static_cast<uint8_t>(veld[0]) | static_cast<uint8_t>(veld[1]) << 8);
}

void tekst(char* veld, size_t breedte, std::string_view waarde) {
  std::memset(veld, ' ', breedte);
  std::memcpy(veld, waarde.data(), std::min(breedte, waarde.size()));
}

// An empty record: spaces, with 0 in the number fields.
template <size_t N>
Record<N> leeg(std::initializer_list<size_t> getallen) {
  Record<N> record;
  record.fill(' ');
  for (size_t positie : getallen) getal(record.data() + positie, 0);
  return record;
}

const Record<128> kLeegPersoon = leeg<128>({55, 57, 59, 62, 64, 66, 68, 70, 72, 75, 77, 79, 84, 86, 88, 90, 122, 124});
const Record<64> kLeegRelatie = leeg<64>(
    {0, 2, 4, 6, 8, 10, 12, 14, 17, 19, 21, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, 51, 53, 57, 59});
const Record<96> kLeegOpm = leeg<96>({0, 2, 4, 6, 8});

Toegang* toegang = nullptr;  // for the run in progress

template <size_t N>
void get(int bestand, int nr, Record<N>& record) {
  toegang->Get(bestand, nr, record.data());
}
template <size_t N>
void put(int bestand, int nr, const Record<N>& record) {
  toegang->Put(bestand, nr, record.data());
}

// Appending as Nieuw does: the empty record, the counter read and written
// back, the record read again.
template <size_t N>
void nieuw(int bestand, int nr, const Record<N>& leegRecord, size_t teller, Record<N>& record) {
  put(bestand, nr, leegRecord);
  Record<N> admin;
  get(bestand, 1, admin);
  getal(admin.data() + teller, getal(admin.data() + teller) + 1);
  put(bestand, 1, admin);
  get(bestand, nr, record);
}

void personen() {
  Record<128> admin = kLeegPersoon;
  std::memcpy(admin.data(), "Pers.bestand Morivant\0", 22);
  tekst(admin.data() + 25, 30, "Versie 1.60");
  getal(admin.data() + 57, 87);
  put(1, 1, admin);
  for (int nr = 2; nr <= LaatstePersoon(); ++nr) {
    Record<128> r;
    nieuw(1, nr, kLeegPersoon, 55, r);
    tekst(r.data(), 25, Achternaam(nr));
    tekst(r.data() + 25, 30, Voornaam(nr));
    r[83] = nr % 2 ? 'M' : 'V';
    getal(r.data() + 57, DagMaand(nr));
    getal(r.data() + 59, Jaar(nr));
    getal(r.data() + 55, Plaats(nr));
    tekst(r.data() + 92, 30, "landbouwer");
    getal(r.data() + 90, Ouders(nr));
    put(1, nr, r);
  }
}

void relaties() {
  Record<64> admin = kLeegRelatie;
  getal(admin.data() + 6, 87);
  put(2, 1, admin);
  for (int nr = 2; nr <= LaatsteRelatie(); ++nr) {
    Record<64> r;
    nieuw(2, nr, kLeegRelatie, 0, r);
    getal(r.data(), nr);
    getal(r.data() + 2, nr + LaatsteRelatie() - 1);
    getal(r.data() + 12, DagMaand(nr));
    getal(r.data() + 14, Jaar(nr));
    getal(r.data() + 10, Plaats(nr));
    for (int k = 1; k <= 3; ++k) getal(r.data() + 25 + 2 * (k - 1), Kind(nr, k));
    put(2, nr, r);
  }
}

void plaatsen() {
  Record<27> admin;
  admin.fill(' ');
  admin[0] = admin[1] = '\0';
  tekst(admin.data() + 2, 25, "87");
  put(4, 1, admin);
  Record<27> leegPlaats;
  leegPlaats.fill(' ');
  for (int nr = 2; nr <= LaatstePlaats(); ++nr) {
    put(4, nr, leegPlaats);
    get(4, 1, admin);
    get(4, 1, admin);
    getal(admin.data(), getal(admin.data()) + 1);
    put(4, 1, admin);
    Record<27> r = leegPlaats;
    tekst(r.data(), 2, "NH");
    tekst(r.data() + 2, 25, Plaatsnaam(nr));
    put(4, nr, r);
  }
}

// The remark writer's reads and writes for a new remark of ten lines of an
// owner without remarks, in a file without free records.
class Opmerkingen {
 public:
  Opmerkingen() {
    Record<96> admin = kLeegOpm;
    getal(admin.data(), 1);
    getal(admin.data() + 4, 2);
    getal(admin.data() + 6, 87);
    tekst(admin.data() + 10, 80, "Opm.Best Morivant 1.60");
    put(3, 1, admin);
  }

  void schrijf(int eigenaar) {
    tel();
    Record<96> vorige;
    for (int k = 0; k < kRegels; ++k) {
      if (k == 0) tel();  // the end of the owner's (empty) chain
      tel();
      leesAdmin();
      int v = getal(admin_.data() + 4);
      Record<96> regel;
      nieuw(3, v, kLeegOpm, 0, regel);
      ++aantal_;
      get(3, v, regel);
      tekst(regel.data() + 10, 80, Regel(eigenaar, k));
      getal(regel.data(), kRubriek);
      getal(regel.data() + 2, eigenaar);
      getal(regel.data() + 4, 1);
      put(3, v, regel);
      leesAdmin();
      getal(admin_.data() + 2, getal(admin_.data() + 2) + 1);
      put(3, 1, admin_);
      get(3, v, regel);  // the search for the next free record
      leesAdmin();
      getal(admin_.data() + 4, aantal_ + 1);
      put(3, 1, admin_);
      if (k == 0) eigenaar_(eigenaar, v);
      eigenaar_(eigenaar, 0);
      if (k > 0) {
        get(3, vorigeNr_, vorige);
        getal(vorige.data() + 6, v);
        put(3, vorigeNr_, vorige);
      }
      vorigeNr_ = v;
    }
  }

 private:
  // AantalRecords: the administration record twice, then the last record.
  void tel() {
    leesAdmin();
    leesAdmin();
    if (aantal_ >= 2) get(3, aantal_, scan_);
  }
  void leesAdmin() { get(3, 1, admin_); }

  // The owner read and written: with its first remark line, or for its
  // category.
  void eigenaar_(int eigenaar, int eersteRegel) {
    Record<128> persoon;
    get(1, eigenaar, persoon);
    if (eersteRegel != 0) getal(persoon.data() + 122, eersteRegel);
    getal(persoon.data() + 124, kRubriek);
    put(1, eigenaar, persoon);
  }

  Record<96> admin_;
  Record<96> scan_;
  int aantal_ = 1;
  int vorigeNr_ = 0;
};

}  // namespace

void VulDirect(Toegang& via) {
  toegang = &via;
  personen();
  relaties();
  plaatsen();
  Opmerkingen opmerkingen;
  for (int eigenaar = 2; eigenaar < 2 + AantalOpmerkingen(); ++eigenaar) opmerkingen.schrijf(eigenaar);
}

long LeesDirect(Toegang& via) {
  toegang = &via;
  long som = 0;
  auto trimLengte = [](std::string_view veld) {
    size_t begin = veld.find_first_not_of(' ');
    return begin == std::string_view::npos ? 0L : static_cast<long>(veld.find_last_not_of(' ') - begin + 1);
  };
  auto datum = [](const char* dagMaand, const char* jaar) {
    int dm = getal(dagMaand);
    return (getal(jaar) % 10000) * 10000L + (dm % 100) * 100 + dm / 100;
  };
  Record<128> persoon;
  for (int nr = 2; nr <= LaatstePersoon(); ++nr) {
    get(1, nr, persoon);
    som +=
        trimLengte({persoon.data(), 25}) + datum(persoon.data() + 57, persoon.data() + 59) + getal(persoon.data() + 90);
  }
  Record<64> relatie;
  for (int nr = 2; nr <= LaatsteRelatie(); ++nr) {
    get(2, nr, relatie);
    som += getal(relatie.data()) + datum(relatie.data() + 12, relatie.data() + 14) + getal(relatie.data() + 10);
  }
  Record<27> plaats;
  for (int nr = 2; nr <= LaatstePlaats(); ++nr) {
    get(4, nr, plaats);
    som += trimLengte({plaats.data() + 2, 25});
  }
  Record<96> regel;
  for (int nr = 2; nr <= 1 + AantalOpmerkingen() * kRegels; ++nr) {
    get(3, nr, regel);
    som += trimLengte({regel.data() + 10, 80}) + getal(regel.data() + 6);
  }
  return som;
}

}  // namespace bench
