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

#include "platform/files/FileSystem.h"
#include "platform/forms/FileDialog.h"
#include "platform/forms/MsgBox.h"
#include "platform/qt/DutchFileList.h"
#include "platform/qt/SyntheticInput.h"
#include "platform/qt/QtText.h"

namespace qtui {

namespace {

const char* buttonCaption(int answer) {
  switch (answer) {
    case forms::vbOK: return "OK";
    case forms::vbCancel: return "Annuleren";
    case forms::vbAbort: return "Afbreken";
    case forms::vbRetry: return "Opnieuw";
    case forms::vbIgnore: return "Negeren";
    case forms::vbYes: return "Ja";
    case forms::vbNo: return "Nee";
    default: throw std::logic_error("no button for answer " + std::to_string(answer));
  }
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

  // The buttons in the order of the style, Escape only where there is a
  // Cancel button or the box has no other button than OK.
  std::map<QAbstractButton*, int> answers;
  QPushButton* toClick = nullptr;
  for (int answer : forms::MessageButtons(style)) {
    QPushButton* button = box.addButton(buttonCaption(answer), QMessageBox::ActionRole);
    answers[button] = answer;
    if (answers.size() == 1) box.setDefaultButton(button);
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

std::string ShowFileDialog(QWidget* parent, const forms::FileDialogRequest& request, std::optional<std::string> type) {
  bool save = request.kind == forms::FileDialogRequest::Kind::Save;
  QString title = request.title.empty() ? (save ? "Opslaan als" : "Openen") : ToQt(request.title);
  QFileDialog dialog(parent, title);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The open dialog also takes a name that does not exist yet; the save
  // dialog replaces an existing file without asking, as the program expects.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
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

  // What kept the dialog up after the player's answer, if anything.
  std::string stuck;
  if (type) {
    // The player types the name into the name field (only the name when
    // the file lies in the directory the dialog shows) and clicks the
    // dialog's Open or Save button, or clicks Annuleren.
    QTimer::singleShot(0, &dialog, [&dialog, &stuck, name = *type] {
      auto* buttons = dialog.findChild<QDialogButtonBox*>();
      auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
      bool accept = !name.empty();
      QDialogButtonBox::StandardButton which = !accept ? QDialogButtonBox::Cancel
                                               : dialog.acceptMode() == QFileDialog::AcceptSave
                                                   ? QDialogButtonBox::Save
                                                   : QDialogButtonBox::Open;
      QPushButton* button = buttons ? buttons->button(which) : nullptr;
      if (!button || !edit) return dialog.reject();
      if (accept) {
        // A name below the directory shown is typed from there. The dialog
        // loses a typed name that climbs out with "..", so the name is typed
        // as the file layer reads it; the program still gets the name given.
        std::string typed = files::ProgramName(files::SystemPath(name));
        std::string shown = files::ProgramName(dialog.directory().absolutePath().toStdString()) + "/";
        if (typed.compare(0, shown.size(), shown) == 0) typed.erase(0, shown.size());
        // The list of names the field proposes while typing is left shut.
        edit->setCompleter(nullptr);
        // The dialog is the active window, as the window system makes it;
        // the field takes the focus from a click.
        QApplication::setActiveWindow(&dialog);
        Click(edit);
        edit->selectAll();
        for (char c : typed) SendKey(edit, {0, 0, c});
      }
      // Whatever the dialog shows then instead of closing (a question of its
      // own, a folder it went into) is no answer to the name: the player
      // closes it and says what it saw, so that a run never waits for it.
      QTimer::singleShot(0, &dialog, [&dialog, &stuck, name] {
        if (!dialog.isVisible()) return;
        stuck = "the file dialog did not take the name \"" + name + "\"";
        if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          stuck += ": it asked \"" + FromQt(question->text()) + "\"";
          question->reject();
        }
        dialog.reject();
      });
      Click(button);
    });
  }
  bool accepted = dialog.exec() == QDialog::Accepted;
  if (!stuck.empty()) throw std::runtime_error(stuck);
  if (!accepted || dialog.selectedFiles().isEmpty()) return {};
  return files::ProgramName(dialog.selectedFiles().first().toStdString());
}

}  // namespace qtui
