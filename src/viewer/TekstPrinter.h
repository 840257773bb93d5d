#pragma once
// The printer set for a text of the program (the viewer's pages, the
// ancestor sheets) for as long as the object lives: Courier New 12, which
// the printer makes smaller where a page or a sheet would not lie on one
// sheet of paper, and on a machine that prints into a file, the choice of
// that file starting in the set's text folder. The font the printer had is
// given back afterwards.
#include <string>

class TekstPrinter {
 public:
  TekstPrinter();
  ~TekstPrinter();
  TekstPrinter(const TekstPrinter&) = delete;
  TekstPrinter& operator=(const TekstPrinter&) = delete;

 private:
  std::string lettertype_;
  double grootte_;
};
