#pragma once
// A run that ends without writing its log leaves no earlier run's log under
// that name, which would end in the earlier run's "voltooid" and pass for
// this run's. A log that was refused to the run (the user protected it)
// stays as it is.
#include <string>

#include "platform/files/Error.h"

// openFout: why the run could not open the log, when it tried.
void VerwijderOudLog(const std::string& logPad, const files::Error& openFout = {});
