#pragma once
// The question a save asks before it stores characters that the DOS
// program wrote otherwise than they were read: each field with each such
// character as the window shows it, the code page 437 character it was read
// from (by its number: the program's character set cannot show box lines,
// blocks or most Greek letters) and what it becomes.
#include <string>
#include <vector>

#include "base/Tekenset.h"
#include "platform/forms/Forms.h"

struct AndersOpgeslagenVeld {
  std::string naam;  // the field as the window names it
  forms::Control* box;
  std::vector<AnderTeken> tekens;
};

// True when no field stores a character otherwise, or when the user goes on
// all the same. False when the user declines, with the focus in the first
// such field: the save writes nothing then.
bool AndersOpslaanToegestaan(const std::vector<AndersOpgeslagenVeld>& velden);
