#pragma once
// The toolkit's own dialogs: message boxes with the style's icon and Dutch
// buttons, and the file dialog. Each can be answered by the player (tests
// and scenario runs), which clicks the button or types the name as a user
// would once the dialog is up.
#include <QString>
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

// Answers the chosen file's full name, "" when cancelled. type: the name the
// player types (or "" to cancel).
std::string ShowFileDialog(QWidget* parent, const forms::FileDialogRequest& request,
                           std::optional<std::string> type = std::nullopt);

}  // namespace qtui
