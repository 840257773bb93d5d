#pragma once
// The two files a member sends to the contact service, in the active set's
// text directory: the sender file CONTACT.INZ (one line of 152 characters)
// and the series file CONTACT.FAM (one line of 70 characters per series).
// Both are written under temporary names first and take their own names
// together only when both were written, so a failed run never leaves a new
// sender file beside an old series file.
#include <cstdint>
#include <functional>
#include <string>

#include "contact_export/Reekstabel.h"

// The final paths, in the active set's text directory.
std::string InzenderPad();
std::string ReeksenPad();

// Each answers the final path of its file, or an error text that starts
// with "Fout". SchrijfReeksen shows the number of surnames written.
std::string SchrijfInzender();
std::string SchrijfReeksen(const Reekstabel& tabel, const std::function<void(int32_t)>& namen);

// Gives both written files their own names, each in one step over an older
// file: empty when done, else an error text starting with "Fout". When the
// series file cannot take its name, the old sender file goes back, so that
// the two files are always the old pair or the new one. The temporary files
// are gone afterwards in either case, but for those the error text names,
// or, when done, nietVerwijderd (lines for the end of a message).
std::string ZetContactBestandenNeer(std::string& nietVerwijderd);
// Removes what a stopped run wrote; answers lines for the end of a message
// that name what could not be removed, empty when all is gone.
std::string RuimContactBestandenOp();

// One line of each file, as written.
std::string InzenderRegel();
std::string ReeksRegel(const Reeks& reeks, const std::string& lidnr);
