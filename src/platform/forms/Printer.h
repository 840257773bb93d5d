#pragma once
// The printer as the windows use it: set the font, print texts, end the
// document. Each ended document is one print job. A machine without a
// printer prints into a file that the user chooses; the window names the
// folder in which that choice starts.
#include <string>
#include <string_view>

#include "platform/files/Error.h"

namespace forms {

struct PrintJob {
  std::string fontName;
  double fontSize = 0;
  std::string text;  // every printed text followed by CR LF
  // Where the choice of a file to print into starts, when no file was
  // chosen before in this run.
  std::string fileDir;
};

// What EndDoc answers when the user cancelled the print (the choice of the
// file to print into): nothing was printed, and there is no failure to
// report.
inline constexpr int kPrintCancelled = 32755;
inline bool PrintCancelled(const files::Error& error) { return error.number == kPrintCancelled; }

class PrinterDevice {
 public:
  const std::string& FontName() const { return fontName_; }
  void SetFontName(const std::string& name) { fontName_ = name; }
  double FontSize() const { return fontSize_; }
  void SetFontSize(double size) { fontSize_ = size; }
  const std::string& FileDir() const { return fileDir_; }
  void SetFileDir(const std::string& directory) { fileDir_ = directory; }

  // Adds a text and a line end to the document being printed.
  void Print(std::string_view text);
  // Sends the document to the printer as one job (nothing when nothing was
  // printed); a failure is answered, and the document is gone either way.
  files::Error EndDoc();

 private:
  std::string fontName_ = "Courier New";
  double fontSize_ = 10;
  std::string fileDir_;
  PrintJob document_;
  bool started_ = false;
};

PrinterDevice& Printer();

}  // namespace forms
