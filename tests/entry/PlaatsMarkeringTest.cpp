// A place box the user only passes keeps the code it was filled with, its
// presumed (10000) or uncertain (20000) mark included, in every place pair
// of the person and relation edit windows, whether the focus leaves it by
// Tab or Enter or the save alone checks it. Only a changed text is looked
// up: a typed name gives the plain place, a typed number its offset.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "entry/WijzigPersoon.h"
#include "entry/WijzigRelatie.h"
#include "platform/headless/Steps.h"
#include "platform/runtime/Number.h"
#include "records/PersoonMV77.h"
#include "records/PlaatsMV77.h"
#include "records/RelatieMV77.h"
#include "support/ProefSetFixture.h"

namespace {

using namespace headless;
using testsupport::Melding;

constexpr int16_t kPersoon = 14;
constexpr int16_t kRelatie = 2;
// Beside places 2 Amsterdam, 3 Rotterdam and 4 Amersfoort of the set: a
// second Amsterdam, and a name that begins with the number of a place.
constexpr int16_t kTweedeAmsterdam = 5;
constexpr int16_t kExloermond = 6;

struct PlaatsVeld {
  bool relatie;
  const char* sleutel;  // the record's key
  const char* naamBox;
  const char* datumBox;  // the date of the same event
  std::function<int16_t(int16_t nr)> opgeslagen;
};

int16_t Persoonscode(int16_t nr, int16_t (PersoonMV77::*veld)() const) {
  PersoonMV77 p;
  EXPECT_TRUE(p.Lees(nr));
  return (p.*veld)();
}

int16_t Relatiecode(int16_t nr, int16_t (RelatieMV77::*veld)() const) {
  RelatieMV77 r;
  EXPECT_TRUE(r.Lees(nr));
  return (r.*veld)();
}

const std::vector<PlaatsVeld>& Velden() {
  static const std::vector<PlaatsVeld> velden = {
      {false, "GebPlaats", "GebPltsNm", "GebDatum",
       [](int16_t nr) { return Persoonscode(nr, &PersoonMV77::GebPlaatsNr); }},
      {false, "DoopPlaats", "DoopPltsNm", "DoopDatum",
       [](int16_t nr) { return Persoonscode(nr, &PersoonMV77::DoopPlaatsNr); }},
      {false, "OvlPlaats", "OvlPltsNm", "OvlDatum",
       [](int16_t nr) { return Persoonscode(nr, &PersoonMV77::OvlPlaatsNr); }},
      {false, "BegrPlaats", "BegrPltsNm", "BegrDatum",
       [](int16_t nr) { return Persoonscode(nr, &PersoonMV77::BegrPlaatsNr); }},
      {true, "OtrPlaats", "OtrPltsNm", "OtrDatum",
       [](int16_t nr) { return Relatiecode(nr, &RelatieMV77::OtrPlaatsNr); }},
      {true, "WHuwPlaats", "WHuwPltsNm", "WetHuwDatum",
       [](int16_t nr) { return Relatiecode(nr, &RelatieMV77::WetHuwPlaatsNr); }},
      {true, "KHuwPlaats", "KHuwPltsNm", "KHuwDatum",
       [](int16_t nr) { return Relatiecode(nr, &RelatieMV77::KHuwPlaatsNr); }},
  };
  return velden;
}

class PlaatsMarkering : public testsupport::ProefSetTest {
 protected:
  void SetUp() override {
    ProefSetTest::SetUp();
    voegToe(kTweedeAmsterdam, "Amsterdam");
    voegToe(kExloermond, "2e Exlo\xEBrmond");
  }

  static void voegToe(int16_t nr, const std::string& naam) {
    PlaatsMV77 plaats;
    ASSERT_TRUE(plaats.Nieuw(nr));
    plaats.Zet("Plaatsnaam", naam);
    plaats.Zet("Provcode", "DR");
    ASSERT_TRUE(plaats.Schrijf(nr));
  }

  // Stores the code in the field, as the DOS program or an earlier save left it.
  static void zetCode(const PlaatsVeld& veld, int16_t code) {
    if (veld.relatie) {
      RelatieMV77 r;
      ASSERT_TRUE(r.Lees(kRelatie));
      r.Zet(veld.sleutel, rt::CStr(code));
      HM().RelNr = kRelatie;
      ASSERT_TRUE(r.Schrijf());
    } else {
      PersoonMV77 p;
      ASSERT_TRUE(p.Lees(kPersoon));
      p.Zet(veld.sleutel, rt::CStr(code));
      HM().PersNr = kPersoon;
      ASSERT_TRUE(p.Schrijf());
    }
  }

  // Wijzig on the field's record, the user's steps, then Opslaan.
  void wijzig(const PlaatsVeld& veld, std::vector<Step> stappen) {
    stappen.push_back(Click("Opslaan"));
    backend.Queue(std::move(stappen));
    if (veld.relatie) {
      HM().RelNr = kRelatie;
      forms::get<WijzigRelatie>().Show(forms::vbModal);
    } else {
      HM().PersNr = kPersoon;
      forms::get<WijzigPersoon>().Show(forms::vbModal);
    }
  }

  static int16_t opgeslagen(const PlaatsVeld& veld) { return veld.opgeslagen(veld.relatie ? kRelatie : kPersoon); }
};

TEST_F(PlaatsMarkering, APassedPlaceKeepsItsCodeAndOnlyAChangedTextIsLookedUp) {
  using Stappen = std::function<std::vector<Step>(const PlaatsVeld&)>;
  const Stappen langs = [](const PlaatsVeld&) { return std::vector<Step>(40, Key(forms::vbKeyTab)); };
  const Stappen enter = [](const PlaatsVeld& v) {
    return std::vector<Step>{Click(v.naamBox), Key(forms::vbKeyReturn)};
  };
  const Stappen datum = [](const PlaatsVeld& v) { return std::vector<Step>{Type(v.datumBox, "12-05-1961")}; };
  auto getypt = [](const std::string& tekst) {
    return [tekst](const PlaatsVeld& v) { return std::vector<Step>{Type(v.naamBox, tekst), Key(forms::vbKeyTab)}; };
  };
  struct Geval {
    const char* naam;
    int16_t code;
    Stappen stappen;
    int16_t verwacht;
  } gevallen[] = {
      {"presumed, tabbed through", 10003, langs, 10003},
      {"uncertain, tabbed through", 20003, langs, 20003},
      {"uncertain, Enter in its box", 20003, enter, 20003},
      {"presumed, only the date changed", 10003, datum, 10003},
      {"uncertain, only the date changed", 20003, datum, 20003},
      {"the second place of a name, tabbed through", kTweedeAmsterdam, langs, kTweedeAmsterdam},
      {"a name beginning with a place number, tabbed through", 20000 + kExloermond, langs, 20000 + kExloermond},
      {"a name typed over an uncertain place", 20003, getypt("Amersfoort"), 4},
      {"its own name typed otherwise", 20003, getypt("rotterdam"), 3},
      {"an uncertain code typed over a presumed one", 10003, getypt("20002"), 20002},
      {"a presumed code typed into an empty box", 0, getypt("10004"), 10004},
  };
  for (const PlaatsVeld& veld : Velden()) {
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(std::string(veld.naamBox) + ": " + g.naam);
      zetCode(veld, g.code);
      wijzig(veld, g.stappen(veld));
      EXPECT_EQ(meldingen(), std::vector<Melding>{});
      EXPECT_EQ(opgeslagen(veld), g.verwacht);
    }
  }
}

}  // namespace
