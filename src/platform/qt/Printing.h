#pragma once
// Print jobs on the system's default printer, in the font the job asks for.
// Without a printer the user is asked once per print action (the handling
// of one action of the user, which may send several jobs) for a PDF file,
// which then holds every job of that action, each from a new page.
#include <QPainter>
#include <QPrinter>
#include <functional>
#include <memory>
#include <string>

#include "platform/files/Error.h"
#include "platform/forms/Printer.h"

namespace qtui {

class Printing {
 public:
  // askFile: asks the user for the PDF file ("" when cancelled).
  explicit Printing(std::function<std::string()> askFile);
  ~Printing();

  // inAction: the job belongs to an action of the user still running; the
  // PDF file stays open for further jobs until EndAction.
  files::Error Print(const forms::PrintJob& job, bool inAction);
  void EndAction();

 private:
  files::Error ToPdf(const forms::PrintJob& job);

  std::function<std::string()> askFile_;
  bool asked_ = false;  // the user was asked in this action
  std::unique_ptr<QPrinter> pdf_;
  std::unique_ptr<QPainter> pdfPainter_;
  files::Error pdfError_;
};

}  // namespace qtui
