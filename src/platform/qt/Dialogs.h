#pragma once
// The toolkit's own dialogs: message boxes with the style's icon and Dutch
// buttons, and the file dialog. Each can be answered by the player (tests
// and scenario runs), which clicks the button or types the name as a user
// would once the dialog is up.
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace forms {
struct FileDialogRequest;
}

namespace qtui {

// Answers the button chosen (forms::vbOK, ...). click: the answer whose
// button the player clicks; it must be one of the box's.
int ShowMessageBox(QWidget* parent, const QString& title, const std::string& text, int style,
                   std::optional<int> click = std::nullopt);

// The player's answers to a file dialog: nextName gives the name it types
// (or "" to cancel; nothing when the user answers); when the dialog asks a
// question of its own about the name, nextAnswer gives the button clicked
// (forms::vbYes or vbNo), and after Nee the player types its next name.
struct DialogPlayer {
  std::function<std::optional<std::string>()> nextName;
  std::function<std::optional<int>()> nextAnswer;
};

// Answers the chosen file's full name, "" when cancelled. The windows' save
// dialogs replace an existing file without asking.
std::string ShowFileDialog(QWidget* parent, const forms::FileDialogRequest& request, const DialogPlayer& player = {});

// The save dialog for the PDF file that printing goes into when there is no
// printer, starting in initDir (the current directory when empty). It asks
// before it replaces an existing file; a name without an extension gets
// ".pdf". Answers as ShowFileDialog.
std::string ShowPdfDialog(QWidget* parent, const std::string& initDir, const DialogPlayer& player = {});

}  // namespace qtui
