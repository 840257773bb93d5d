#include "platform/qt/Dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/files/FileSystem.h"
#include "platform/forms/FileDialog.h"
#include "platform/forms/MsgBox.h"
#include "platform/qt/DutchFileList.h"
#include "platform/qt/SyntheticInput.h"
#include "platform/qt/QtText.h"

namespace qtui {

namespace {

// A box that asks Ja or Nee is answered by letter: J, N and A (alone or
// with Alt) press its buttons, as in the toolkit's own questions.
const char* buttonCaption(int answer, bool byLetter) {
  switch (answer) {
    case forms::vbOK: return "OK";
    case forms::vbCancel: return byLetter ? "&Annuleren" : "Annuleren";
    case forms::vbAbort: return "Afbreken";
    case forms::vbRetry: return "Opnieuw";
    case forms::vbIgnore: return "Negeren";
    case forms::vbYes: return "&Ja";
    case forms::vbNo: return "&Nee";
    default: throw std::logic_error("no button for answer " + std::to_string(answer));
  }
}

bool asksYesOrNo(int style) {
  std::vector<int> buttons = forms::MessageButtons(style);
  return std::find(buttons.begin(), buttons.end(), forms::vbYes) != buttons.end();
}

QMessageBox::Icon icon(int style) {
  switch (forms::MessageIcon(style)) {
    case forms::vbCritical: return QMessageBox::Critical;
    case forms::vbQuestion: return QMessageBox::Question;
    case forms::vbExclamation: return QMessageBox::Warning;
    case forms::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The filters of a request as the toolkit writes them: "Tekstbestanden
// (*.txt)". A description that names its patterns already keeps them once.
QStringList nameFilters(const std::string& filter) {
  QStringList result;
  for (const forms::FileFilter& choice : forms::ParseFilter(filter)) {
    QString description = ToQt(choice.description).trimmed();
    if (description.endsWith(')') && description.contains('(')) {
      description = description.left(description.lastIndexOf('(')).trimmed();
    }
    QStringList patterns;
    for (const std::string& pattern : choice.patterns) patterns << ToQt(pattern).trimmed();
    result << description + " (" + patterns.join(' ') + ")";
  }
  return result;
}

// The directory the dialog opens in: the one asked for (relative ones from
// the current directory), else the current directory.
QString startDirectory(const std::string& initDir) {
  std::string directory = files::CurDir();
  if (!initDir.empty()) directory = initDir.front() == '/' ? initDir : files::JoinPath(directory, initDir);
  return QString::fromStdString(files::SystemPath(directory));
}

// The window system writes the title in its own, often bold, font between
// the window's icon and its buttons; a box with a short text is made at
// least as wide as that takes, so that the title is not cut off.
void fitTitle(QMessageBox& box) {
  QFont font = QApplication::font();
  font.setBold(true);
  int icons = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + icons;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

int ShowMessageBox(QWidget* parent, const QString& title, const std::string& text, int style,
                   std::optional<int> click) {
  QMessageBox box(parent);
  box.setWindowTitle(title);
  box.setIcon(icon(style));
  box.setTextFormat(Qt::PlainText);
  QStringList lines;
  for (const std::string& line : forms::MessageLines(text)) lines << ToQt(line);
  box.setText(lines.join('\n'));

  // The buttons in the order of the style, the focus and Enter on the
  // style's default button, Escape only where there is a Cancel button or
  // the box has no other button than OK.
  std::map<QAbstractButton*, int> answers;
  QPushButton* toClick = nullptr;
  for (int answer : forms::MessageButtons(style)) {
    QPushButton* button = box.addButton(buttonCaption(answer, asksYesOrNo(style)), QMessageBox::ActionRole);
    answers[button] = answer;
    if (answer == forms::MessageDefault(style)) box.setDefaultButton(button);
    if (answer == forms::vbCancel || forms::MessageButtons(style).size() == 1) box.setEscapeButton(button);
    if (click && *click == answer) toClick = button;
  }
  if (click && !toClick) throw std::logic_error("the message box has no button for answer " + std::to_string(*click));
  if (toClick) QTimer::singleShot(0, &box, [toClick] { Click(toClick); });

  fitTitle(box);
  box.exec();
  QAbstractButton* chosen = box.clickedButton() ? box.clickedButton() : box.escapeButton();
  auto found = answers.find(chosen);
  return found != answers.end() ? found->second : forms::vbCancel;
}

namespace {

// The dialog as the request asks for it: its title, the kind of dialog, the
// Dutch texts, the filters, the directory and the name.
void prepare(QFileDialog& dialog, const forms::FileDialogRequest& request) {
  bool save = request.kind == forms::FileDialogRequest::Kind::Save;
  dialog.setWindowTitle(request.title.empty() ? (save ? "Opslaan als" : "Openen") : ToQt(request.title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The open dialog also takes a name that does not exist yet.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setLabelText(QFileDialog::LookIn, "Zoeken in:");
  dialog.setLabelText(QFileDialog::FileName, "Bestandsnaam:");
  dialog.setLabelText(QFileDialog::FileType, "Bestandstypen:");
  dialog.setLabelText(QFileDialog::Accept, save ? "Opslaan" : "Openen");
  dialog.setLabelText(QFileDialog::Reject, "Annuleren");
  ShowFilesInDutch(dialog);

  QStringList filters = nameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[std::clamp(request.filterIndex, 1, static_cast<int>(filters.size())) - 1]);
  }
  dialog.setDirectory(startDirectory(request.initDir));
  if (!request.fileName.empty()) {
    const std::string& name = request.fileName;
    dialog.selectFile(name.front() == '/' ? QString::fromStdString(files::SystemPath(name)) : ToQt(name));
  }
}

// The button of the dialog's own question for an answer (forms::vbYes, ...).
QAbstractButton* questionButton(QMessageBox& question, int answer) {
  switch (answer) {
    case forms::vbYes: return question.button(QMessageBox::Yes);
    case forms::vbNo: return question.button(QMessageBox::No);
    default: return nullptr;
  }
}

// The questions the dialog asks of its own (whether to replace a file) are
// made as wide as their title too, while the dialog is up.
class FitQuestions : public QObject {
 public:
  explicit FitQuestions(QFileDialog& dialog) : dialog_(dialog) { qApp->installEventFilter(this); }
  ~FitQuestions() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (box && box->parent() == &dialog_ && !box->property(kFitted).toBool()) {
      box->setProperty(kFitted, true);
      fitTitle(*box);
    }
    return false;
  }

 private:
  static constexpr const char* kFitted = "mv77FittedTitle";
  QFileDialog& dialog_;
};

// Runs the dialog; answers the chosen file's full name, "" when cancelled.
std::string run(QFileDialog& dialog, const DialogPlayer& player) {
  FitQuestions fitQuestions(dialog);
  // What kept the dialog up after the player's answer, if anything.
  std::string stuck;
  std::function<void(const std::string&)> type;
  // After a question answered Nee the dialog is still up: the player types
  // its next name.
  auto next = [&] {
    std::optional<std::string> name = player.nextName ? player.nextName() : std::nullopt;
    if (name) return type(*name);
    stuck = "the file dialog waits for another name after Nee, and the player has none";
    dialog.reject();
  };
  // The player types the name into the name field and clicks the dialog's
  // Open or Save button, or clicks Annuleren.
  type = [&](const std::string& name) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
    bool accept = !name.empty();
    QDialogButtonBox::StandardButton which = !accept                                          ? QDialogButtonBox::Cancel
                                             : dialog.acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                              : QDialogButtonBox::Open;
    QPushButton* button = buttons ? buttons->button(which) : nullptr;
    if (!button || !edit) return dialog.reject();
    if (accept) {
      // A relative name is typed as it is, for the folder the dialog shows.
      // A full name below that folder is typed from there. The dialog loses
      // a typed name that climbs out with "..", so a full name is typed as
      // the file layer reads it; the program still gets the name given.
      std::string typed = name;
      if (name.front() == '/') {
        typed = files::ProgramName(files::SystemPath(name));
        std::string shown = files::ProgramName(dialog.directory().absolutePath().toStdString()) + "/";
        if (typed.compare(0, shown.size(), shown) == 0) typed.erase(0, shown.size());
      }
      // The list of names the field proposes while typing is left shut.
      edit->setCompleter(nullptr);
      // The dialog is the active window, as the window system makes it;
      // the field takes the focus from a click.
      QApplication::setActiveWindow(&dialog);
      Click(edit);
      edit->selectAll();
      for (char c : typed) SendKey(edit, {0, 0, c});
    }
    // A question of the dialog's own about the name takes the player's next
    // answer; when the dialog is still up after it (Nee), the next name.
    // Whatever else the dialog shows instead of closing (a question nobody
    // answers, a folder it went into) is no answer to the name: the player
    // closes it and says what it saw, so that a run never waits for it.
    QTimer::singleShot(0, &dialog, [&dialog, &stuck, &player, &next, name] {
      if (!dialog.isVisible()) return;
      auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (question) {
        std::optional<int> answer = player.nextAnswer ? player.nextAnswer() : std::nullopt;
        if (QAbstractButton* button = answer ? questionButton(*question, *answer) : nullptr) {
          QTimer::singleShot(0, &dialog, [&dialog, &next] {
            if (dialog.isVisible()) next();
          });
          return Click(button);
        }
      }
      stuck = "the file dialog did not take the name \"" + name + "\"";
      if (question) {
        stuck += ": it asked \"" + FromQt(question->text()) + "\"";
        question->reject();
      }
      dialog.reject();
    });
    Click(button);
  };
  std::optional<std::string> first = player.nextName ? player.nextName() : std::nullopt;
  if (first) QTimer::singleShot(0, &dialog, [&type, name = *first] { type(name); });
  bool accepted = dialog.exec() == QDialog::Accepted;
  if (!stuck.empty()) throw std::runtime_error(stuck);
  if (!accepted || dialog.selectedFiles().isEmpty()) return {};
  return files::ProgramName(dialog.selectedFiles().first().toStdString());
}

}  // namespace

std::string ShowFileDialog(QWidget* parent, const forms::FileDialogRequest& request, const DialogPlayer& player) {
  QFileDialog dialog(parent);
  prepare(dialog, request);
  // The windows' save dialogs replace an existing file without asking, as
  // the program expects.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  return run(dialog, player);
}

std::string ShowPdfDialog(QWidget* parent, const std::string& initDir, const DialogPlayer& player) {
  forms::FileDialogRequest request;
  request.kind = forms::FileDialogRequest::Kind::Save;
  request.title = "Afdrukken naar PDF-bestand";
  request.filter = "PDF-bestanden (*.pdf)|*.pdf";
  request.initDir = initDir;
  QFileDialog dialog(parent);
  prepare(dialog, request);
  // A name without an extension becomes a .pdf file, and the dialog asks
  // before it replaces the file that will be written.
  dialog.setDefaultSuffix("pdf");
  return run(dialog, player);
}

}  // namespace qtui
