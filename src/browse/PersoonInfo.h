#pragma once
// The information text of the person in PersNr, for the windows that show
// one person. The text's routines use PersNr as their working number; it
// holds the person again afterwards, because those windows promise to leave
// it so (the picker's cursor, the confirmation's answer).
#include <string>

std::string InfoOverPersNr();
