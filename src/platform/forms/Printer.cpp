/*
 * Gathers printed lines into one pending job and hands that job to the current backend when the
 * document ends.
 */
#include "platform/forms/Printer.h"

#include "platform/forms/Backend.h"

namespace forms {

void PrinterDevice::Print(std::string_view text) {
  if (!started_) {
    // Font, size and folder are fixed at the first Print of a document; later changes apply only
    // from the next document.
    document_ = {fontName_, fontSize_, {}, fileDir_};
    started_ = true;
  }
  document_.text.append(text);
  document_.text.append("\r\n");
}

files::Error PrinterDevice::EndDoc() {
  if (!started_) return files::Ok();
  started_ = false;
  PrintJob job = std::move(document_);
  // A moved-from job is left valid but unspecified, so it is reset here to let the next document
  // start empty.
  document_ = {};
  return CurrentBackend().Print(job);
}

PrinterDevice& Printer() {
  static PrinterDevice printer;
  return printer;
}

}  // namespace forms
