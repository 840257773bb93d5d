#include "reports/ahnentafel/KwstBldParam.h"

#include <algorithm>
#include <vector>

#include "base/Hoofdmodule.h"
#include "platform/files/FileSystem.h"
#include "platform/files/NumberedFiles.h"
#include "platform/files/StagedFiles.h"
#include "platform/runtime/Text.h"
#include "records/RecordBestand.h"
#include "reports/ahnentafel/KwartierBlad.h"
#include "reports/ahnentafel/KwstOptieVenster.h"
#include "reports/ahnentafel/KwstParameters.h"
#include "reports/ahnentafel/KwstProbandKop.h"
#include "reports/common/OptieTeksten.h"
#include "settings/IniClass.h"
#include "settings/UitvoerPlaatsing.h"
#include "settings/Uitvoerbestand.h"
#include "viewer/TekstPrinter.h"

namespace {

constexpr char kCR = '\r';
// A print block: at most 17 lines and 13960 characters (20 line units of
// 802 characters less than 30000).
constexpr size_t kRegelEenheid = 802;
constexpr size_t kBlokTekens = 30000 - 20 * kRegelEenheid;
constexpr size_t kBlokRegels = kBlokTekens / kRegelEenheid;

const std::string kSchrijfFout = "Fout bij het schrijven van de tekst.";
const std::string kOnleesbaar = "Het kwartierblad is onvolledig: niet alles wat het toont kan worden gelezen.";

// Writes the sheet into the file at pad, opened by open; the message of a
// failure, else empty.
std::string SchrijfBladBestand(const std::string& pad, int layout,
                               files::Error (*open)(int, const std::string&) = files::OpenFixedScratch) {
  const int nr = files::FreeFile();
  files::Error fout = open(nr, pad);
  bool gelezen = true;
  if (fout.ok()) {
    gelezen = SchrijfBladen(layout, nr, forms::get<KwstBladen>().Posities(), fout);
    const files::Error sluiten = files::Close(nr);
    if (fout.ok()) fout = sluiten;
  }
  if (fout.failed()) return records::MetFout(kSchrijfFout, fout);
  if (!gelezen) return kSchrijfFout + kCR + kOnleesbaar;
  return {};
}

// The printer ends every print item with a line end of its own: the
// block's last one would print an empty line between two blocks, which
// would cut the frame of the sheet apart on paper.
std::string ZonderLaatsteRegeleinde(std::string blok) {
  if (blok.ends_with("\r\n")) blok.resize(blok.size() - 2);
  return blok;
}

// The file in print blocks, all read before the first goes to the printer,
// so that a read failure prints nothing; the message of a failure, else
// empty. afgebroken: the user cancelled the print, which is no failure.
std::string DrukBlokken(const std::string& pad, bool& afgebroken) {
  std::vector<std::string> blokken;
  const int nr = files::FreeFile();
  files::Error fout = files::OpenInput(nr, pad);
  if (fout.ok()) {
    while (fout.ok() && !files::Eof(nr)) {
      std::string blok(kBlokTekens, ' ');
      size_t lengte = 0;
      size_t regels = 0;
      for (std::string regel; regels < kBlokRegels && !files::Eof(nr); ++regels) {
        if (fout = files::LineInput(nr, regel); fout.failed()) break;
        regel += "\r\n";
        // What does not fit into the block is dropped.
        const size_t past = std::min(regel.size(), kBlokTekens - lengte);
        blok.replace(lengte, past, regel, 0, past);
        lengte += past;
      }
      if (regels > 0) blokken.push_back(ZonderLaatsteRegeleinde(rt::RTrim(blok)));
    }
    const files::Error sluiten = files::Close(nr);
    if (fout.ok()) fout = sluiten;
  }
  if (fout.ok()) {
    for (const std::string& blok : blokken) forms::Printer().Print(blok);
    fout = forms::Printer().EndDoc();
    afgebroken = forms::PrintCancelled(fout);
    if (afgebroken) return {};
  }
  return fout.failed() ? "Fout bij het printen van de tekst." + std::string(1, kCR) + fout.description : std::string();
}

bool Ja(const forms::ComboBox& lijst) { return lijst.ListIndex() == 0; }

}  // namespace

std::string KwstBladPad() { return IniClass().TempDir() + "/KWSTBLAD.TMP"; }

KwstBldParam::KwstBldParam() : Form("KwstBldParam") {
  for (forms::TextBox* veld : {&TitelTekst, &Inleiding1, &Inleiding2, &Inleiding3}) {
    veld->LostFocus = [this, veld] { TekstVeld_LostFocus(*veld); };
  }
  OKButton.Click = Bind(&KwstBldParam::OKButton_Click);
  BackButton.Click = Bind(&KwstBldParam::BackButton_Click);
}

// The dialog stands at the screen's corner, not at the main window's.
void KwstBldParam::Form_Load() {
  Move(50, 100, 9500, 6675);
  SetCaption("Kwartierbladen Uitvoeropties");
  const ProbandNamen namen = ToonProbandKop(NrProband, VoorNmProband, AchterNmProband, Periode);
  TitelTekst.SetText("Kwartierstaat van " + namen.voornaam + " " + namen.achternaam);
  Inleiding1.SetText("");
  Inleiding2.SetText("");
  Inleiding3.SetText("");
  IniClass ini;
  PWR_CBG_Box.AddItem("PWR");
  PWR_CBG_Box.AddItem("CBG");
  PWR_CBG_Box.SetListIndex(ini.IniWaarde("KWBLD", "PWR_CBG") == "CBG" ? 1 : 0);
  ToonJaTenzijNee(OokNrsBox, ini.IniWaarde("KWBLD", "OokNummers"));
  ToonJaTenzijNee(CopyrightBox, ini.IniWaarde("KWBLD", "OokCopyRt"));
  ToonJaTenzijNee(OokMV77Box, ini.IniWaarde("KWBLD", "OokMV77"));
  weergave_.Getoond();
}

void KwstBldParam::TekstVeld_LostFocus(forms::TextBox& veld) { veld.SetText(rt::Trim(veld.Text())); }

void KwstBldParam::OKButton_Click(int Index) {
  KwstParameters& kp = KP();
  HM().KwOokNummers = Ja(OokNrsBox) ? -1 : 0;
  kp.KwMaakTekst = Ja(OokMV77Box) ? "Gemaakt met Morivant/Q77" : "";
  kp.KwTitelTekst = rt::Trim(TitelTekst.Text());
  kp.KwInleiding1 = rt::Trim(Inleiding1.Text());
  kp.KwInleiding2 = rt::Trim(Inleiding2.Text());
  kp.KwInleiding3 = rt::Trim(Inleiding3.Text());
  kp.KwBladLayout = PWR_CBG_Box.Text();
  kp.KwCopyrightTekst = Ja(CopyrightBox) ? CopyrightRegel() : "";

  IniClass ini;
  if (ini.IniWaarde("Systeem", "OpslaanVelden") == "J") {
    weergave_.Zet();
    ini.IniSchrijf();
  }
  const int layout = PWR_CBG_Box.ListIndex() == 1 ? kLayoutCBG : kLayoutPWR;
  if (Index == 0) {
    OpslaanBlad(layout);
  } else {
    AfdrukkenBlad(layout);
  }
  forms::Unload(*this);
}

// The copyright and made-with lines are never blank where the lists ask
// for them, so their keys follow the lists.
void KwstBldParam::ZetKeuzes() const {
  IniClass ini;
  ini.IniZet("KWBLD", "PWR_CBG", PWR_CBG_Box.Text());
  ini.IniZet("KWBLD", "OokNummers", JaNee(Ja(OokNrsBox)));
  ini.IniZet("KWBLD", "OokCopyRt", JaNee(Ja(CopyrightBox)));
  ini.IniZet("KWBLD", "OokMV77", JaNee(Ja(OokMV77Box)));
}

void KwstBldParam::BackButton_Click() {
  HM().PersNr = -1;
  forms::Unload(*this);
}

// The sheet is written beside the chosen file first and replaces it only
// when it is complete, so that a failure leaves an existing file as it was.
void KwstBldParam::OpslaanBlad(int layout) {
  VraagFile.Filter = "Alle Bestanden (*.*)|*.*|Tekstbestanden (*.txt)|*.txt";
  VraagFile.FilterIndex = 2;
  VraagFile.InitDir = IniClass().TekstDir();
  VraagFile.FileName = "";
  VraagFile.ShowSave();
  files::ChDir(files::ProgramDir());
  const std::string doel = VraagFile.FileName;
  if (doel.empty() || !UitvoerToegestaan(doel)) return;
  forms::SetMousePointer(forms::vbHourglass);
  std::string melding = SchrijfBladBestand(doel, layout, files::OpenStaged);
  if (melding.empty()) {
    const files::Placement plaatsing = files::PlaceStaged({doel});
    if (plaatsing.error.failed())
      melding = PlaatsingMelding(plaatsing, {doel}, records::MetFout(kSchrijfFout, plaatsing.error));
  } else {
    melding += NietVerwijderd(files::RemoveStaged({doel}));
  }
  forms::SetMousePointer(forms::vbDefault);
  if (!melding.empty()) return (void)forms::MsgBox(melding, forms::vbExclamation);
  forms::MsgBox("De tekst is opgeslagen.", forms::vbInformation);
}

void KwstBldParam::AfdrukkenBlad(int layout) {
  const std::string pad = KwstBladPad();
  if (!UitvoerToegestaan(pad)) return;
  forms::SetMousePointer(forms::vbHourglass);
  std::string melding = SchrijfBladBestand(pad, layout);
  bool afgebroken = false;
  if (melding.empty()) {
    TekstPrinter printer;
    melding = DrukBlokken(pad, afgebroken);
  }
  forms::SetMousePointer(forms::vbDefault);
  if (afgebroken) return;
  if (!melding.empty()) return (void)forms::MsgBox(melding, forms::vbExclamation);
  forms::MsgBox("De tekst is naar de printer verstuurd.", forms::vbInformation);
}
