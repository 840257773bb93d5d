#include "viewer/TekstPrinter.h"

#include "platform/forms/Printer.h"
#include "settings/IniClass.h"

// Keeps the printer's font name and size, then sets Courier New 12 and the file folder; the
// destructor restores the font but not the folder.
TekstPrinter::TekstPrinter() : lettertype_(forms::Printer().FontName()), grootte_(forms::Printer().FontSize()) {
  forms::PrinterDevice& printer = forms::Printer();
  printer.SetFontName("Courier New");
  printer.SetFontSize(12);
  printer.SetFileDir(IniClass().TekstDir());
}

TekstPrinter::~TekstPrinter() {
  forms::Printer().SetFontName(lettertype_);
  forms::Printer().SetFontSize(grootte_);
}
