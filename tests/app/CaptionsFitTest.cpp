// Every window of the program as the desktop draws it, off screen: the
// caption of every label, button, check box, option button and frame must
// fit its control in the font the desktop gives it, measured with the
// toolkit's font metrics and the room its style leaves for the text, so
// that no caption is clipped.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <functional>
#include <string>
#include <vector>

#include "base/Hoofdmodule.h"
#include "browse/OKPersoon.h"
#include "browse/PersInfoForm.h"
#include "browse/ToonOpm.h"
#include "browse/ToonPersOpm.h"
#include "browse/StartRecord.h"
#include "browse/HuwSchuif.h"
#include "browse/MeerKinderen.h"
#include "browse/PersoonNrDialoog.h"
#include "browse/ToonPersoon.h"
#include "browse/ToonKinderen.h"
#include "browse/ToonRelatie.h"
#include "browse/VolgNrDialoog.h"
#include "browse/ToonPlaatsen.h"
#include "browse/VraagFilter.h"
#include "browse/VraagPlaatsnm.h"
#include "browse/VraagPlaatsnr.h"
#include "browse/VraagProv.h"
#include "browse/ZoekPrs.h"
#include "contact_export/ExpTRX.h"
#include "contact_export/ExpTRXCorr.h"
#include "contact_export/ExpTRXParam.h"
#include "entry/WijzigOpm.h"
#include "entry/WijzigPersoon.h"
#include "entry/WijzigRelatie.h"
#include "exchange/ExpAscii.h"
#include "exchange/ExpDumpOpm.h"
#include "exchange/ExpDumpPers.h"
#include "exchange/ExpDumpPlts.h"
#include "exchange/ExpDumpRel.h"
#include "exchange/ExpGedcom.h"
#include "exchange/ExpMaakLyst.h"
#include "exchange/ExpSelPers.h"
#include "exchange/ExpSelRel.h"
#include "exchange/ImpGedcom.h"
#include "platform/forms/Forms.h"
#include "platform/qt/WindowView.h"
#include "repair/ControleOpm.h"
#include "repair/ControlePlts.h"
#include "repair/ControlePrs.h"
#include "repair/ControleRel.h"
#include "repair/CorrAdm.h"
#include "repair/CorrOpmAdm.h"
#include "repair/CorrOpmAlg.h"
#include "repair/CorrPltsAlg.h"
#include "repair/CorrPltsTemp.h"
#include "repair/CorrPrsAlg.h"
#include "repair/CorrPrsVlg.h"
#include "repair/CorrRelAlg.h"
#include "repair/CorrRelVlg.h"
#include "repair/VraagRecordNr.h"
#include "reports/ahnentafel/KwstTxtParam.h"
#include "reports/ahnentafel/KwstBereken.h"
#include "reports/ahnentafel/KwstBladen.h"
#include "reports/ahnentafel/KwstBldParam.h"
#include "reports/ahnentafel/KwstIdxParam.h"
#include "reports/ahnentafel/KwstIdxTemp.h"
#include "reports/ahnentafel/KwstMaakTemp.h"
#include "reports/ahnentafel/KwstSchParam.h"
#include "reports/ahnentafel/KwstSchTemp.h"
#include "reports/ahnentafel/ProbandDialoog.h"
#include "reports/descendants/GenBereken.h"
#include "reports/descendants/GenHTMLParam.h"
#include "reports/descendants/GenIdxParam.h"
#include "reports/descendants/GenSchBlok.h"
#include "reports/descendants/GenSchParam.h"
#include "reports/descendants/GenSchTemp.h"
#include "reports/descendants/GenStamouderPrs.h"
#include "reports/descendants/GenUitsluitDialoog.h"
#include "reports/descendants/GezinMaakTemp.h"
#include "reports/descendants/GezinSchParam.h"
#include "reports/descendants/GezinSchPrs.h"
#include "reports/descendants/GenMaakIdxTemp.h"
#include "reports/descendants/GenMaakTemp.h"
#include "reports/descendants/GenTxtParam.h"
#include "reports/descendants/GenTxtPrs.h"
#include "settings/dialogs/IniFunctie.h"
#include "settings/dialogs/IniGebruiker.h"
#include "settings/dialogs/IniGezindte.h"
#include "settings/dialogs/IniSysteem.h"
#include "settings/dialogs/IniVoorkeur.h"
#include "settings/dialogs/IniVoorvoeg.h"
#include "shell/BekijkTekst.h"
#include "shell/MenuWindow.h"
#include "shell/NieuweSet.h"
#include "shell/OpenSetForm.h"
#include "shell/OverMV77Form.h"
#include "shell/ToonTekst.h"
#include "shell/VerwijderSetForm.h"
#include "support/OffscreenDesktop.h"
#include "support/ProefSetFixture.h"

namespace {

// A caption as shown: "&" marks the access key, "&&" is one "&".
QString shownText(const QString& caption) {
  // Builds the shown text one character at a time. For "&Open" the "&" at i=0 is skipped and "O"
  // is appended, giving "Open"; for "A&&B" the first "&" is skipped and the second appended,
  // giving "A&B".
  QString text;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // An "&" that has a character after it is dropped and that character is taken as it stands,
    // even if it is another "&". An "&" as the last character is kept, because nothing follows it
    // to mark.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

// Turns Windows line ends into "\n" so that a caption splits into the same lines whichever end it
// was stored with; a lone "\r" is left in place.
QString lineOf(const QString& text) {
  QString line = text;
  line.replace("\r\n", "\n");
  return line;
}

// Why the caption of the widget does not fit ("" when it does).
std::string misfit(QWidget& widget) {
  // The metrics come from the widget's own font, so each control is measured in the font the
  // desktop gave it. The style gives the room each kind of control leaves for its text.
  QFontMetrics metrics(widget.font());
  QStyle* style = widget.style();
  // Checks the widest line against the room's width, then the line count times the font height
  // against the height, with 2 px to spare. Example: with a font 13 px high, two lines need 26 px;
  // a height of 24 passes (26 > 26 is false), but 23 fails.
  auto tooNarrow = [&](const QString& text, int room, int height) -> std::string {
    int needed = 0;
    for (const QString& line : lineOf(text).split('\n')) needed = std::max(needed, metrics.horizontalAdvance(line));
    // A caption without a line break counts as one line, because split returns the whole text as a
    // single part.
    int lines = static_cast<int>(lineOf(text).split('\n').size());
    if (needed > room) return "needs " + std::to_string(needed) + " px, has " + std::to_string(room);
    if (metrics.height() * lines > height + 2) return "needs " + std::to_string(metrics.height() * lines) + " px high";
    return {};
  };
  // Only the push button's option carries its text into subElementRect; the check box and option
  // button options carry only what initFrom copies from the widget.
  if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return tooNarrow(shownText(button->text()), room.width(), room.height());
  }
  if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(check);
    QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    return tooNarrow(shownText(check->text()), room.width(), room.height());
  }
  if (auto* radio = qobject_cast<QRadioButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(radio);
    QRect room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    return tooNarrow(shownText(radio->text()), room.width(), room.height());
  }
  // For a frame only the title's width is checked, from where the style puts the label to the
  // frame's right edge less 2 px. Example: a frame 200 px wide with its label at x=8 leaves 190
  // px. The title's height is not checked.
  if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    int needed = metrics.horizontalAdvance(shownText(frame->title()));
    int room = frame->width() - label.left() - 2;
    return needed > room ? "needs " + std::to_string(needed) + " px, has " + std::to_string(room) : "";
  }
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    // Labels wrap their words: every word must fit the width, and all
    // lines the height.
    QRect room = label->contentsRect();
    // Rich text is reduced to its plain text so that markup tags do not count toward the width.
    QString text =
        lineOf(label->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                   : label->text());
    // Wrapping cannot break a word, so a word wider than the label would be clipped whatever its
    // height. Each word is therefore checked before the wrapped height.
    for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
      if (metrics.horizontalAdvance(word) > room.width())
        return "the word \"" + word.toStdString() + "\" needs " + std::to_string(metrics.horizontalAdvance(word)) +
               " px, has " + std::to_string(room.width());
    }
    // Lays the whole text out at the room's width with word wrap and the label's own alignment,
    // then compares the wrapped height with the room, again with 2 px to spare.
    QRect wrapped = metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), text);
    if (wrapped.height() > room.height() + 2)
      return "needs " + std::to_string(wrapped.height()) + " px high, has " + std::to_string(room.height());
    return {};
  }
  // Any other widget, such as a text box or a list, has no caption measured here and passes.
  return {};
}

// Drops every action handed to it, so that the views built for the check run nothing in response
// to their widgets.
class NoInput : public qtui::InputSink {
 public:
  void Deliver(const std::function<void()>&) override {}
};

class CaptionsFit : public testsupport::ProefSetTest {
 protected:
  // The off-screen desktop is started once, before any test of the suite builds a view.
  static void SetUpTestSuite() { testsupport::StartOffscreenDesktop(); }

  // The window loaded (not shown: its Activate stays out of it) and its
  // widgets made as the desktop makes them; every caption must fit. The
  // windows stay loaded until the test ends, as some end the program when
  // they close.
  template <class Window>
  void check() {
    // forms::get loads the window without showing it. The trace puts the window's name into every
    // failure raised below it.
    Window& window = forms::get<Window>();
    SCOPED_TRACE(window.Name());
    NoInput sink;
    qtui::WindowView view(window, false, sink);
    // Sync comes before the loop, so the widgets are measured in the state the view gives them.
    view.Sync();
    for (forms::Control* control : window.Controls()) {
      auto* captioned = dynamic_cast<forms::CaptionedControl*>(control);
      // Controls without a caption, or with an empty one, are skipped. Any captioned control must
      // have a widget: if one lacks it, the ASSERT fails and ends this window's check, and the
      // test goes on with the next window.
      if (!captioned || captioned->Caption().empty()) continue;
      qtui::ControlView* shown = view.ViewOf(*control);
      ASSERT_TRUE(shown);
      std::string why = misfit(*shown->Widget());
      // The message names the window, the control's full name and its caption next to the reason
      // from misfit.
      EXPECT_EQ(why, "") << window.Name() << "." << control->FullName() << " \"" << captioned->Caption() << "\"";
    }
  }
};

// The windows are checked in turn within one test, and each value set in HM() stays set for every
// window checked after it. The order therefore matters: a window moved above the assignment it
// relies on is loaded without that value.
TEST_F(CaptionsFit, EveryCaptionOfEveryWindowFitsItsControl) {
  check<MenuWindow>();
  check<OpenSetForm>();
  check<NieuweSet>();
  check<VerwijderSetForm>();
  check<OverMV77Form>();
  check<BekijkTekst>();
  check<ToonTekst>();
  check<IniGebruiker>();
  check<IniGezindte>();
  check<IniVoorvoeg>();
  check<IniFunctie>();
  check<IniVoorkeur>();
  check<IniSysteem>();
  check<ZoekPrs>();
  check<VraagFilter>();
  check<VraagProv>();
  check<OKPersoon>();
  check<PersInfoForm>();
  check<VraagPersRecord>();
  check<VraagRelRecord>();
  check<VraagOpmRecord>();
  check<VraagPersVervolg>();
  check<VraagRelVervolg>();
  // The views and edit windows load the person of PersNr.
  HM().PersNr = 2;
  // From here on these windows load person 2, and so do the later windows that read PersNr until
  // it is set to 999.
  check<StartRecord>();
  check<ToonPersoon>();
  check<WijzigPersoon>();
  // The remark windows on the general remark of PersNr; the view's empty
  // page opens no editor as if the editor had just closed.
  HM().OpmVeldCode = 4096;
  HM().OpmKop = ">> Algemeen";
  HM().BufOpmNr = -1;
  // The three remark values set just above stay in force for every later window, not only for the
  // remark windows.
  check<ToonOpm>();
  check<WijzigOpm>();
  check<ToonPersOpm>();
  // The relation windows load relation 2 (a new one makes the edit window
  // appear for it first).
  HM().RelNr = 2;
  // RelNr stays 2 for the relation windows and for every window after them, until it is set to
  // 999.
  check<ToonRelatie>();
  check<WijzigRelatie>();
  check<ToonKinderen>();
  check<MeerKinderen>();
  check<VraagPartner>();
  check<KindErbij>();
  check<KindEraf>();
  check<KindSchuif>();
  check<HuwSchuif>();
  check<VolgnrKind>();
  check<VolgNrHuw>();
  check<ToonPlaatsen>();
  check<VraagPlaatsnm>();
  check<VraagPlaatsnr>();
  check<KwstTxtPrs>();
  check<KwstTxtParam>();
  check<KwstBereken>();
  check<KwstMaakTemp>();
  check<KwstIdxPrs>();
  check<KwstIdxParam>();
  check<KwstIdxTemp>();
  check<KwstSchPrs>();
  check<KwstSchParam>();
  check<KwstSchTemp>();
  check<KwstBldPrs>();
  check<KwstBladen>();
  check<KwstBldParam>();
  check<ImpGedcom>();
  check<ExpDumpPers>();
  check<ExpDumpOpm>();
  check<ExpDumpPlts>();
  check<ExpDumpRel>();
  check<ExpSelPers>();
  check<ExpSelRel>();
  check<ExpMaakLyst>();
  check<ExpAscii>();
  check<ExpGedcom>();
  check<GenBereken>();
  check<GenSchBlok>();
  check<GenSchTemp>();
  check<GenSchPrs>();
  check<GenIdxPrs>();
  check<GenSchParam>();
  check<GenIdxParam>();
  check<GenSchUitsluit>();
  check<GenIdxUitsluit>();
  check<GenTxtUitsluit>();
  check<GenHTMLParam>();
  check<GezinMaakTemp>();
  check<GezinSchPrs>();
  check<GezinSchParam>();
  check<GenTxtPrs>();
  check<GenTxtParam>();
  check<GenMaakTemp>();
  check<GenMaakIdxTemp>();
  check<ExpTRXParam>();
  check<ExpTRX>();
  check<ExpTRXCorr>();
  check<ControlePrs>();
  check<ControleRel>();
  check<ControlePlts>();
  check<ControleOpm>();
  check<CorrPrsAdm>();
  check<CorrRelAdm>();
  check<CorrPltsAdm>();
  check<CorrOpmAdm>();
  check<CorrPltsAlg>();
  check<CorrPltsTemp>();
  // Records beyond the files: the repair windows keep the layout fillers
  // they show when a record cannot be read.
  HM().PersNr = HM().RelNr = HM().OpmNr = 999;
  // From here on the person, relation and remark numbers are all 999 for each window that follows.
  check<CorrPrsAlg>();
  check<CorrRelAlg>();
  check<CorrPrsVlg>();
  check<CorrRelVlg>();
  check<CorrOpmAlg>();
}

}  // namespace
