/*
 * Gives each error number its Dutch text and turns a system error met on a path into such a
 * number. Description and MakeError build the Error that file operations return, and
 * NumberOfSystemError is where an errno becomes one of those numbers. For a missing entry, it
 * looks on the disk to tell a missing file from a missing folder.
 */
#include "platform/files/Error.h"

#include <cerrno>
#include <sys/stat.h>

#include "platform/files/FileSystem.h"

namespace files {

// Any number not listed here, 0 included, gets the default text.
std::string Description(int number) {
  switch (number) {
    case 5: return "Ongeldige procedure-aanroep of ongeldig argument";
    case 6: return "Overloop";
    case 9: return "Index valt buiten het bereik";
    case 52: return "Ongeldige bestandsnaam of ongeldig bestandsnummer";
    case 53: return "Bestand niet gevonden";
    case 54: return "Ongeldige bestandsmodus";
    case 55: return "Bestand is al geopend";
    case 57: return "I/O-fout in apparaat";
    case 58: return "Bestand bestaat al";
    case 61: return "Schijf vol";
    case 62: return "Invoer voorbij einde van bestand";
    case 63: return "Onjuist recordnummer";
    case 67: return "Te veel bestanden";
    case 68: return "Apparaat niet beschikbaar";
    case 70: return "Toegang geweigerd";
    case 71: return "Schijf niet gereed";
    case 74: return "Kan niet hernoemen met ander station";
    case 75: return "Fout bij toegang tot pad/bestand";
    case 76: return "Pad niet gevonden";
    case 321: return "Ongeldige bestandsindeling";
    case 32755: return "Annuleren is gekozen";
    default: return "Toepassingsfout of door object gedefinieerde fout";
  }
}

Error MakeError(int number) { return {number, Description(number)}; }

namespace {

// A path with no folder part counts as having its parent, since it names the current folder.
// Otherwise the parent must exist and be a folder.
bool parentExists(const std::string& path) {
  const std::string parent = FolderOf(path);
  if (parent.empty()) return true;
  struct stat st {};
  return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int NumberOfSystemError(int systemError, const std::string& path) {
  switch (systemError) {
    // For example, "a/b/c.txt" gives kFileNotFound (53) when "a/b" is a folder, and kPathNotFound
    // (76) when it is not.
    case ENOENT: return parentExists(path) ? kFileNotFound : kPathNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    case EEXIST:
    case EISDIR:
    case ENOTEMPTY:
    case EBUSY: return kPathFileAccessError;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    case EIO: return kDeviceIoError;
    case EMFILE:
    case ENFILE: return kTooManyFiles;
    case EXDEV: return kRenameAcrossDisks;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return kBadFileNameOrNumber;
    case ENXIO:
    case ENODEV: return 68;
    // Errors not mapped above get the general path/file access error.
    default: return kPathFileAccessError;
  }
}

}  // namespace files
