#pragma once
// "Wijzig Relatie": one relation's partners, banns, civil marriage or other
// union with its qualifier and kind, church marriage or divorce and
// religion, entered or changed field by field and saved by Opslaan. The
// children and remarks are shown but maintained from the relation view.
// RelNr names the relation (-1 for a new one); on closing RelNr and
// BestaandRel tell the caller what became of it.
#include <array>
#include <cstdint>
#include <string>

#include "base/CodePage.h"
#include "entry/VeldRegels.h"
#include "platform/forms/Forms.h"

class WijzigRelatie : public forms::Form {
 public:
  WijzigRelatie();

  forms::Label RelNrLabel{*this, "RelNrLabel", {360, 120, 1335, 255}, "Relatie Nr"};
  forms::Label RecordNr{*this, "RecordNr", {1740, 120, 735, 255}};
  forms::Label VoorNmLabel{*this, "VoorNmLabel", {2580, 120, 1335, 255}, "Voornaam"};
  forms::Label PltsNmLabel{*this, "PltsNmLabel", {4020, 120, 1335, 255}, "Plaats"};
  forms::Label AchterNmLabel{*this, "AchterNmLabel", {5460, 120, 1335, 255}, "Achternaam"};

  // The boxes whose text goes into a record count their characters as code
  // page 437 stores them; the partners' names only find a person.
  forms::Label ManLabel{*this, "ManLabel", {360, 480, 1335, 255}, "Man"};
  forms::TextBox RecordNrMan{*this, "RecordNrMan", {1740, 480, 735, 285}, {.MaxLength = 5}};
  forms::TextBox VoorNmMan{*this, "VoorNmMan", {2580, 480, 2775, 285}, {.MaxLength = 30}};
  forms::TextBox AchterNmMan{*this, "AchterNmMan", {5460, 480, 2775, 285}, {.MaxLength = 25}};
  forms::Label VrouwLabel{*this, "VrouwLabel", {360, 780, 1335, 255}, "Vrouw"};
  forms::TextBox RecordNrVrouw{*this, "RecordNrVrouw", {1740, 780, 735, 285}, {.MaxLength = 5}};
  forms::TextBox VoorNmVrouw{*this, "VoorNmVrouw", {2580, 780, 2775, 285}, {.MaxLength = 30}};
  forms::TextBox AchterNmVrouw{*this, "AchterNmVrouw", {5460, 780, 2775, 285}, {.MaxLength = 25}};

  forms::Label OtrLabel{*this, "OtrLabel", {360, 1260, 1335, 255}, "Ondertrouw"};
  forms::TextBox OtrDatum{*this, "OtrDatum", {2580, 1260, 975, 285}, {.MaxLength = 12}};
  forms::TextBox OtrPltsNm{*this, "OtrPltsNm", {4020, 1260, 2775, 285}, {.MaxLength = 25, .StoredWidth = DosBreedte}};
  forms::Label OtrPltsNr{*this, "OtrPltsNr", {6900, 1260, 615, 255}};

  // Clicked, it cycles the kind of union.
  forms::Label WetHuwLabel{*this, "WetHuwLabel", {360, 1560, 1335, 255}, "Huwelijk (wet)"};
  forms::TextBox HuwCorr{*this, "HuwCorr", {2220, 1560, 255, 285}, {.MaxLength = 1, .StoredWidth = DosBreedte}};
  forms::TextBox WetHuwDatum{*this, "WetHuwDatum", {2580, 1560, 975, 285}, {.MaxLength = 12}};
  forms::TextBox WHuwPltsNm{*this, "WHuwPltsNm", {4020, 1560, 2775, 285}, {.MaxLength = 25, .StoredWidth = DosBreedte}};
  forms::Label WHuwPltsNr{*this, "WHuwPltsNr", {6900, 1560, 615, 255}};

  forms::Label HuwSoortLabel{*this, "HuwSoortLabel", {360, 1860, 1335, 255}, "Soort huwelijk"};
  forms::TextBox HuwSoortCode{
      *this, "HuwSoortCode", {2040, 1860, 435, 285}, {.MaxLength = 2, .StoredWidth = DosBreedte}};
  forms::Label HuwSoortTekst{*this, "HuwSoortTekst", {2580, 1860, 3375, 255}};

  // Clicked, it switches between a church marriage and a divorce.
  forms::Label KHuwLabel{*this, "KHuwLabel", {360, 2160, 1335, 255}, "Huwelijk (kerk)"};
  forms::TextBox KHuwDatum{*this, "KHuwDatum", {2580, 2160, 975, 285}, {.MaxLength = 12}};
  forms::TextBox KHuwPltsNm{*this, "KHuwPltsNm", {4020, 2160, 2775, 285}, {.MaxLength = 25, .StoredWidth = DosBreedte}};
  forms::Label KHuwPltsNr{*this, "KHuwPltsNr", {6900, 2160, 615, 255}};

  forms::Label ReligieLabel{*this, "ReligieLabel", {360, 2460, 1335, 255}, "Religie"};
  forms::TextBox ReligieCode{*this, "ReligieCode", {2040, 2460, 435, 285}, {.MaxLength = 2, .StoredWidth = DosBreedte}};
  forms::Label ReligieTekst{*this, "ReligieTekst", {2580, 2460, 3375, 255}};

  forms::Label KinderLabel{*this, "KinderLabel", {360, 3060, 1335, 255}, "Kinderen"};
  forms::Label Kindertal{*this, "Kindertal", {2580, 3060, 1335, 255}, "geen"};

  // The remark rows, display only: enabled where the field has a remark.
  forms::Label OtrDatumOpm{*this, "OtrDatumOpm", {360, 3420, 2055, 255}, ">> Otr Datum", {.Enabled = false}};
  forms::Label OtrDatOpmTekst{*this, "OtrDatOpmTekst", {2580, 3420, 6615, 255}};
  forms::Label OtrPltsOpm{*this, "OtrPltsOpm", {360, 3660, 2055, 255}, ">> Otr Plaats", {.Enabled = false}};
  forms::Label OtrPltsOpmTekst{*this, "OtrPltsOpmTekst", {2580, 3660, 6615, 255}};
  forms::Label WetHuwDatumOpm{*this, "WetHuwDatumOpm", {360, 3960, 2055, 255}, ">> Wet Huw Datum", {.Enabled = false}};
  forms::Label WHuwDatOpmTekst{*this, "WHuwDatOpmTekst", {2580, 3960, 6615, 255}};
  forms::Label WetHuwPltsOpm{*this, "WetHuwPltsOpm", {360, 4200, 2055, 255}, ">> Wet Huw Plaats", {.Enabled = false}};
  forms::Label WHuwPltsOpmTekst{*this, "WHuwPltsOpmTekst", {2580, 4200, 6615, 255}};
  forms::Label WetHuwSoortOpm{*this, "WetHuwSoortOpm", {360, 4440, 2055, 255}, ">> Soort Huwelijk", {.Enabled = false}};
  forms::Label WHuwSoortOpmTekst{*this, "WHuwSoortOpmTekst", {2580, 4440, 6615, 255}};
  forms::Label KHuwDatumOpm{*this, "KHuwDatumOpm", {360, 4740, 2055, 255}, ">> Kerk Huw Datum", {.Enabled = false}};
  forms::Label KHuwDatOpmTekst{*this, "KHuwDatOpmTekst", {2580, 4740, 6615, 255}};
  forms::Label KHuwPltsOpm{*this, "KHuwPltsOpm", {360, 4980, 2055, 255}, ">> Kerk Huw Plaats", {.Enabled = false}};
  forms::Label KHuwPltsOpmTekst{*this, "KHuwPltsOpmTekst", {2580, 4980, 6615, 255}};
  forms::Label ReligieOpm{*this, "ReligieOpm", {360, 5220, 2055, 255}, ">> Religie", {.Enabled = false}};
  forms::Label ReligieOpmTekst{*this, "ReligieOpmTekst", {2580, 5220, 6615, 255}};
  forms::Label AlgRelOpm{*this, "AlgRelOpm", {360, 5520, 2055, 255}, ">> Algemeen", {.Enabled = false}};
  forms::Label AlgRelOpmTekst{*this, "AlgRelOpmTekst", {2580, 5520, 6615, 255}};

  forms::CommandButton BackButton{*this, "BackButton", {0, 5880, 1095, 375}, "&Terug", {.Cancel = true}};
  forms::CommandButton Opslaan{*this, "Opslaan", {1200, 5880, 1215, 375}, "&Opslaan"};

  // The partners as the record held them when the window was loaded (0 for
  // a new relation or a missing partner); the save compares with them.
  int16_t OudeMan = 0;
  int16_t OudeVrouw = 0;

  // Shows or hides the church row's heading and place, which a "T"
  // qualifier gives over to the upper bound of the range.
  void ToonTussen();
  // The leave check of a partner-number box alone: an empty box, or a
  // normal person record of known sex.
  bool PartnerGeldig(forms::TextBox& nr);

 protected:
  void Form_Load() override;
  void Form_Unload(int16_t& Cancel) override;

 private:
  friend class RelatieOpslaan;

  // One partner row: its boxes, the text its number box held when it got
  // the focus, the answer of IsMan that asks the question, its question and
  // where the focus goes after an accepted number.
  struct PartnerRij {
    forms::TextBox& nr;
    forms::TextBox& voornaam;
    forms::TextBox& achternaam;
    int16_t vraagBij;
    const char* vraag;
    forms::TextBox& volgende;
    std::string bijFocus;
  };

  void PartnerVerlaten(PartnerRij& rij);
  void WetHuwLabel_Click();
  void KHuwLabel_Click();
  void Opslaan_Click();
  void BackButton_Click();
  // Ends a failed loading: nothing may be saved from a window that shows
  // no relation.
  void LadenMislukt();
  void Sluit();

  PartnerRij man_{RecordNrMan,   VoorNmMan, AchterNmMan, 0, "Opgegeven Persoon is een Vrouw. Doorgaan ?",
                  RecordNrVrouw, {}};
  PartnerRij vrouw_{RecordNrVrouw, VoorNmVrouw, AchterNmVrouw, 1, "Opgegeven Persoon is een Man. Doorgaan ?",
                    OtrDatum,      {}};
  VeldRegels regels_{[this] { BackButton_Click(); }};
  // Closed by a save or a failed loading, which set RelNr themselves; any
  // other closing (the close box included) counts as Terug.
  bool afgehandeld_ = false;
};
