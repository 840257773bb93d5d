#pragma once
// The end of an export or dump run, once its records are written and its
// outputs closed. The outputs take their names only when every file of the
// run is whole, so that a run that fails leaves the files the user had as
// they were; then the log gets its closing lines, and the user is told how
// the run ended: its failure, what is missing (never "Exporteren voltooid"
// then, nor after a file the run made that it could not remove), or
// "Exporteren voltooid". The log is shown after a failure or a
// missing part, when this run opened it; a run that did not open it leaves
// no earlier log in its place.
#include <functional>
#include <string>
#include <vector>

class ExpBestand;
class ExpVerslag;

struct ExpAfronding {
  std::vector<std::string> doelen;  // the outputs' names, in the order written
  const ExpBestand* mislukt;        // the first output whose writing failed, or none
  ExpVerslag& log;                  // open when the run got that far
  std::string logPad;
  std::string onvolledig;                // why the run is not whole, besides what it could not read
  std::function<void()> slotregels;      // the log's lines before its last one
  std::function<std::string()> totalen;  // after the reason in the message of a run that is not whole
  std::string nietVerwijderd{};          // lines naming what the run already failed to remove
};

// True after "Exporteren voltooid": the caller then ends as a whole run
// does (the log shown, the window closed).
bool RondExpAf(const ExpAfronding& run);

// The end of a run that a fault broke off while its records were written
// (the cause, from forms::Attempt), its outputs closed: what it wrote for
// doelen is dropped (or named to the user), the log says why it stopped,
// the user is told and sees the log.
void BreekExpAf(const std::vector<std::string>& doelen, ExpVerslag& log, const std::string& logPad,
                const std::string& oorzaak);
