/*
 * Removes the old log unless opening it was denied permission.
 */
#include "settings/OudLog.h"

#include "platform/files/FileSystem.h"

void VerwijderOudLog(const std::string& logPad, const files::Error& openFout) {
  if (openFout.number != files::kPermissionDenied) files::Kill(logPad);
}
