// The six settings dialogs driven by the headless user: what OK stores, what
// Terug leaves alone, how stored values show in the lists, the refused
// religion row, and the order of the fields.
#include <optional>
#include <string>
#include <vector>

#include "IniDialoogFixture.h"
#include "fields/InvoerToetsen.h"
#include "platform/runtime/Text.h"
#include "settings/dialogs/IniFunctie.h"
#include "settings/dialogs/IniGebruiker.h"
#include "settings/dialogs/IniGezindte.h"
#include "settings/dialogs/IniSysteem.h"
#include "settings/dialogs/IniVoorkeur.h"
#include "settings/dialogs/IniVoorvoeg.h"

namespace {

using namespace headless;
using testsupport::IniInhoud;
using testsupport::LeesInhoud;
using testsupport::Toon;
using testsupport::ToonDialoog;

using IniDialogen = testsupport::IniDialoogTest;

// One expected difference from the file as it stood before the dialog, keyed by section and key.
struct Wijziging {
  const char* sectie;
  const char* sleutel;
  std::optional<std::string> waarde;  // as the file holds it; none: the line is gone
};

// Each case starts on the file SetUp writes, takes its steps and presses OK. It expects the
// rewritten file to equal the earlier one with only the listed keys changed or removed, the backup
// to hold the earlier file, and no message to have been shown.
TEST_F(IniDialogen, OkStoresWhatWasChangedAndNothingElse) {
  struct Case {
    const char* naam;
    ToonDialoog toon;
    // Only the user's edits; the OK click is appended in the loop.
    std::vector<Step> stappen;
    std::vector<Wijziging> wijzigingen;
  } cases[] = {
      {"achternaam in code page 437, trimmed",
       Toon<IniGebruiker>,
       {Type("AchternaamTekst", "  M\xfcller ")},
       {{"Gebruiker", "Naam", "M\x81ller"}}},
      {"e-mail under both sections",
       Toon<IniGebruiker>,
       {Type("EmailTekst", "m@example.be")},
       {{"Gebruiker", "Email", "m@example.be"}, {"INTERNET", "Email", "m@example.be"}}},
      {"postcode and lidnummer as typed",
       Toon<IniGebruiker>,
       {Type("PostcodeTekst", "1234 AB"), Type("PWRLidTekst", "\xe9\xe9n")},
       {{"Gebruiker", "Postcode", "1234 AB"}, {"Gebruiker", "Lidnr", "\xe9\xe9n"}}},
      {"sex", Toon<IniGebruiker>, {Pick("GeslachtBox", "Vrouw")}, {{"Gebruiker", "Geslacht", "V"}}},
      {"an association stores no sex",
       Toon<IniGebruiker>,
       {Pick("GeslachtBox", "Vereniging e.d.")},
       {{"Gebruiker", "Geslacht", ""}}},
      {"religion name",
       Toon<IniGezindte>,
       {Type("GezTekst(1)", "Gereformeerd")},
       {{"Namenfile", "Gez2", "P Gereformeerd"}}},
      {"one-letter code padded with a blank",
       Toon<IniGezindte>,
       {Type("GezAfkTekst(7)", " D"), Type("GezTekst(7)", " Doopsgezind ")},
       {{"Namenfile", "Gez8", "D Doopsgezind"}}},
      {"two-letter code, name in code page 437",
       Toon<IniGezindte>,
       {Type("GezAfkTekst(19)", "EV"), Type("GezTekst(19)", "\xc9vang\xe9lisch")},
       {{"Namenfile", "Gez20", "EV\x90vang\x82lisch"}}},
      {"a code alone", Toon<IniGezindte>, {Type("GezAfkTekst(10)", "X")}, {{"Namenfile", "Gez11", "X"}}},
      {"an emptied row leaves the file",
       Toon<IniGezindte>,
       {Type("GezAfkTekst(2)", "\b"), Type("GezTekst(2)", "\b")},
       {{"Namenfile", "Gez3", std::nullopt}}},
      {"prefix lists",
       Toon<IniVoorvoeg>,
       {Type("Voorvoeg1Tekst", " van,von,d\xe9 "), Type("Voorvoeg2Tekst", "het")},
       {{"Namenfile", "Voor1", "van,von,d\x82"}, {"Namenfile", "Voor2", "het"}}},
      {"function key text",
       Toon<IniFunctie>,
       {Type("FtoetsTekst(3)", "'s-Gravenhage "), Type("FtoetsTekst(8)", "Z\xfcrich")},
       {{"Funktietoetsen", "F3", "'s-Gravenhage"}, {"Funktietoetsen", "F8", "Z\x81rich"}}},
      {"an emptied function key leaves the file",
       Toon<IniFunctie>,
       {Type("FtoetsTekst(1)", "\b")},
       {{"Funktietoetsen", "F1", std::nullopt}}},
      {"date separator",
       Toon<IniVoorkeur>,
       {Pick("DatumSeparatorBox", "Punt (01.01.2001)")},
       {{"Genealogie", "DatumForm", "1"}}},
      {"every preference",
       Toon<IniVoorkeur>,
       {Pick("NaamCapsBox", "VOORNAAM en ACHTERNAAM"), Pick("FamNaamUitvoerBox", "Alleen bij afwijkende naam"),
        Pick("HuwInkortenBox", "Kerk. Huw.  weglaten: otr./huw.(wet)"), Pick("CapsZoekenBox", "Nee")},
       {{"Genealogie", "Hoofdletters", "3"},
        {"Genealogie", "FamNaamWeerg", "0"},
        {"Genealogie", "HuwData", "0"},
        {"Genealogie", "Onderscheid", "N"}}},
      {"directories",
       Toon<IniSysteem>,
       {Type("DataDirTekst", " /gegevens "), Type("TempDirTekst", "TIJD"), Type("TRXDirTekst", "/trx")},
       {{"Systeem", "Data", "/gegevens"}, {"Systeem", "Tempdir", "TIJD"}, {"TRX", "Data", "/trx"}}},
      {"saving choices", Toon<IniSysteem>, {Pick("OpslaanParamsBox", "Nee")}, {{"Systeem", "OpslaanVelden", "N"}}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.naam);
    // SetUp is run again for each case so that every case starts on the file kDialoogStart gives
    // and on a fresh copy in voor. Without it, a case would start on the previous case's changes.
    SetUp();
    c.stappen.push_back(Click("OKButton"));
    Speel(c.toon, c.stappen);

    // The expected map is the earlier file with each change laid over it. A value replaces the
    // key's value and an empty optional erases the key, so "an emptied row leaves the file"
    // removes Namenfile/Gez3.
    IniInhoud verwacht = LeesInhoud(voor);
    for (const Wijziging& w : c.wijzigingen) {
      if (w.waarde) {
        verwacht[{w.sectie, w.sleutel}] = *w.waarde;
      } else {
        verwacht.erase({w.sectie, w.sleutel});
      }
    }
    // Comparing maps ignores the order of the lines, so only the values by section and key count.
    EXPECT_EQ(LeesInhoud(dir.read("MORIVANT.INI")), verwacht);
    // SetUp deletes the backup, so its presence here shows OK rewrote the file, and it holds the
    // file from before that rewrite.
    EXPECT_EQ(dir.read("MV77_INI.BAK"), voor);
    EXPECT_TRUE(backend.Messages().empty());
    // Unloading makes the next case's Toon load a fresh dialog rather than reuse this one's
    // fields.
    forms::UnloadAll();
  }
}

// A second copy of the program, started on the same file, fills in the
// telephone number; the first then saves its user data, showing no number,
// and its preferences: the number stays, and the first copy holds it too.
TEST_F(IniDialogen, OkKeepsWhatAnotherCopySavedMeanwhile) {
  // The first copy's state is kept aside; a cleared state that rereads the file then plays the
  // second copy.
  const Hoofdmodule eerste = HM();
  HM() = Hoofdmodule{};
  ini.IniLees();
  Speel(Toon<IniGebruiker>, {Type("TelefoonTekst", "010-1234567"), Click("OKButton")});

  // Back on the first copy, whose state read the file before the telephone was saved, so its
  // dialog shows the field empty.
  HM() = eerste;
  Speel(Toon<IniGebruiker>,
        {Check("no number", [] { EXPECT_EQ(dynamic_cast<forms::TextBox&>(Find("TelefoonTekst")).Text(), ""); }),
         Type("LandTekst", "Nederland"), Click("OKButton")});
  Speel(Toon<IniVoorkeur>, {Pick("DatumSeparatorBox", "Punt (01.01.2001)"), Click("OKButton")});
  IniInhoud inhoud = LeesInhoud(dir.read("MORIVANT.INI"));
  // Both of the first copy's OKs left the other copy's number in the file, and the last check
  // shows the first copy took it into memory too.
  EXPECT_EQ((inhoud[{"Gebruiker", "Telefoon"}]), "010-1234567");
  EXPECT_EQ((inhoud[{"Gebruiker", "Land"}]), "Nederland");
  EXPECT_EQ((inhoud[{"Genealogie", "DatumForm"}]), "1");
  EXPECT_EQ(HM().GebruikerTelefoon, "010-1234567");
}

TEST_F(IniDialogen, TerugAndEscapeChangeNothing) {
  struct Case {
    ToonDialoog toon;
    Step wijziging;
  } cases[] = {
      {Toon<IniGebruiker>, Type("AchternaamTekst", "Pietersen")},
      {Toon<IniGebruiker>, Pick("GeslachtBox", "Vrouw")},
      {Toon<IniGezindte>, Type("GezTekst(0)", "Katholiek")},
      {Toon<IniVoorvoeg>, Type("Voorvoeg1Tekst", "von")},
      {Toon<IniFunctie>, Type("FtoetsTekst(1)", "Utrecht")},
      {Toon<IniVoorkeur>, Pick("DatumSeparatorBox", "Punt (01.01.2001)")},
      {Toon<IniSysteem>, Type("DataDirTekst", "/elders")},
  };
  // Each case is played once with the Terug button and once with Escape, fourteen runs in all.
  for (const Step& verlaten : {Click("BackButton"), Key(forms::vbKeyEscape)}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.wijziging.description + ", " + verlaten.description);
      SetUp();
      const IniInhoud inhoud = LeesInhoud(voor);
      Speel(c.toon, {c.wijziging, verlaten});
      // Ongewijzigd requires the file to be byte-equal to voor and no backup to exist, so no
      // rewrite took place.
      EXPECT_TRUE(Ongewijzigd());
      // Nothing was set in memory either: a rewrite gives the same file.
      ini.IniSchrijf();
      EXPECT_EQ(LeesInhoud(dir.read("MORIVANT.INI")), inhoud);
      forms::UnloadAll();
    }
  }
}

// What a stored value shows in its list; OK without a change keeps the value
// the file holds, also one the list shows as another item.
TEST_F(IniDialogen, ListsShowStoredValuesAndOkWithoutAChangeKeepsThem) {
  // opgeslagen is the stored value, lijst the combo box's name and getoond the text it is expected
  // to show.
  struct Case {
    ToonDialoog toon;
    const char* sectie;
    const char* sleutel;
    const char* opgeslagen;
    const char* lijst;
    const char* getoond;
    // What the file holds afterwards, when a reading of the file gives the
    // value otherwise (null: the value as stored).
    const char* gelezen = nullptr;
  } cases[] = {
      {Toon<IniGebruiker>, "Gebruiker", "Geslacht", "M", "GeslachtBox", "Man"},
      {Toon<IniGebruiker>, "Gebruiker", "Geslacht", "V", "GeslachtBox", "Vrouw"},
      {Toon<IniGebruiker>, "Gebruiker", "Geslacht", "", "GeslachtBox", "Vereniging e.d."},
      {Toon<IniGebruiker>, "Gebruiker", "Geslacht", "m", "GeslachtBox", "Vereniging e.d."},
      {Toon<IniGebruiker>, "Gebruiker", "Geslacht", "X", "GeslachtBox", "Vereniging e.d."},
      {Toon<IniVoorkeur>, "Genealogie", "Hoofdletters", "5", "NaamCapsBox", "Nee"},
      {Toon<IniVoorkeur>, "Genealogie", "Hoofdletters", "", "NaamCapsBox", "Nee"},
      {Toon<IniVoorkeur>, "Genealogie", "Hoofdletters", "2", "NaamCapsBox", "Alleen ACHTERNAAM"},
      {Toon<IniVoorkeur>, "Genealogie", "Hoofdletters", " 3x", "NaamCapsBox", "VOORNAAM en ACHTERNAAM"},
      {Toon<IniVoorkeur>, "Genealogie", "FamNaamWeerg", "1", "FamNaamUitvoerBox", "Altijd"},
      {Toon<IniVoorkeur>, "Genealogie", "FamNaamWeerg", "", "FamNaamUitvoerBox", "Alleen bij afwijkende naam"},
      {Toon<IniVoorkeur>, "Genealogie", "FamNaamWeerg", "J", "FamNaamUitvoerBox", "Alleen bij afwijkende naam"},
      {Toon<IniVoorkeur>, "Genealogie", "DatumForm", "0", "DatumSeparatorBox", "Minteken (01-01-2001)"},
      {Toon<IniVoorkeur>, "Genealogie", "DatumForm", "2", "DatumSeparatorBox", "Punt (01.01.2001)", "1"},
      {Toon<IniVoorkeur>, "Genealogie", "HuwData", "", "HuwInkortenBox", "Kerk. Huw.  weglaten: otr./huw.(wet)"},
      {Toon<IniVoorkeur>, "Genealogie", "HuwData", "1", "HuwInkortenBox", "Ondertrouw weglaten: huw. (wet)/huw.(kerk)"},
      {Toon<IniVoorkeur>, "Genealogie", "HuwData", "7", "HuwInkortenBox", "Nee: otr., huw(wet)/huw. (kerk)"},
      {Toon<IniVoorkeur>, "Genealogie", "Onderscheid", "J", "CapsZoekenBox", "Ja"},
      {Toon<IniVoorkeur>, "Genealogie", "Onderscheid", "j", "CapsZoekenBox", "Nee"},
      {Toon<IniSysteem>, "Systeem", "OpslaanVelden", "J", "OpslaanParamsBox", "Ja"},
      {Toon<IniSysteem>, "Systeem", "OpslaanVelden", "j", "OpslaanParamsBox", "Nee"},
      {Toon<IniSysteem>, "Systeem", "OpslaanVelden", "", "OpslaanParamsBox", "Nee"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sleutel) + "=" + c.opgeslagen);
    SetUp();
    // The stored line is appended after the whole file, so it overrides any earlier line for the
    // same key.
    lees(voor + "[" + c.sectie + "]\r\n" + c.sleutel + "=" + c.opgeslagen + "\r\n");
    std::string getoond;
    // The list's text is read while the dialog is shown, before OK.
    Speel(c.toon,
          {Check("list", [&] { getoond = dynamic_cast<forms::ComboBox&>(Find(c.lijst)).Text(); }), Click("OKButton")});
    EXPECT_EQ(getoond, c.getoond);
    // After OK the file holds gelezen when it is given, otherwise the stored value trimmed. For
    // example, " 3x" is expected back as "3x", while DatumForm=2 is expected as "1".
    EXPECT_EQ((LeesInhoud(dir.read("MORIVANT.INI"))[{c.sectie, c.sleutel}]),
              c.gelezen ? c.gelezen : rt::Trim(c.opgeslagen));
    forms::UnloadAll();
  }
}

// OK with no edit must give the file byte for byte as it was. The backup's existence shows the
// file was rewritten all the same, since SetUp deleted it.
TEST_F(IniDialogen, OkWithoutChangesWritesTheSameFile) {
  for (ToonDialoog toon : {Toon<IniGebruiker>, Toon<IniGezindte>, Toon<IniVoorvoeg>, Toon<IniFunctie>,
                           Toon<IniVoorkeur>, Toon<IniSysteem>}) {
    SetUp();
    Speel(toon, {Click("OKButton")});
    EXPECT_EQ(dir.read("MORIVANT.INI"), voor);
    EXPECT_EQ(dir.read("MV77_INI.BAK"), voor);
    forms::UnloadAll();
  }
}

// Row 12 gets a code of blanks and a name, and row 1 loses its code. The first OK is refused with
// the focus on row 1, the first refused row, and nothing is stored. After row 1 gets "P", the
// second OK is refused for row 12. "MN" then lets the third OK store and close.
TEST_F(IniDialogen, AReligionNameWithoutACodeIsRefusedUntilItHasOne) {
  const std::string kMelding = "Geef een afkorting op voor deze gezindte";
  forms::Control* focus = nullptr;
  auto onthoudFocus = Check("focus", [&] { focus = ActiveWindow().ActiveControl(); });
  Speel(
      Toon<IniGezindte>,
      {// A code of blanks is no code; the first refused row takes the focus.
       Type("GezAfkTekst(12)", "  "), Type("GezTekst(12)", "Menniste"), Type("GezAfkTekst(1)", "\b"), Click("OKButton"),
       Answer(forms::vbOK), onthoudFocus, Check("nothing stored", [&] { EXPECT_TRUE(Ongewijzigd()); }),
       // Leaving the row is allowed: only OK checks it.
       Type("GezAfkTekst(1)", "P"), Click("OKButton"), Answer(forms::vbOK),
       Check("second row", [&] { EXPECT_EQ(ActiveWindow().ActiveControl()->FullName(), "GezAfkTekst(12)"); }),
       Type("GezAfkTekst(12)", "MN"), Click("OKButton")});

  // Exactly one message for each refused OK.
  ASSERT_EQ(backend.Messages().size(), 2u);
  for (const ShownMessage& melding : backend.Messages()) {
    EXPECT_EQ(melding.text, kMelding);
    EXPECT_EQ(melding.style, forms::vbExclamation);
  }
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->FullName(), "GezAfkTekst(1)");
  IniInhoud inhoud = LeesInhoud(dir.read("MORIVANT.INI"));
  // Rows are 0-based and keys 1-based: row 1 is Gez2. The one-letter code is stored padded with a
  // blank.
  EXPECT_EQ((inhoud[{"Namenfile", "Gez2"}]), "P Protestant");
  // A two-letter code is joined to the name with no separator.
  EXPECT_EQ((inhoud[{"Namenfile", "Gez13"}]), "MNMenniste");
  // The accepted OK closed and unloaded the dialog.
  EXPECT_FALSE(forms::isLoaded<IniGezindte>());
}

// The expected rows show each entry split after two characters. "P Protestant" gives "P " and
// "Protestant", "X" gives the code alone, "ABC" gives "AB" and "C", and row 6 has no entry, so
// both of its fields are empty.
TEST_F(IniDialogen, AReligionEntryIsSplitIntoCodeAndName) {
  lees(voor + "[Namenfile]\r\nGez4=X\r\nGez5=AB\r\nGez6=ABC\r\n");
  IniGezindte& dialoog = forms::get<IniGezindte>();
  const char* verwacht[][2] = {{"RK", "Rooms-Katholiek"},
                               {"P ", "Protestant"},
                               {"NH", "Nederlands Hervormd"},
                               {"X", ""},
                               {"AB", ""},
                               {"AB", "C"},
                               {"", ""}};
  for (int rij = 0; rij < 7; ++rij) {
    EXPECT_EQ(dialoog.GezAfkTekst(rij).Text(), verwacht[rij][0]) << rij;
    EXPECT_EQ(dialoog.GezTekst(rij).Text(), verwacht[rij][1]) << rij;
  }
}

TEST_F(IniDialogen, WindowsHaveTheirCaptionSizeAndTabOrder) {
  struct Case {
    ToonDialoog toon;
    const char* titel;
    std::vector<std::string> volgorde;  // from the field that has the focus at the showing
  } cases[] = {
      {Toon<IniGebruiker>,
       "Systeem Instellingen - Gebruikersgegevens",
       {"VoorlettersTekst", "AchternaamTekst", "AdresTekst", "PostcodeTekst", "WoonplaatsTekst", "LandTekst",
        "TelefoonTekst", "EmailTekst", "PWRLidTekst", "BackButton", "OKButton", "GeslachtBox", "VoorlettersTekst"}},
      {Toon<IniGezindte>,
       "Systeem Instellingen - Gezindten",
       {"GezAfkTekst(0)", "GezTekst(0)", "GezAfkTekst(1)", "GezTekst(1)", "GezAfkTekst(2)"}},
      {Toon<IniVoorvoeg>,
       "Systeem Instellingen - Voorvoegsels",
       {"Voorvoeg1Tekst", "Voorvoeg2Tekst", "BackButton", "OKButton", "Voorvoeg1Tekst"}},
      {Toon<IniFunctie>,
       "Systeem Instellingen - Functietoetsen",
       {"FtoetsTekst(1)", "FtoetsTekst(2)", "FtoetsTekst(3)", "FtoetsTekst(4)", "FtoetsTekst(5)", "FtoetsTekst(6)",
        "FtoetsTekst(7)", "FtoetsTekst(8)", "BackButton", "OKButton", "FtoetsTekst(1)"}},
      {Toon<IniVoorkeur>,
       "Systeem Instellingen - Genealogische Voorkeuren",
       {"BackButton", "OKButton", "NaamCapsBox", "FamNaamUitvoerBox", "DatumSeparatorBox", "HuwInkortenBox",
        "CapsZoekenBox", "BackButton"}},
      // The program directory and the editor cannot be edited.
      {Toon<IniSysteem>,
       "    ",
       {"BackButton", "OKButton", "OpslaanParamsBox", "DataDirTekst", "TempDirTekst", "TRXDirTekst", "BackButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.titel);
    SetUp();
    std::vector<std::string> volgorde;
    std::vector<Step> stappen;
    // Each step records the focused control and then presses Tab, so the list starts with the
    // field focused at showing. An expected list that ends on its first name shows the Tab order
    // wraps around.
    for (size_t i = 0; i < c.volgorde.size(); ++i) {
      stappen.push_back(Check("focus", [&] { volgorde.push_back(ActiveWindow().ActiveControl()->FullName()); }));
      stappen.push_back(Key(forms::vbKeyTab));
    }
    // Caption and size are checked once the tabbing is done; Escape then closes the dialog without
    // storing.
    stappen.push_back(Check("window", [&] {
      forms::Form& venster = ActiveWindow();
      EXPECT_EQ(venster.Caption(), c.titel);
      EXPECT_EQ(venster.Width(), 9500);
      EXPECT_EQ(venster.Height(), 6675);
    }));
    stappen.push_back(Key(forms::vbKeyEscape));
    Speel(c.toon, stappen);
    EXPECT_EQ(volgorde, c.volgorde);
    forms::UnloadAll();
  }
}

// Return in an entry field must leave the dialog open, and the Escape that follows must leave the
// file unwritten.
TEST_F(IniDialogen, EnterDoesNotPressOk) {
  Speel(Toon<IniVoorvoeg>,
        {Type("Voorvoeg1Tekst", "von"), Key(forms::vbKeyReturn),
         Check("still open", [] { EXPECT_EQ(ActiveWindow().Name(), "IniVoorvoeg"); }), Key(forms::vbKeyEscape)});
  EXPECT_TRUE(Ongewijzigd());
}

TEST_F(IniDialogen, SystemKeepsTheProgramDirectoryAndEditorAndMakesTheTemporaryDirectory) {
  // Prog is appended with blanks around it; the dialog shows it trimmed and does not let it be
  // edited.
  lees(voor + "[Systeem]\r\nProg= /opt/mv77 \r\n");
  IniSysteem& dialoog = forms::get<IniSysteem>();
  EXPECT_EQ(dialoog.ProgDirTekst.Text(), "/opt/mv77");
  EXPECT_EQ(dialoog.MV77EditorTekst.Text(), "EDIT2");
  EXPECT_FALSE(dialoog.ProgDirTekst.Enabled());
  EXPECT_FALSE(dialoog.MV77EditorTekst.Enabled());
  ASSERT_FALSE(files::Exists("TIJD"));

  // OK creates the temporary directory that did not exist before.
  Speel(Toon<IniSysteem>, {Type("TempDirTekst", "TIJD"), Click("OKButton")});
  EXPECT_TRUE(files::IsDirectory("TIJD"));
  IniInhoud inhoud = LeesInhoud(dir.read("MORIVANT.INI"));
  // The values the dialog cannot edit are written back as shown: trimmed, and unchanged for the
  // editor.
  EXPECT_EQ((inhoud[{"Systeem", "Prog"}]), "/opt/mv77");
  EXPECT_EQ((inhoud[{"Systeem", "Edit"}]), "EDIT2");

  // An existing directory, or one that cannot be made, is no error.
  for (const char* map : {"TIJD", "GEEN/TIJD"}) {
    // Both an existing directory and one whose parent is missing are stored in memory as typed,
    // with no message.
    Speel(Toon<IniSysteem>, {Type("TempDirTekst", map), Click("OKButton")});
    EXPECT_EQ(HM().TempDirNaam, map);
  }
  EXPECT_TRUE(backend.Messages().empty());
}

TEST_F(IniDialogen, UserDataIsAssignedAndNewFunctionKeyTextsWorkAtOnce) {
  // The typed values reach the shared state trimmed, and the sex keeps the "M" from kDialoogStart.
  Speel(Toon<IniGebruiker>, {Type("VoorlettersTekst", " Jan "), Type("WoonplaatsTekst", "Luik"), Click("OKButton")});
  EXPECT_EQ(HM().GebruikerVoornaam, "Jan");
  EXPECT_EQ(HM().GebruikerPlaats, "Luik");
  EXPECT_EQ(HM().GebruikerGeslacht, "M");

  // The key filter of every entry field gives the new text with Shift+F3.
  Speel(Toon<IniFunctie>, {Type("FtoetsTekst(3)", "Delft"), Click("OKButton")});
  // VerwerkToets is called as an entry field's key filter would call it; Shift+F3 must replace the
  // text with F3's new value.
  int16_t toets = forms::vbKeyF3;
  int16_t actie = 0;
  std::string tekst = "oud";
  VerwerkToets(toets, tekst, actie, forms::vbShiftMask, kTekstVeld);
  EXPECT_EQ(tekst, "Delft");
  // The keys left alone keep their texts from kDialoogStart.
  EXPECT_EQ(ini.TekstF(9), "negen");
  EXPECT_EQ(ini.TekstF(12), "twaalf");
}

}  // namespace
