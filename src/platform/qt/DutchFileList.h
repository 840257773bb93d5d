#pragma once
// The list of files in the toolkit's file dialog as a Dutch user reads it:
// sizes and dates written the Dutch way whatever the system's locale, the
// kind of every entry (folders too) in Dutch, and every column as wide as
// its texts, so that nothing is cut off.
class QFileDialog;

namespace qtui {

void ShowFilesInDutch(QFileDialog& dialog);

}  // namespace qtui
