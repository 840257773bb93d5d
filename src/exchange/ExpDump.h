#pragma once
// The frame of the record dumps: one window per record file that writes every
// record from 2 to the last as one line of TAB-terminated columns, the record
// number first, and writes the column layout to UITDRAAI.LOG in the text
// directory, which the viewer shows at the end. A dump names its record file
// and its texts in an ExpDumpSoort and gives the count and the columns of one
// record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"
#include "records/RecordInhoud.h"

class ExpBestand;
class ExpVerslag;

struct ExpDumpSoort {
  records::Bestand bestand;  // the record file dumped
  const char* venster;       // the window's name
  const char* titel;         // its caption
  const char* einde;         // of the default file name, after the set's name
  const char* labelNaam;     // the counter's label and box
  const char* labelTekst;
  const char* tellerNaam;
  const char* leegMelding;            // at activation, when the file holds no data record
  const char* leesfout;               // log line of an unreadable record, before its number
  const char* totaal;                 // of the total line, after the number
  std::vector<const char*> kolommen;  // the structure lines of the log
  // An unreadable record still gets a line holding only its number.
  bool nummerBijLeesfout = false;
};

class ExpDump : public forms::Form {
 public:
  explicit ExpDump(const ExpDumpSoort& soort);

 private:
  const ExpDumpSoort& soort_;

 public:
  forms::Label LabelBestandsnaam{
      *this, "LabelBestandsnaam", {120, 240, 3615, 255}, "Bestandsnaam voor het export bestand"};
  forms::TextBox Bestandsnaam{*this, "Bestandsnaam", {120, 540, 7695, 315}, {.TabIndex = 0}};
  forms::CommandButton BrowseButton{*this, "BrowseButton", {7920, 510, 1095, 375}, "&Browse", {.TabIndex = 1}};
  forms::Label TellerLabel{*this, soort_.labelNaam, {120, 1260, 3255, 255}, soort_.labelTekst};
  forms::TextBox Teller{*this, soort_.tellerNaam, {3480, 1200, 1095, 315}, {.Locked = true, .TabStop = false}};
  forms::CommandButton OKButton{*this, "OKButton", {0, 5880, 1455, 375}, "&Start Export", {.TabIndex = 2}};
  forms::CommandButton BackButton{
      *this, "BackButton", {1560, 5880, 1095, 375}, "&Terug", {.Cancel = true, .TabIndex = 3}};
  forms::FileDialog VraagFile;

 protected:
  void Form_Load() override;
  void Form_Activate() override;

  // The last record number of the dump's file.
  virtual int16_t AantalRecords() = 0;
  // The columns of record r after its number; false when it cannot be read.
  virtual bool Kolommen(int16_t r, std::vector<std::string>& kolommen) = 0;
  // Column i of those as the dump writes it: on one line, a break in it as
  // a blank, without the blanks in front.
  virtual std::string Kolom(size_t i, const std::string& waarde) const;

 private:
  // Writes a line per record that can be read and logs the others, counting
  // the lines in geschreven; stops at the first failed write. Answers why
  // the dump is not whole beyond its unreadable records, else empty.
  std::string Schrijf(ExpBestand& dump, ExpVerslag& log, long& geschreven);
  void BrowseButton_Click();
  void OKButton_Click();
  void BackButton_Click();
};
