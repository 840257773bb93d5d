#pragma once
// The printer as the windows use it: set the font, print texts, end the
// document. Each ended document is one print job.
#include <string>
#include <string_view>

#include "platform/files/Error.h"

namespace forms {

struct PrintJob {
  std::string fontName;
  double fontSize = 0;
  std::string text;  // every printed text followed by CR LF
};

class PrinterDevice {
 public:
  const std::string& FontName() const { return fontName_; }
  void SetFontName(const std::string& name) { fontName_ = name; }
  double FontSize() const { return fontSize_; }
  void SetFontSize(double size) { fontSize_ = size; }

  // Adds a text and a line end to the document being printed.
  void Print(std::string_view text);
  // Sends the document to the printer as one job (nothing when nothing was
  // printed); a failure is answered, and the document is gone either way.
  files::Error EndDoc();

 private:
  std::string fontName_ = "Courier New";
  double fontSize_ = 10;
  PrintJob document_;
  bool started_ = false;
};

PrinterDevice& Printer();

}  // namespace forms
