#pragma once
// Print jobs on the system's default printer, in the font the job asks for,
// made smaller where the job's widest line would not fit the sheet, and
// where its lines would run onto a second sheet but lie on one at a size
// still readable (8 points); a longer job goes on to further sheets. Tabs
// stand at stops of 8 columns. Without a printer the user is asked once per
// print action (the handling of one action of the user, which may send
// several jobs) for a PDF file, which then holds every job of that action,
// each from a new page. The file is finished when the action ends, and
// before the program waits for the user (a message box, a dialog, a
// window's loop), so that it is complete when the program says it was
// printed; the next action asks again. The question starts in the folder of
// the file chosen last, else in the folder the job names; cancelling it
// cancels the action's jobs, which print nothing.
#include <QPainter>
#include <QPrinter>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/files/Error.h"
#include "platform/forms/Printer.h"

namespace qtui {

// The font the job is printed in on a sheet of the printer's paper.
QFont JobFont(const forms::PrintJob& job, QPrinter& printer);

class Printing {
 public:
  // askFile: asks the user for the PDF file, starting in the folder given
  // ("" when cancelled).
  explicit Printing(std::function<std::string(const std::string& folder)> askFile);
  ~Printing();

  // action: the depth of the action of the user the job belongs to (1 for
  // an action in the program's own loop, one more for each modal window it
  // runs in; 0 outside any action, which finishes the file at once).
  files::Error Print(const forms::PrintJob& job, int action);
  // The action at this depth (or deeper) has ended: its file is finished.
  void EndAction(int action);
  // The program waits for the user: the file is finished.
  void Finish();

 private:
  files::Error ToPdf(const forms::PrintJob& job, int action);

  std::function<std::string(const std::string& folder)> askFile_;
  std::optional<int> askedIn_;  // the action whose file the user was asked for
  std::unique_ptr<QPrinter> pdf_;
  std::unique_ptr<QPainter> pdfPainter_;
  files::Error pdfError_;
  std::string lastFolder_;  // of the file chosen last
};

}  // namespace qtui
